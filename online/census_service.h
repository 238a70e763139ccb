#pragma once
// Addresses of the tax agency's census service and of its web page.
#include <QString>

inline const QString kCensusServiceAddress =
    QStringLiteral("https://www1.agenciatributaria.gob.es/wlpl/BURT-JDIT/ws/VNifV2SOAP");
inline const QString kCensusWebPageAddress =
    QStringLiteral("https://www1.agenciatributaria.gob.es/wlpl/BUGC-JDIT/Cnec");
inline const QString kCensusRequestNamespace = QStringLiteral(
    "http://www2.agenciatributaria.gob.es/static_files/common/internet/dep/aplicaciones/es/aeat/"
    "burt/jdit/ws/VNifV2Ent.xsd");
