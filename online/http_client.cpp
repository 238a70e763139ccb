/*
 * Runs each HTTP request on one libcurl easy handle that the client keeps for its whole life.
 * send() resets the handle, applies the settings stored in State, wires libcurl's callbacks to a
 * Transfer that lives on the stack for that one request, and performs it. The callbacks collect
 * the status, content type and body, enforce the size bound and the idle time-outs, and run the
 * TLS hook. Anything they cannot report through libcurl's return codes is stored in the Transfer
 * and thrown by raiseFailure once curl_easy_perform returns. The setters only change State, so
 * they take effect at the next request.
 */
#include "online/http_client.h"

#include <curl/curl.h>

#include <exception>

namespace {

using Clock = std::chrono::steady_clock;

// curl_global_init runs once per process. A failure is kept in result, so every later client
// construction throws the same error again.
void initialiseCurlOnce()
{
    // A function-local static is initialised exactly once even when several threads get here.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        throw HttpTransportError(QString::fromUtf8(curl_easy_strerror(result)));
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, SlistDeleter>;

// Takes over list and returns the grown list. If curl_slist_append fails, it leaves the old list
// intact, and the unique_ptr frees it as the exception unwinds. On success, grown heads the same
// nodes plus the new one, so the old owner is released rather than freed.
CurlList appended(CurlList list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        throw HttpTransportError(QStringLiteral("Out of memory"));
    list.release();
    return CurlList(grown);
}

// Header names are compared ignoring letter case. This tells whether the caller already supplied
// an Expect header.
bool hasHeader(const HttpHeaders& headers, const char* name)
{
    for (const HttpHeader& header : headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Example: "text/xml; charset=utf-8" gives "text/xml"; an empty contentType gives an empty string.
QString HttpReply::mediaType() const
{
    return contentType.section(u';', 0, 0).trimmed();
}

// Settings kept between requests. The handle is created once in the constructor and reset before
// each request.
struct HttpClient::State {
    CurlHandle handle;
    Milliseconds connectTimeout = kDefaultTimeout;
    Milliseconds sendTimeout = kDefaultTimeout;
    Milliseconds receiveTimeout = kDefaultTimeout;
    int maxRedirects = kDefaultMaxRedirects;
    bool httpsRedirectsOnly = false;
    bool ipv4Only = false;
    QByteArray acceptEncoding;
    qsizetype maxReplyBytes = kDefaultMaxReplyBytes;
    TlsContextSetup tlsContextSetup;
    QByteArray caFile;
    QStringList resolveOverrides;
};

namespace {

// What one request collects through libcurl's callbacks. No exception may cross libcurl, so
// failures are kept here and raised once curl_easy_perform has returned.
struct Transfer {
    // Points at the client's hook. onTlsContext is installed only when that hook is non-empty, so
    // it never calls an empty function.
    const HttpClient::TlsContextSetup* tlsContextSetup = nullptr;
    qsizetype maxReplyBytes = 0;
    HttpClient::Milliseconds sendTimeout{0};
    HttpClient::Milliseconds receiveTimeout{0};

    HttpReply reply;
    bool replyTooLarge = false;
    std::exception_ptr tlsSetupFailure;
    QString timeoutMessage;

    // Sending and receiving time out when no byte moves for that long on an open connection.
    bool connected = false;
    Clock::time_point lastActivity;
    // -1 matches no real byte count, so the first progress call after connecting always counts as
    // activity and restarts the idle clock.
    curl_off_t lastSent = -1;
    curl_off_t lastReceived = -1;

    // libcurl writes its detailed message here. A zero first byte means it wrote none.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Resets the whole reply, body and content type included, so only the last response's values
// survive. Example: "HTTP/1.1 503 Service Unavailable" gives code 503 and text "Service
// Unavailable"; a line without a code leaves statusCode at 0.
void startResponse(Transfer& transfer, const QByteArray& statusLine)
{
    HttpReply& reply = transfer.reply;
    reply = HttpReply();
    reply.statusLine = QString::fromLatin1(statusLine);
    reply.statusCode = statusLine.split(' ').value(1).toInt();
    reply.statusText = reply.statusLine.section(u' ', 2);
}

// Called once per header line, the status line included. The header name is matched ignoring case,
// and the 13 characters of "content-type:" are cut off. Returning anything but size*count would
// abort the transfer.
size_t onHeader(char* data, size_t size, size_t count, void* context)
{
    auto& transfer = *static_cast<Transfer*>(context);
    QByteArray line(data, qsizetype(size * count));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Every status line opens a new response (a redirect or an interim reply came before it).
    if (line.startsWith("HTTP/"))
        startResponse(transfer, line);
    else if (line.toLower().startsWith("content-type:"))
        transfer.reply.contentType = QString::fromLatin1(line.mid(13).trimmed());
    return size * count;
}

// Refuses the chunk that would push the body past maxReplyBytes. Returning 0 makes libcurl stop
// with a write error, and the flag lets raiseFailure report the size instead. Example: with 4 MiB
// already held and a bound of 4 MiB, one more byte fails the request.
size_t onBody(char* data, size_t size, size_t count, void* context)
{
    auto& transfer = *static_cast<Transfer*>(context);
    const auto length = qsizetype(size * count);
    if (transfer.reply.body.size() + length > transfer.maxReplyBytes) {
        transfer.replyTooLarge = true;
        return 0;
    }
    transfer.reply.body.append(data, length);
    return size * count;
}

// Called once a connection is up and before the request goes out, again for each redirect. From
// this point on, onProgress measures idle time.
int onConnected(void* context, char*, char*, int, int)
{
    auto& transfer = *static_cast<Transfer*>(context);
    transfer.connected = true;
    transfer.lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

QString timeoutText(HttpClient::Milliseconds limit, const char* what)
{
    return QStringLiteral("Timed out after %1 ms %2").arg(limit.count()).arg(QLatin1String(what));
}

// A nonzero return aborts the transfer. Before a connection exists it never aborts, leaving that
// phase to the connect time-out. Any change in either byte count restarts the idle clock.
// Otherwise the limit for the current direction applies; a request counts as sending while sent is
// below toSend, so a GET only counts as receiving. Example: with a 60000 ms receive limit and no
// new byte for 60 s, the message is set and 1 returned. A zero limit never aborts.
int onProgress(void* context, curl_off_t, curl_off_t received, curl_off_t toSend, curl_off_t sent)
{
    auto& transfer = *static_cast<Transfer*>(context);
    if (!transfer.connected)
        return 0;
    const Clock::time_point now = Clock::now();
    if (sent != transfer.lastSent || received != transfer.lastReceived) {
        transfer.lastSent = sent;
        transfer.lastReceived = received;
        transfer.lastActivity = now;
        return 0;
    }
    const bool sending = sent < toSend;
    const HttpClient::Milliseconds limit = sending ? transfer.sendTimeout : transfer.receiveTimeout;
    if (limit.count() == 0 || now - transfer.lastActivity < limit)
        return 0;
    transfer.timeoutMessage =
        timeoutText(limit, sending ? "sending the request" : "waiting for the reply");
    return 1;
}

// Returning CURLE_ABORTED_BY_CALLBACK ends the request. The caller then sees the stored exception,
// not this code.
CURLcode onTlsContext(CURL*, void* sslContext, void* context)
{
    auto& transfer = *static_cast<Transfer*>(context);
    try {
        (*transfer.tlsContextSetup)(static_cast<SSL_CTX*>(sslContext));
        return CURLE_OK;
    } catch (...) {
        transfer.tlsSetupFailure = std::current_exception();
        return CURLE_ABORTED_BY_CALLBACK;
    }
}

} // namespace

// Throws if global initialisation or handle creation fails; the already-built state_ is then
// destroyed with the partly constructed object.
HttpClient::HttpClient() : state_(std::make_unique<State>())
{
    initialiseCurlOnce();
    state_->handle.reset(curl_easy_init());
    if (!state_->handle)
        throw HttpTransportError(QStringLiteral("Cannot create an HTTP session"));
}

HttpClient::~HttpClient() = default;
// A moved-from client holds a null state_, so it may only be destroyed or assigned to.
HttpClient::HttpClient(HttpClient&& other) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&& other) noexcept = default;

void HttpClient::setTimeouts(Milliseconds connect, Milliseconds send, Milliseconds receive)
{
    state_->connectTimeout = connect;
    state_->sendTimeout = send;
    state_->receiveTimeout = receive;
}

void HttpClient::setMaxRedirects(int maxRedirects)
{
    state_->maxRedirects = maxRedirects;
}

void HttpClient::setHttpsRedirectsOnly(bool httpsOnly)
{
    state_->httpsRedirectsOnly = httpsOnly;
}

void HttpClient::setIpv4Only(bool ipv4Only)
{
    state_->ipv4Only = ipv4Only;
}

void HttpClient::setAcceptEncoding(const QByteArray& encodings)
{
    state_->acceptEncoding = encodings;
}

void HttpClient::setMaxReplyBytes(qsizetype maxReplyBytes)
{
    state_->maxReplyBytes = maxReplyBytes;
}

void HttpClient::setTlsContextSetup(TlsContextSetup setup)
{
    state_->tlsContextSetup = std::move(setup);
}

void HttpClient::setCaFile(const QString& path)
{
    state_->caFile = path.toLocal8Bit();
}

void HttpClient::setResolveOverrides(const QStringList& entries)
{
    state_->resolveOverrides = entries;
}

namespace {

// libcurl keeps only pointers to these lists, so they must outlive curl_easy_perform; send holds
// them in a local until it returns.
struct RequestLists {
    CurlList headers;
    CurlList resolve;
};

// Headers go in the caller's order. An "Expect:" line with no value makes libcurl drop its own
// Expect header, and a caller's Expect header is left as given. With no headers or overrides, a
// list stays null, which libcurl treats as nothing to add.
RequestLists requestLists(const HttpHeaders& headers, const QStringList& resolveOverrides)
{
    RequestLists lists;
    for (const HttpHeader& header : headers)
        lists.headers = appended(std::move(lists.headers), header.name + ": " + header.value);
    // The request goes out whole at once: no "Expect: 100-continue" round trip.
    if (!hasHeader(headers, "Expect"))
        lists.headers = appended(std::move(lists.headers), "Expect:");
    for (const QString& entry : resolveOverrides)
        lists.resolve = appended(std::move(lists.resolve), entry.toUtf8());
    return lists;
}

// The address of transfer goes to every callback, so transfer must stay in place until the
// transfer ends. CURLOPT_NOPROGRESS must be 0, or libcurl never calls onProgress and the idle
// time-outs would not apply.
void setTransferCallbacks(CURL* curl, Transfer& transfer, bool withTlsSetup)
{
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (withTlsSetup) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, onTlsContext);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &transfer);
    }
}

// The checks go from most to least specific. A hook exception, the size bound and an idle time-out
// each surface only as a generic abort or write-error code, so they are checked before the code
// itself.
[[noreturn]] void raiseFailure(CURLcode code, const Transfer& transfer, int maxRedirects)
{
    if (transfer.tlsSetupFailure)
        std::rethrow_exception(transfer.tlsSetupFailure);
    if (transfer.replyTooLarge)
        throw HttpTransportError(
            QStringLiteral("The reply is larger than %1 bytes").arg(transfer.maxReplyBytes));
    if (!transfer.timeoutMessage.isEmpty())
        throw HttpTransportError(transfer.timeoutMessage);
    if (code == CURLE_TOO_MANY_REDIRECTS)
        throw HttpTransportError(
            QStringLiteral("Maximum number of redirections (%1) exceeded").arg(maxRedirects));
    if (transfer.errorBuffer[0] != '\0')
        throw HttpTransportError(QString::fromUtf8(transfer.errorBuffer));
    throw HttpTransportError(QString::fromUtf8(curl_easy_strerror(code)));
}

} // namespace

HttpReply HttpClient::post(const QString& url, const HttpHeaders& headers, const QByteArray& body)
{
    return send(url, headers, &body);
}

HttpReply HttpClient::get(const QString& url, const HttpHeaders& headers)
{
    return send(url, headers, nullptr);
}

HttpReply HttpClient::send(const QString& url, const HttpHeaders& headers, const QByteArray* body)
{
    const State& settings = *state_;
    CURL* curl = settings.handle.get();
    // curl_easy_reset clears every option of the previous request, including the pointers to its
    // Transfer and lists, but keeps the handle. Every option is therefore set again below.
    curl_easy_reset(curl);

    Transfer transfer;
    transfer.tlsContextSetup = &settings.tlsContextSetup;
    transfer.maxReplyBytes = settings.maxReplyBytes;
    transfer.sendTimeout = settings.sendTimeout;
    transfer.receiveTimeout = settings.receiveTimeout;
    setTransferCallbacks(curl, transfer, bool(settings.tlsContextSetup));

    // The body is used in place, not copied, and the lists are kept by pointer. address, lists and
    // *body must all outlive curl_easy_perform.
    const QByteArray address = url.toUtf8();
    const RequestLists lists = requestLists(headers, settings.resolveOverrides);
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // NOSIGNAL keeps libcurl from using signals for its name-resolution time-outs. This matters
    // when requests run on threads other than the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lists.headers.get());
    curl_easy_setopt(curl, CURLOPT_RESOLVE, lists.resolve.get());

    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(settings.maxRedirects));
    // CURL_REDIR_POST_ALL keeps a POST as a POST with its body across 301, 302 and 303 redirects,
    // where libcurl would otherwise switch to GET.
    curl_easy_setopt(curl, CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     settings.httpsRedirectsOnly ? "https" : "http,https");

    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_IPRESOLVE,
                     settings.ipv4Only ? CURL_IPRESOLVE_V4 : CURL_IPRESOLVE_WHATEVER);
    if (!settings.acceptEncoding.isEmpty())
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, settings.acceptEncoding.constData());
    // Each request opens its own connection and closes it afterwards.
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);

    // Verification is set again after the reset. VERIFYHOST 2 requires the certificate to match
    // the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.constData());

    // transfer.reply is copied out before transfer and lists go out of scope. A failure never
    // returns, because raiseFailure always throws.
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK)
        raiseFailure(code, transfer, settings.maxRedirects);
    return transfer.reply;
}
