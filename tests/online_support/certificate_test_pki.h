#pragma once
// Certificates and keys made at test time with OpenSSL: a CA that issues server and client
// certificates, written out as PEM the way the certificate folder holds them.
#include <QByteArray>
#include <QString>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>

using PrivateKey = std::shared_ptr<EVP_PKEY>;
using Certificate = std::shared_ptr<X509>;

struct IssuedCertificate {
    Certificate certificate;
    PrivateKey key;

    QByteArray certificatePem() const;
    // PKCS#8 PEM, encrypted with AES-256-CBC when a pass phrase is given.
    QByteArray keyPem(const QByteArray& passPhrase = {}) const;
};

class TestAuthority {
public:
    explicit TestAuthority(const QString& name);

    const IssuedCertificate& self() const { return self_; }
    QByteArray certificatePem() const { return self_.certificatePem(); }

    // A server certificate for hostName (subject alternative name) or a client certificate.
    IssuedCertificate issueServer(const QString& hostName) const;
    IssuedCertificate issueClient(const QString& commonName) const;

private:
    IssuedCertificate self_;
};

// Writes bytes to a file, failing the test when it cannot.
void writeTestFile(const QString& path, const QByteArray& bytes);
