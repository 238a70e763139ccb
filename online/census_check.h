#pragma once
// The census check behind btComprobarNIFCenso: the input checks, the certificate look-up, one
// HTTPS request on a new connection and the outcome that the window shows.
#include "online/census_reply.h"
#include "online/certificate_files.h"

inline const QString censusMissingNifMessage = QStringLiteral("¡Determina el NIF que comprobar!");
inline const QString censusMissingNameMessage =
    QStringLiteral("¡Determina el Nombre que comprobar!");
inline const QString censusMissingCertificatesMessage =
    QStringLiteral("¡No se han encontrado los certificados de la empresa ni de asesor!");

class CensusCheck {
public:
    // askPassPhrase is called during a check when the key is encrypted and neither a typed pass
    // phrase nor a password file answers for it.
    explicit CensusCheck(PassPhrasePrompt askPassPhrase,
                         QString certificateFolder = defaultCertificateFolder());

    // For tests: the service's address, and a "host:port:address" entry by which its host name
    // resolves to another address.
    void setServiceAddress(const QString& address) { serviceAddress_ = address; }
    void setResolveOverride(const QString& hostPortAddress) { resolveOverride_ = hostPortAddress; }

    // Checks that nif and name belong together; every failure is in the outcome's message
    // ("Error: " and the reason once the request has started).
    CensusOutcome check(const QString& nif, const QString& name);

    const ClientCertificate& certificate() const { return certificate_; }

private:
    QString post(const QByteArray& request);

    PassPhrasePrompt askPassPhrase_;
    ClientCertificate certificate_;
    QString serviceAddress_;
    QString resolveOverride_;
};
