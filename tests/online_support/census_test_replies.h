#pragma once
// Replies shaped like the census service's own, for its stand-in on 127.0.0.1.
#include <QString>
#include <string>
#include <vector>

inline const QString kCensusHost = QStringLiteral("www1.agenciatributaria.gob.es");
inline const QString kCensusPath = QStringLiteral("/wlpl/BURT-JDIT/ws/VNifV2SOAP");

struct CensusRow {
    std::string nif;
    std::string name;
    std::string verdict;
};

// A reply of the service in one line, with the rows under the given prefix.
std::string censusReply(const std::vector<CensusRow>& rows,
                        const std::string& prefix = "VNifV2Sal");
// A fault of the service's platform ("env:Client" or "env:Server").
std::string censusFault(const std::string& code, const std::string& text);
