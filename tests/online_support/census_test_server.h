#pragma once
// A stand-in for the tax agency's census service on 127.0.0.1: TLS with a server certificate for
// the real host name, refusing clients without a certificate from the accepted CA. It answers
// every POST with the reply set last and remembers what it was sent.
#include "certificate_test_pki.h"

#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct CannedReply {
    CannedReply(int replyStatus = 200, std::string replyBody = {},
                std::string replyContentType = "text/xml;charset=UTF-8",
                std::string replyContentEncoding = {}, std::string replyLocation = {})
        : status(replyStatus), body(std::move(replyBody)), contentType(std::move(replyContentType)),
          contentEncoding(std::move(replyContentEncoding)), location(std::move(replyLocation))
    {
    }

    int status;
    std::string body;
    std::string contentType;
    // Sent as Content-Encoding when not empty; the body must then already be encoded.
    std::string contentEncoding;
    // Sent as Location when not empty.
    std::string location;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
    std::string tlsVersion; // "TLSv1.2"
};

class CensusTestServer {
public:
    CensusTestServer(const IssuedCertificate& serverCertificate,
                     const TestAuthority& acceptedClientAuthority);
    ~CensusTestServer();
    CensusTestServer(const CensusTestServer&) = delete;
    CensusTestServer& operator=(const CensusTestServer&) = delete;

    int port() const { return port_; }
    // The reply to POSTs to path, or to every other path when path is empty.
    void setReply(const CannedReply& reply, const std::string& path = {});
    std::vector<ReceivedRequest> requests() const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);

    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, CannedReply> replies_;
    std::vector<ReceivedRequest> requests_;
};

// zlib-wrapped ("deflate") or gzip-wrapped compression of text, for encoded replies.
std::string compressed(const std::string& text, bool gzip);
