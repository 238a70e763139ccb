#pragma once
// Replies shaped like the VIES service's own since 2022: one line, an "env:" envelope with an
// empty header, the types under "ns2:", no XML declaration.
#include <QStringList>
#include <string>

inline const std::string kViesPath = "/taxation_customs/vies/services/checkVatService";

// A checkVatResponse holding the given "<ns2:...>" fields.
std::string viesReply(const std::string& fields);
// "<ns2:name>value</ns2:name>"
std::string viesField(const std::string& name, const std::string& value);
// The fields of a reply for countryCode and vatNumber, dated 2024-01-15+01:00.
std::string viesFields(const std::string& countryCode, const std::string& vatNumber, bool valid,
                       const std::string& name, const std::string& address);
// A fault as the service sends it: "env:Server" and the bare code.
std::string viesFault(const std::string& code);

// What mResultado shows after a failed check: the message, an empty line and the legend of the
// service's fault codes.
QStringList viesErrorLines(const QString& message);
