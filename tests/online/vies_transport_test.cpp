/*
 * Tests how the check-VAT proxy reaches the service over HTTP. It follows a redirect to HTTPS only
 * when the certificate chains to a trusted CA. It takes the POST address from a fetched service
 * description. By default it goes through the system HTTP proxy to the service's own addresses.
 * Each test starts LocalTestServer instances with handlers, makes one or more checkVat calls and
 * then compares the requests those servers recorded.
 */
#include "certificate_test_pki.h"
#include "online/soap_fault_error.h"
#include "vies_test_service.h"

#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

checkVat spanishRequest()
{
    checkVat request;
    request.countryCode = "ES";
    request.vatNumber = "B12345678";
    return request;
}

// Built once and shared by every handler that answers with a valid reply for ES B12345678.
const std::string kValidReply = viesReply(viesFields("ES", "B12345678", true, "---", "---"));

void answerValid(const httplib::Request&, httplib::Response& response)
{
    response.set_content(kValidReply, "text/xml; charset=utf-8");
}

// The description holds a decoy service with a port of the same name, and a decoy port inside
// checkVatService. Only a lookup of port checkVatPort within service checkVatService lands on
// endpoint.
std::string wsdlWithEndpoint(const std::string& endpoint)
{
    return "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
           "<wsdl:service name=\"otherService\"><wsdl:port name=\"checkVatPort\">"
           "<soap:address location=\"http://other.invalid/\"/></wsdl:port></wsdl:service>"
           "<wsdl:service name=\"checkVatService\"><wsdl:port name=\"testPort\">"
           "<soap:address location=\"http://test.invalid/\"/></wsdl:port>"
           "<wsdl:port name=\"checkVatPort\"><soap:address location=\"" +
           endpoint + "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
}

// Sends plain HTTP through the given proxy for the life of the value.
class SystemProxySetting {
public:
    // Clearing both spellings of no_proxy stops an exclusion list in the environment from letting
    // requests bypass the proxy. Only http_proxy is restored by unsetting it on destruction.
    explicit SystemProxySetting(const std::string& proxy)
    {
        qputenv("http_proxy", proxy.c_str());
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
    }
    ~SystemProxySetting() { qunsetenv("http_proxy"); }
};

TEST(ViesTransportTest, FollowsTheRedirectToHttpsOnlyToACertificateItTrusts)
{
    RegisterCheckVatService();
    const TestAuthority authority("Moravel Test CA");
    const IssuedCertificate certificate = authority.issueServer("ec.europa.eu");
    LocalTestServer secure(answerValid, {certificate.certificate.get(), certificate.key.get(), {}});
    const std::string secureEndpoint =
        "https://ec.europa.eu:" + std::to_string(secure.port()) + kViesPath;
    // A 307 asks the client to repeat the same method and body at the new address, which the last
    // checks compare between the two servers.
    LocalTestServer plain([&](const httplib::Request&, httplib::Response& response) {
        response.status = 307;
        response.set_header("Location", secureEndpoint);
        response.set_content("<html>Redirect (policy_request_redirect)</html>",
                             "text/html; charset=utf-8");
    });
    QTemporaryDir folder;
    const QString authorityFile = folder.filePath("ca.pem");
    writeTestFile(authorityFile, authority.certificatePem());

    const auto check = [&](bool trustingTheAuthority) {
        auto transport = std::make_unique<SoapHttpProxy>();
        transport->httpClient().setResolveOverrides(
            {QStringLiteral("ec.europa.eu:%1:127.0.0.1").arg(plain.port()),
             QStringLiteral("ec.europa.eu:%1:127.0.0.1").arg(secure.port())});
        if (trustingTheAuthority)
            transport->httpClient().setCaFile(authorityFile);
        const QString endpoint =
            QStringLiteral("http://ec.europa.eu:%1").arg(plain.port()) + kViesPath.c_str();
        return NewCheckVatProxy(false, endpoint, std::move(transport))->checkVat(spanishRequest());
    };

    // Without the test CA the secure server's certificate is not trusted, so the call throws
    // before that server's handler records anything.
    EXPECT_THROW(check(false), HttpTransportError);
    EXPECT_TRUE(secure.requests().empty());

    EXPECT_TRUE(check(true)->valid);
    ASSERT_EQ(secure.requests().size(), 1u);
    EXPECT_EQ(secure.requests()[0].method, "POST");
    // back() is the plain server's last request, the one made by the trusting call, so the
    // redirected POST must carry that same SOAP body.
    EXPECT_EQ(secure.requests()[0].body, plain.requests().back().body);
    // The expected value is two quote characters, an empty quoted action.
    EXPECT_EQ(secure.requests()[0].headers.find("SOAPAction")->second, "\"\"");
}

TEST(ViesTransportTest, PostsToTheAddressThatTheServiceDescriptionGives)
{
    RegisterCheckVatService();
    // The handler needs the server's own URL, known only once construction has bound a port, so it
    // reads it through a pointer set just after.
    LocalTestServer* self = nullptr;
    LocalTestServer server([&self](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET")
            response.set_content(wsdlWithEndpoint(self->url("/endpoint")), "text/xml");
        else
            answerValid(request, response);
    });
    self = &server;
    const QString description = QString::fromStdString(server.url("/checkVatService.wsdl"));

    // With true the proxy first GETs the description, then POSTs to the address inside it, as the
    // two recorded requests show.
    EXPECT_TRUE(NewCheckVatProxy(true, description)->checkVat(spanishRequest())->valid);

    const std::vector<ReceivedHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "GET /checkVatService.wsdl");
    EXPECT_EQ(requests[1].method + " " + requests[1].target, "POST /endpoint");
}

TEST(ViesTransportTest, GoesToTheServicesOwnAddressesByDefault)
{
    RegisterCheckVatService();
    // Named proxy because SystemProxySetting routes plain HTTP through it, so requests arrive with
    // absolute targets, as the expected list shows.
    LocalTestServer proxy([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET")
            response.set_content(wsdlWithEndpoint(kCheckVatEndpoint.toStdString()), "text/xml");
        else
            answerValid(request, response);
    });
    const SystemProxySetting setting(proxy.url(""));

    // The first call posts straight to the built-in endpoint. The second fetches the description
    // first and posts to the address it names, which here is kCheckVatEndpoint again.
    EXPECT_TRUE(NewCheckVatProxy()->checkVat(spanishRequest())->valid);
    EXPECT_TRUE(NewCheckVatProxy(true)->checkVat(spanishRequest())->valid);

    std::vector<std::string> targets;
    for (const ReceivedHttpRequest& request : proxy.requests())
        targets.push_back(request.method + " " + request.target);
    EXPECT_EQ(targets,
              std::vector<std::string>(
                  {"POST http://ec.europa.eu/taxation_customs/vies/services/checkVatService",
                   "GET http://ec.europa.eu/taxation_customs/vies/checkVatService.wsdl",
                   "POST http://ec.europa.eu/taxation_customs/vies/services/checkVatService"}));
}

} // namespace
