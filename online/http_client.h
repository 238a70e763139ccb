#pragma once
// The HTTP/1.1 client of both web services, on libcurl: one request at a time, each on a fresh
// connection, with time-outs, redirects that keep the method and body, the system's proxy settings,
// transparent gzip/deflate decoding, a bound on the reply's size and a hook that sets up the TLS
// context. TLS peer and host-name verification are always on.
#include "platform/nif_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

// A failure below HTTP: name resolution, connection, TLS, time-out, too many redirects, a reply
// too large. The text is the transport's own message.
class HttpTransportError : public NifError {
public:
    using NifError::NifError;
};

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};
using HttpHeaders = std::vector<HttpHeader>;

// The last reply of a request, after redirects were followed and the body decoded.
struct HttpReply {
    int statusCode = 0;
    QString statusText;  // "Service Unavailable"
    QString statusLine;  // "HTTP/1.1 503 Service Unavailable", as sent, without the line break
    QString contentType; // the Content-Type header as sent, parameters included; may be empty
    QByteArray body;

    // The Content-Type without its parameters and surrounding blanks: "text/xml".
    QString mediaType() const;
};

class HttpClient {
public:
    using Milliseconds = std::chrono::milliseconds;
    // Called with the OpenSSL context of each TLS connection before its handshake. An exception it
    // throws ends the request and reaches the caller of post() unchanged.
    using TlsContextSetup = std::function<void(SSL_CTX*)>;

    static constexpr Milliseconds kDefaultTimeout{60000};
    static constexpr int kDefaultMaxRedirects = 5;
    static constexpr qsizetype kDefaultMaxReplyBytes = 4 * 1024 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(HttpClient&& other) noexcept;
    HttpClient& operator=(HttpClient&& other) noexcept;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Connecting, sending the request and waiting for (each part of) the reply may each last this
    // long. Zero sets no limit of our own: connecting then lasts as long as libcurl allows.
    void setTimeouts(Milliseconds connect, Milliseconds send, Milliseconds receive);
    void setMaxRedirects(int maxRedirects);
    // Redirects may lead to https: addresses only, never from https: down to http:.
    void setHttpsRedirectsOnly(bool httpsOnly);
    void setIpv4Only(bool ipv4Only);
    // The Accept-Encoding value offered, such as "deflate, gzip, identity"; replies in those
    // encodings are decoded. Empty (the default) sends no Accept-Encoding.
    void setAcceptEncoding(const QByteArray& encodings);
    // Bytes of decoded body beyond which a reply is refused.
    void setMaxReplyBytes(qsizetype maxReplyBytes);
    void setTlsContextSetup(TlsContextSetup setup);
    // PEM file of trusted CAs used instead of the system's.
    void setCaFile(const QString& path);
    // Entries "host:port:address" that replace name resolution, for servers on 127.0.0.1.
    void setResolveOverrides(const QStringList& entries);

    // Posts body to url with headers in their order and returns the final reply, whatever its
    // status. Throws HttpTransportError, or what the TLS context setup threw.
    HttpReply post(const QString& url, const HttpHeaders& headers, const QByteArray& body);
    // The same for a GET without body.
    HttpReply get(const QString& url, const HttpHeaders& headers);

private:
    HttpReply send(const QString& url, const HttpHeaders& headers, const QByteArray* body);

    struct State;
    std::unique_ptr<State> state_;
};
