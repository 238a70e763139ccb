/*
 * Runs a cpp-httplib server, plain or TLS, on a free loopback port in its own thread. start()
 * wraps the test's handler so that each GET, POST or PUT is recorded under the mutex before the
 * handler runs. requests() copies that record for the test. The destructor first releases handlers
 * waiting in waitForShutdown(), then stops the server and joins the thread. closedLocalPort()
 * finds a loopback port with no listener.
 */
#include "local_test_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

X509_STORE* storeOf(const std::vector<X509*>& authorities)
{
    // An empty list yields a null store rather than an empty one.
    if (authorities.empty())
        return nullptr;
    X509_STORE* store = X509_STORE_new();
    for (X509* authority : authorities)
        X509_STORE_add_cert(store, authority);
    return store;
}

} // namespace

LocalTestServer::LocalTestServer(Handler handler) : server_(std::make_unique<httplib::Server>())
{
    start(std::move(handler));
}

LocalTestServer::LocalTestServer(Handler handler, const LocalTlsIdentity& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certificate, tls.key,
                                                   storeOf(tls.clientAuthorities))),
      tls_(true)
{
    start(std::move(handler));
}

void LocalTestServer::start(Handler handler)
{
    EXPECT_TRUE(server_->is_valid());
    // The handler is copied into the lambda. The inner scope drops the lock before the handler
    // runs, so a handler that blocks does not stall requests() or the recording of later requests.
    const auto record = [this, handler](const httplib::Request& request,
                                        httplib::Response& response) {
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back({request.method, request.target, request.headers, request.body});
        }
        handler(request, response);
    };
    server_->Get(".*", record);
    server_->Post(".*", record);
    server_->Put(".*", record);
    port_ = server_->bind_to_any_port("127.0.0.1");
    EXPECT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LocalTestServer::~LocalTestServer()
{
    // Signalled first: a handler blocked in waitForShutdown() must return before stop() and join()
    // can finish.
    shutdownSignal_.set_value();
    server_->stop();
    thread_.join();
}

std::string LocalTestServer::url(const std::string& path) const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedHttpRequest> LocalTestServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

int closedLocalPort()
{
    // Bound and closed again without listening: connecting to it is refused.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 in the address lets bind pick a free port, and getsockname then reads which one it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}
