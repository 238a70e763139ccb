/*
 * Tests HttpClient's post against LocalTestServer instances on the loopback address. It covers
 * reading the status line and body, following redirects with the method and body kept, offering
 * encodings and decoding replies with a size bound applied after decoding, timeouts, refused
 * connections, proxies from the environment, and TLS trust, host checks and a client certificate
 * set through a context hook. Failures arrive as NifError, and errorOf turns them into text so the
 * tests can compare messages.
 */
#include "census_test_server.h"
#include "certificate_test_pki.h"
#include "local_test_server.h"
#include "online/http_client.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <type_traits>

namespace {

using namespace std::chrono_literals;

// The move tests below need HttpClient to be movable without throwing; copying is ruled out.
static_assert(std::is_nothrow_move_constructible_v<HttpClient> &&
              !std::is_copy_constructible_v<HttpClient>);

// An empty result means success; exceptions other than NifError pass through.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NifError& error) {
        return error.text();
    }
    return QString();
}

QString url(const LocalTestServer& server, const std::string& path)
{
    return QString::fromStdString(server.url(path));
}

// The status, method and body of what reached "/end", as the server answers it.
void echo(const httplib::Request& request, httplib::Response& response)
{
    // The status stays at its default, so a reply of "POST:<body>" shows both the final method and
    // the body that arrived.
    response.set_content(request.method + ":" + request.body, "text/plain");
}

TEST(HttpClientTest, PostsTheHeadersAndBodyBytesAndReadsStatusLineMediaTypeAndBody)
{
    LocalTestServer server([](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content("<busy/>", "text/xml; charset=utf-8");
    });
    // The explicit length of 11 keeps the NUL and the "z" after it, so the comparison shows the
    // body is sent as raw bytes.
    const QByteArray body("<a>\xc3\xb1\0z</a>", 11);
    HttpClient client;
    const HttpReply reply = client.post(
        url(server, "/service?x=1"),
        {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}, {"X-Empty", ""}},
        body);

    // A 503 does not throw; the status comes back in the reply.
    EXPECT_EQ(reply.statusCode, 503);
    EXPECT_EQ(reply.statusText, "Service Unavailable");
    EXPECT_EQ(reply.statusLine, "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(reply.contentType, "text/xml; charset=utf-8");
    // mediaType drops the parameters after ";".
    EXPECT_EQ(reply.mediaType(), "text/xml");
    EXPECT_EQ(reply.body, "<busy/>");

    const std::vector<ReceivedHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedHttpRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/service?x=1");
    EXPECT_EQ(request.body, body.toStdString());
    EXPECT_EQ(request.headers.find("Content-Type")->second, "text/xml; charset=utf-8");
    EXPECT_EQ(request.headers.find("SOAPAction")->second, "\"\"");
    // By default neither an Expect nor an Accept-Encoding header is sent.
    EXPECT_EQ(request.headers.count("Expect"), 0u);
    EXPECT_EQ(request.headers.count("Accept-Encoding"), 0u);
}

class RedirectStatusTest : public testing::TestWithParam<int> {};

// Every redirect status keeps POST and its body, including 301, 302 and 303, after which clients
// commonly switch to GET.
TEST_P(RedirectStatusTest, KeepsPostAndItsBody)
{
    const int status = GetParam();
    LocalTestServer server([status](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/end")
            echo(request, response);
        else
            response.set_redirect("/end", status);
    });
    HttpClient client;
    const HttpReply reply = client.post(url(server, "/start"), {}, "<request/>");
    EXPECT_EQ(reply.statusCode, 200);
    EXPECT_EQ(reply.body, "POST:<request/>");
}

INSTANTIATE_TEST_SUITE_P(EveryRedirectStatus, RedirectStatusTest,
                         testing::Values(301, 302, 303, 307, 308));

// "/hop/n" sends to "/hop/n-1"; "/hop/0" answers.
class RedirectChainTest : public testing::Test {
protected:
    LocalTestServer server{[](const httplib::Request& request, httplib::Response& response) {
        // substr(5) skips "/hop/", so "/hop/3" gives 3.
        const int hops = std::stoi(request.path.substr(5));
        if (hops == 0)
            echo(request, response);
        else
            response.set_redirect("/hop/" + std::to_string(hops - 1), 307);
    }};
    HttpClient client;

    QString postAfter(int hops)
    {
        return errorOf([&] { client.post(url(server, "/hop/" + std::to_string(hops)), {}, "x"); });
    }
};

TEST_F(RedirectChainTest, FollowsFiveRedirectsAndRefusesASixth)
{
    // The default limit is 5: "/hop/5" takes five redirects and "/hop/6" takes six.
    EXPECT_EQ(postAfter(5), QString());
    EXPECT_EQ(postAfter(6), "Maximum number of redirections (5) exceeded");
}

TEST_F(RedirectChainTest, NamesTheMaximumSetAndKeepsItWhenMoved)
{
    // The limit moves along with the client, and the moved-from client works again once it has
    // been assigned back.
    client.setMaxRedirects(2);
    HttpClient moved(std::move(client));
    EXPECT_EQ(errorOf([&] { moved.post(url(server, "/hop/3"), {}, "x"); }),
              "Maximum number of redirections (2) exceeded");
    client = std::move(moved);
    EXPECT_EQ(postAfter(2), QString());
}

class ReplyEncodingTest : public testing::Test {
protected:
    std::string encoding;
    std::string encodedBody;
    // The handler reads encoding and encodedBody while answering, so postFor sets both before it
    // posts.
    LocalTestServer server{[this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Encoding", encoding);
        // A type that the server would not compress again on its own.
        response.set_content(encodedBody, "application/octet-stream");
    }};
    HttpClient client;

    HttpReply postFor(const std::string& contentEncoding, const std::string& body)
    {
        encoding = contentEncoding;
        encodedBody = body;
        return client.post(url(server, "/"), {}, "x");
    }
};

TEST_F(ReplyEncodingTest, OffersTheEncodingsAndDecodesGzipAndDeflate)
{
    client.setAcceptEncoding("deflate, gzip, identity");
    const std::string text = "<reply>IDENTIFICADO</reply>";
    // compressed(text, true) produces gzip, and false produces deflate.
    EXPECT_EQ(postFor("gzip", compressed(text, true)).body.toStdString(), text);
    EXPECT_EQ(postFor("deflate", compressed(text, false)).body.toStdString(), text);
    EXPECT_EQ(server.requests().back().headers.find("Accept-Encoding")->second,
              "deflate, gzip, identity");
}

TEST_F(ReplyEncodingTest, RefusesRepliesLargerThanTheBoundOnceDecoded)
{
    client.setAcceptEncoding("deflate, gzip, identity");
    // 4194304 + 1 bytes are refused whether sent plain or deflated. With a bound of 10, 11 bytes
    // are refused and 10 are accepted, so a reply exactly at the bound passes.
    const std::string large(HttpClient::kDefaultMaxReplyBytes + 1, 'a');
    const QString tooLarge = "The reply is larger than 4194304 bytes";
    EXPECT_EQ(errorOf([&] { postFor("identity", large); }), tooLarge);
    EXPECT_EQ(errorOf([&] { postFor("deflate", compressed(large, false)); }), tooLarge);
    client.setMaxReplyBytes(10);
    EXPECT_EQ(errorOf([&] { postFor("identity", "01234567890"); }),
              "The reply is larger than 10 bytes");
    EXPECT_EQ(postFor("identity", "0123456789").body, "0123456789");
}

TEST(HttpClientTest, GivesUpOnAServerThatNeverAnswers)
{
    // The handler needs its own server in order to wait for shutdown, so self is set once
    // construction is done. Until then the handler keeps the reply from ever arriving.
    LocalTestServer* self = nullptr;
    LocalTestServer server(
        [&self](const httplib::Request&, httplib::Response&) { self->waitForShutdown(); });
    self = &server;
    HttpClient client;
    client.setTimeouts(1000ms, 300ms, 300ms);
    EXPECT_EQ(errorOf([&] { client.post(url(server, "/"), {}, "x"); }),
              "Timed out after 300 ms waiting for the reply");
}

TEST(HttpClientTest, ReportsARefusedConnectionWithTheTransportsMessage)
{
    // Nothing listens on this port, and the message starts with the transport's own wording.
    const int port = closedLocalPort();
    HttpClient client;
    const QString message =
        errorOf([&] { client.post(QStringLiteral("http://127.0.0.1:%1/").arg(port), {}, "x"); });
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Failed to connect to 127.0.0.1 port %1").arg(port)))
        << message.toStdString();
}

TEST(HttpClientTest, FollowsTheSystemProxySettings)
{
    LocalTestServer proxy(echo);
    // The ".invalid" top-level domain never resolves, so a reply can only come through the proxy.
    // The proxy sees the absolute URL as the request target.
    qputenv("http_proxy", proxy.url("").c_str());
    HttpClient client;
    const HttpReply reply = client.post("http://vies.invalid/checkVatService", {}, "<r/>");
    qunsetenv("http_proxy");
    EXPECT_EQ(reply.body, "POST:<r/>");
    EXPECT_EQ(proxy.requests().at(0).target, "http://vies.invalid/checkVatService");
}

// A TLS server for the real host name, its certificate issued by a CA of the test's own.
class HttpClientTlsTest : public testing::Test {
protected:
    TestAuthority authority{"Moravel Test CA"};
    QTemporaryDir folder;
    QString authorityFile = folder.filePath("ca.pem");
    HttpClient client;

    // The authority's certificate is written to a file before each test, so setCaFile can point at
    // it.
    void SetUp() override { writeTestFile(authorityFile, authority.certificatePem()); }

    std::unique_ptr<LocalTestServer> serverFor(const IssuedCertificate& certificate,
                                               std::vector<X509*> clientAuthorities = {})
    {
        // With a non-empty list of client authorities, the server refuses a client that has no
        // certificate, as the first post in the hook test shows.
        return std::make_unique<LocalTestServer>(
            echo, LocalTlsIdentity{certificate.certificate.get(), certificate.key.get(),
                                   std::move(clientAuthorities)});
    }

    QString post(const LocalTestServer& server)
    {
        const std::string hostPort = "ec.europa.eu:" + std::to_string(server.port());
        // The real host name is kept so the certificate's name is checked, while the override
        // sends the connection to 127.0.0.1.
        client.setResolveOverrides({QString::fromStdString(hostPort + ":127.0.0.1")});
        return errorOf([&] {
            client.post(QString::fromStdString("https://" + hostPort + "/checkVatService"), {},
                        "x");
        });
    }
};

TEST_F(HttpClientTlsTest, TrustsOnlyACertificateForTheHostFromATrustedAuthority)
{
    const auto server = serverFor(authority.issueServer("ec.europa.eu"));
    // The post fails before setCaFile and succeeds after it. A certificate for another host still
    // fails, even from the trusted authority.
    EXPECT_NE(post(*server), QString()) << "a certificate from an unknown authority";
    client.setCaFile(authorityFile);
    EXPECT_EQ(post(*server), QString());

    const auto otherHost = serverFor(authority.issueServer("other.example"));
    EXPECT_NE(post(*otherHost), QString()) << "a certificate for another host";
}

TEST_F(HttpClientTlsTest, SetsUpTheTlsContextThroughTheHookBeforeTheHandshake)
{
    const IssuedCertificate clientCertificate = authority.issueClient("EMPRESA EJEMPLO SL");
    const auto server =
        serverFor(authority.issueServer("ec.europa.eu"), {authority.self().certificate.get()});
    client.setCaFile(authorityFile);
    EXPECT_NE(post(*server), QString()) << "no client certificate";

    // The hook receives the SSL_CTX before the handshake; loading the client certificate and key
    // there lets the server accept the client.
    client.setTlsContextSetup([&](SSL_CTX* context) {
        SSL_CTX_use_certificate(context, clientCertificate.certificate.get());
        SSL_CTX_use_PrivateKey(context, clientCertificate.key.get());
    });
    EXPECT_EQ(post(*server), QString());

    // A NifError thrown inside the hook comes out of post with its text unchanged.
    client.setTlsContextSetup(
        [](SSL_CTX*) { throw NifError("Could not load key, check password."); });
    EXPECT_EQ(post(*server), "Could not load key, check password.");
}

} // namespace
