#pragma once
// The census check's side of the TLS handshake: whom to trust and which client certificate to
// show, loaded into the OpenSSL context of each new connection.
#include "online/certificate_files.h"

#include <memory>
#include <openssl/ssl.h>

// The client's side of the census check's TLS, loaded once before a transfer starts: the pass
// phrase is asked for and the key decrypted while no connection is waiting on them.
class ClientCredentials {
public:
    // Sets up the OpenSSL context of one connection: TLS 1.2 at most, the server's chain going
    // through IdSSLIOHSOSSLVerifyPeer, the loaded trust store, certificate chain and key. Never
    // asks for anything.
    void applyTo(SSL_CTX* context) const;

private:
    friend ClientCredentials LoadClientCredentials(ClientCertificate&, const PassPhrasePrompt&);
    struct ContextFree {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    explicit ClientCredentials(std::unique_ptr<SSL_CTX, ContextFree> loaded);

    std::unique_ptr<SSL_CTX, ContextFree> loaded_;
};

// Loads, in this order, the CA file (trusted in addition to the system's roots), the certificate
// file as a chain, and the key, asking for its pass phrase only when the key is encrypted; then
// checks that the key belongs to the certificate. Raises NifError with "Could not load root
// certificate.", "Could not load certificate." or "Could not load key, check password.", a line
// break and OpenSSL's error text; a password file that cannot be read raises its own error.
ClientCredentials LoadClientCredentials(ClientCertificate& certificate,
                                        const PassPhrasePrompt& ask);

// The final verdict on one certificate of the server's chain: the library's own, so that a server
// that does not chain to a trusted root is refused.
bool IdSSLIOHSOSSLVerifyPeer(X509* certificate, bool libraryVerdict, int depth, int error);
