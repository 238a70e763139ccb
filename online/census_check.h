#pragma once
// The census check behind btComprobarNIFCenso: the input checks, the certificate look-up, one
// HTTPS request on a new connection and the outcome that the window shows.
#include "online/census_reply.h"
#include "online/certificate_files.h"

#include <chrono>

inline const QString kCensusMissingNifMessage = QStringLiteral("¡Determina el NIF que comprobar!");
inline const QString kCensusMissingNameMessage =
    QStringLiteral("¡Determina el Nombre que comprobar!");
inline const QString kCensusMissingCertificatesMessage =
    QStringLiteral("¡No se han encontrado los certificados de la empresa ni de asesor!");

class ClientCredentials;

class CensusCheck {
public:
    // Runs the network exchange, and nothing else of a check: the window wraps it in its
    // hourglass, which must not cover the boxes that a check shows before or after it.
    using ExchangeRunner = std::function<void(const std::function<void()>& exchange)>;

    // askPassPhrase is called during a check when the key is encrypted and neither a typed pass
    // phrase nor a password file answers for it.
    explicit CensusCheck(PassPhrasePrompt askPassPhrase,
                         QString certificateFolder = defaultCertificateFolder());

    // For tests: the service's address, and a "host:port:address" entry by which its host name
    // resolves to another address.
    void setServiceAddress(const QString& address) { serviceAddress_ = address; }
    void setResolveOverride(const QString& hostPortAddress) { resolveOverride_ = hostPortAddress; }
    // For tests: how long connecting, the TLS handshake included, may last.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }

    void setExchangeRunner(ExchangeRunner runner) { runExchange_ = std::move(runner); }

    // Checks that nif and name belong together; every failure is in the outcome's message
    // ("Error: " and the reason once the certificate files were found).
    CensusOutcome check(const QString& nif, const QString& name);

    const ClientCertificate& certificate() const { return certificate_; }

private:
    QString post(const QByteArray& request, const ClientCredentials& credentials);

    PassPhrasePrompt askPassPhrase_;
    ClientCertificate certificate_;
    QString serviceAddress_;
    QString resolveOverride_;
    std::chrono::milliseconds connectTimeout_;
    ExchangeRunner runExchange_;
};
