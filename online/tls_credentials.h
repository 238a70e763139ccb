#pragma once
// The census check's side of the TLS handshake: whom to trust and which client certificate to
// show, loaded into the OpenSSL context of each new connection.
#include "online/certificate_files.h"

#include <openssl/ssl.h>

// Loads, in this order, the CA file (trusted in addition to the system's roots), the certificate
// file as a chain, and the key, asking for its pass phrase only when the key is encrypted; then
// checks that the key belongs to the certificate. Raises NifError with "Could not load root
// certificate.", "Could not load certificate." or "Could not load key, check password.", a line
// break and OpenSSL's error text; a password file that cannot be read raises its own error.
// Limits the protocol to TLS 1.2 at most and makes the server's chain go through
// IdSSLIOHSOSSLVerifyPeer.
void LoadClientCredentials(SSL_CTX* context, ClientCertificate& certificate,
                           const PassPhrasePrompt& ask);

// The final verdict on one certificate of the server's chain: the library's own, so that a server
// that does not chain to a trusted root is refused.
bool IdSSLIOHSOSSLVerifyPeer(X509* certificate, bool libraryVerdict, int depth, int error);
