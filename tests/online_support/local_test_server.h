#pragma once
// A cpp-httplib server on 127.0.0.1 for tests: plain HTTP, or TLS with an optional required client
// certificate. It listens on a free port from construction, passes every request to the handler,
// remembers what it received and stops when destroyed.
#include <httplib.h>

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReceivedHttpRequest {
    std::string method;
    std::string target; // path and query as sent
    httplib::Headers headers;
    std::string body;
};

// The server's certificate and key, and the CAs a client certificate must come from (none: no
// client certificate is asked for). The server takes its own references.
struct LocalTlsIdentity {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
    std::vector<X509*> clientAuthorities;
};

class LocalTestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LocalTestServer(Handler handler);
    LocalTestServer(Handler handler, const LocalTlsIdentity& tls);
    ~LocalTestServer();
    LocalTestServer(const LocalTestServer&) = delete;
    LocalTestServer& operator=(const LocalTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:port" followed by path (https for a TLS server).
    std::string url(const std::string& path) const;
    std::vector<ReceivedHttpRequest> requests() const;

    // For a handler that must never answer: returns once the server is being destroyed.
    void waitForShutdown() const { shutdown_.wait(); }

private:
    void start(Handler handler);

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
    std::promise<void> shutdownSignal_;
    std::shared_future<void> shutdown_ = shutdownSignal_.get_future().share();
    mutable std::mutex mutex_;
    std::vector<ReceivedHttpRequest> requests_;
};

// A port on 127.0.0.1 where nothing listens.
int closedLocalPort();
