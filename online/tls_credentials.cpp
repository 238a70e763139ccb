#include "online/tls_credentials.h"

#include "platform/nif_error.h"
#include "platform/windows1252.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <exception>
#include <openssl/err.h>
#include <openssl/x509.h>

namespace {
// OpenSSL's explanation of the failure that was just queued, with the queue emptied so that it
// does not leak into the next connection's messages. The first error is the cause; the later
// ones only say which layer passed it on.
QString takeOpenSslErrorText()
{
    const unsigned long first = ERR_peek_error();
    char text[256] = {};
    ERR_error_string_n(first, text, sizeof text);
    ERR_clear_error();
    return QString::fromLatin1(text);
}

[[noreturn]] void failWith(const QString& text)
{
    throw NifError(text + u'\n' + takeOpenSslErrorText());
}

// What the key's pass-phrase callback needs, and what went wrong inside it: exceptions must not
// cross OpenSSL's C frames, so they are kept here and raised again once OpenSSL has returned.
struct PassPhraseRequest {
    ClientCertificate& certificate;
    const PassPhrasePrompt& ask;
    std::exception_ptr failure;
};

int answerPassPhrase(char* buffer, int size, int /*writing*/, void* data)
{
    auto* request = static_cast<PassPhraseRequest*>(data);
    try {
        QByteArray bytes =
            toWindows1252(request->certificate.IdSSLIOHSOSSLGetPassword(request->ask));
        const int length = std::min(size, static_cast<int>(bytes.size()));
        std::memcpy(buffer, bytes.constData(), static_cast<size_t>(length));
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
        return length;
    } catch (...) {
        request->failure = std::current_exception();
        return -1;
    }
}

int verifyPeer(int libraryVerdict, X509_STORE_CTX* store)
{
    return IdSSLIOHSOSSLVerifyPeer(X509_STORE_CTX_get_current_cert(store), libraryVerdict != 0,
                                   X509_STORE_CTX_get_error_depth(store),
                                   X509_STORE_CTX_get_error(store))
               ? 1
               : 0;
}

// A store of our own, handed to each connection's context in place of its own, rather than
// additions to that one: the HTTP library may share a context's store between connections.
void loadTrustStore(SSL_CTX* context, const QString& caFile)
{
    X509_STORE* store = X509_STORE_new();
    if (!store)
        failWith(QStringLiteral("Could not load root certificate."));
    SSL_CTX_set_cert_store(context, store);
    // As libcurl's own store does, a certificate of the CA file is trusted even when it is an
    // intermediate whose root the file leaves out.
    X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
    if (X509_STORE_set_default_paths(store) != 1 ||
        X509_STORE_load_file(store, QFile::encodeName(caFile).constData()) != 1)
        failWith(QStringLiteral("Could not load root certificate."));
}

void loadKey(SSL_CTX* context, ClientCertificate& certificate, const PassPhrasePrompt& ask)
{
    PassPhraseRequest request{certificate, ask, nullptr};
    SSL_CTX_set_default_passwd_cb(context, answerPassPhrase);
    SSL_CTX_set_default_passwd_cb_userdata(context, &request);
    const bool loaded =
        SSL_CTX_use_PrivateKey_file(context, QFile::encodeName(certificate.keyFile()).constData(),
                                    SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(context) == 1;
    SSL_CTX_set_default_passwd_cb(context, nullptr);
    SSL_CTX_set_default_passwd_cb_userdata(context, nullptr);
    if (request.failure) {
        ERR_clear_error();
        std::rethrow_exception(request.failure);
    }
    if (!loaded)
        failWith(QStringLiteral("Could not load key, check password."));
}
} // namespace

ClientCredentials LoadClientCredentials(ClientCertificate& certificate, const PassPhrasePrompt& ask)
{
    ERR_clear_error();
    // A context of our own holds what was loaded until each connection's context takes it.
    std::unique_ptr<SSL_CTX, ClientCredentials::ContextFree> loaded(
        SSL_CTX_new(TLS_client_method()));
    if (!loaded)
        failWith(QStringLiteral("Could not load root certificate."));
    loadTrustStore(loaded.get(), certificate.rootCertificateFile());
    if (SSL_CTX_use_certificate_chain_file(
            loaded.get(), QFile::encodeName(certificate.certificateFile()).constData()) != 1)
        failWith(QStringLiteral("Could not load certificate."));
    loadKey(loaded.get(), certificate, ask);
    return ClientCredentials(std::move(loaded));
}

ClientCredentials::ClientCredentials(std::unique_ptr<SSL_CTX, ContextFree> loaded)
    : loaded_(std::move(loaded))
{
}

void ClientCredentials::applyTo(SSL_CTX* context) const
{
    ERR_clear_error();
    SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, verifyPeer);
    SSL_CTX_set1_cert_store(context, SSL_CTX_get_cert_store(loaded_.get()));
    STACK_OF(X509)* chain = nullptr;
    if (SSL_CTX_use_certificate(context, SSL_CTX_get0_certificate(loaded_.get())) != 1 ||
        SSL_CTX_get0_chain_certs(loaded_.get(), &chain) != 1 ||
        SSL_CTX_set1_chain(context, chain) != 1)
        failWith(QStringLiteral("Could not load certificate."));
    if (SSL_CTX_use_PrivateKey(context, SSL_CTX_get0_privatekey(loaded_.get())) != 1)
        failWith(QStringLiteral("Could not load key, check password."));
}

bool IdSSLIOHSOSSLVerifyPeer(X509* /*certificate*/, bool libraryVerdict, int /*depth*/,
                             int /*error*/)
{
    return libraryVerdict;
}
