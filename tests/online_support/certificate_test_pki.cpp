/*
 * Builds a throwaway PKI with OpenSSL: a self-signed CA and server or client certificates signed
 * by it, each with a fresh P-256 key. newCertificate fills in serial, validity, subject and public
 * key. addExtension and sign then add extensions and the issuer's signature. pem() renders the
 * results through a memory BIO. Failures in key creation, extensions, signing or PEM writing throw
 * std::runtime_error.
 */
#include "certificate_test_pki.h"

#include <QFile>
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {
PrivateKey newKey()
{
    // Elliptic-curve keys are made in a moment, unlike RSA ones.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key)
        throw std::runtime_error("EVP_EC_gen failed");
    return PrivateKey(key, EVP_PKEY_free);
}

// The context carries issuer and subject, so values such as "hash" and "keyid:always" can read the
// key identifiers they need. A null issuer is passed for extensions that need none.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension || X509_add_ext(certificate, extension, -1) != 1)
        throw std::runtime_error("X509 extension failed");
    X509_EXTENSION_free(extension);
}

Certificate newCertificate(const QString& commonName, EVP_PKEY* key)
{
    // Static counter, so certificates made in one run get serials 1, 2, 3 and so on.
    static long serial = 1;
    Certificate certificate(X509_new(), X509_free);
    // Version value 2 means X.509 v3, the version that carries extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial++);
    // Valid from one hour before now to seven days after (7 * 24 * 3600 = 604800 seconds).
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509_set_pubkey(certificate.get(), key);
    return certificate;
}

void sign(X509* certificate, const IssuedCertificate& issuer)
{
    // The issuer name comes from the issuer's subject. For the CA, sign(certificate, self_) makes
    // both the same, a self-signed certificate.
    X509_set_issuer_name(certificate, X509_get_subject_name(issuer.certificate.get()));
    // Added before X509_sign, since anything changed after signing would not be covered by the
    // signature.
    addExtension(certificate, issuer.certificate.get(), NID_authority_key_identifier,
                 "keyid:always");
    if (X509_sign(certificate, issuer.key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("X509_sign failed");
}

template <typename Write> QByteArray pem(Write write)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (write(bio.get()) != 1)
        throw std::runtime_error("PEM writing failed");
    char* data = nullptr;
    // The pointer refers into the BIO's buffer, which has no ending NUL. The QByteArray copies
    // size bytes before bio is freed on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}
} // namespace

QByteArray IssuedCertificate::certificatePem() const
{
    return pem([this](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
}

QByteArray IssuedCertificate::keyPem(const QByteArray& passPhrase) const
{
    return pem([&](BIO* bio) {
        if (passPhrase.isEmpty())
            return PEM_write_bio_PKCS8PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr,
                                                 nullptr);
        return PEM_write_bio_PKCS8PrivateKey(bio, key.get(), EVP_aes_256_cbc(), passPhrase.data(),
                                             static_cast<int>(passPhrase.size()), nullptr, nullptr);
    });
}

TestAuthority::TestAuthority(const QString& name)
{
    self_.key = newKey();
    self_.certificate = newCertificate(name, self_.key.get());
    X509* certificate = self_.certificate.get();
    // The CA's subject key identifier is added before it signs itself, so the keyid:always
    // extension of every certificate it signs, itself included, can copy it.
    addExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    sign(certificate, self_);
}

IssuedCertificate TestAuthority::issueServer(const QString& hostName) const
{
    IssuedCertificate issued{nullptr, newKey()};
    issued.certificate = newCertificate(hostName, issued.key.get());
    X509* certificate = issued.certificate.get();
    // The host goes in the subject alternative name as a DNS entry, the field TLS clients match
    // host names against. It is also the CN.
    addExtension(certificate, nullptr, NID_subject_alt_name,
                 QByteArray("DNS:" + hostName.toUtf8()).constData());
    addExtension(certificate, nullptr, NID_ext_key_usage, "serverAuth");
    sign(certificate, self_);
    return issued;
}

IssuedCertificate TestAuthority::issueClient(const QString& commonName) const
{
    IssuedCertificate issued{nullptr, newKey()};
    issued.certificate = newCertificate(commonName, issued.key.get());
    // A client certificate gets only the clientAuth usage and no subject alternative name.
    addExtension(issued.certificate.get(), nullptr, NID_ext_key_usage, "clientAuth");
    sign(issued.certificate.get(), self_);
    return issued;
}

// ASSERT in a void function returns from it on failure, so a failed open skips the write.
void writeTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}
