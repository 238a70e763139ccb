#include "census_test_server.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {
// The store holds just the accepted CA and is passed to the SSLServer constructor for checking
// client certificates.
X509_STORE* storeTrusting(const TestAuthority& authority)
{
    X509_STORE* store = X509_STORE_new();
    X509_STORE_add_cert(store, authority.self().certificate.get());
    return store;
}

// Each byte is XORed into the low bits, then eight shifts each XOR the constant in when the
// dropped bit was 1. (0 - 1) is an all-ones mask, and 0 - 0 masks it away. The value starts as all
// ones and is inverted at the end.
quint32 crc32(const std::string& text)
{
    quint32 crc = 0xFFFFFFFF;
    for (unsigned char byte : text) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Least significant byte first: 0x12345678 appends 0x78, 0x56, 0x34, 0x12.
void appendLittleEndian(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}
} // namespace

CensusTestServer::CensusTestServer(const IssuedCertificate& serverCertificate,
                                   const TestAuthority& acceptedClientAuthority)
    : server_(serverCertificate.certificate.get(), serverCertificate.key.get(),
              storeTrusting(acceptedClientAuthority))
{
    EXPECT_TRUE(server_.is_valid());
    // Only POST gets a route, so requests with other methods never reach answer() or the log.
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    EXPECT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

CensusTestServer::~CensusTestServer()
{
    // stop() makes listen_after_bind return so join() can finish; joining first would wait
    // forever.
    server_.stop();
    thread_.join();
}

void CensusTestServer::setReply(const CannedReply& reply, const std::string& path)
{
    const std::lock_guard lock(mutex_);
    replies_[path] = reply;
}

std::vector<ReceivedRequest> CensusTestServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void CensusTestServer::answer(const httplib::Request& request, httplib::Response& response)
{
    const std::lock_guard lock(mutex_);
    requests_.push_back({request.method, request.path, request.headers, request.body,
                         SSL_get_version(request.ssl)});
    const auto forPath = replies_.find(request.path);
    // An exact path wins. Otherwise the "" entry is used, and operator[] creates it as a default
    // CannedReply (200, empty body) when no path-less reply was set.
    const CannedReply& reply = forPath != replies_.end() ? forPath->second : replies_[""];
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    if (!reply.contentEncoding.empty())
        response.set_header("Content-Encoding", reply.contentEncoding);
    response.set_content(reply.body, reply.contentType.c_str());
}

std::string compressed(const std::string& text, bool gzip)
{
    // qCompress writes a zlib stream after a 4-byte length of its own.
    const QByteArray zlib = qCompress(QByteArray::fromStdString(text), 9).mid(4);
    if (!gzip)
        return zlib.toStdString();
    // The gzip wrapper around the same raw deflate data, whose zlib header (2 bytes) and Adler-32
    // trailer (4 bytes) are left out.
    QByteArray gzipped("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
    gzipped += zlib.mid(2, zlib.size() - 6);
    // The gzip trailer is the CRC of the uncompressed text, then its length cast to 32 bits, both
    // little-endian.
    appendLittleEndian(gzipped, crc32(text));
    appendLittleEndian(gzipped, static_cast<quint32>(text.size()));
    return gzipped.toStdString();
}
