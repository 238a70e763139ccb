/*
 * Tests CheckVatNumber, which turns one VAT-number check into a report made of a verdict text, a
 * verdict kind and display lines. The caller passes a factory that builds the service proxy; the
 * fake proxy here records the country code and number it was sent and marks itself released when
 * destroyed, so the tests can see that the proxy is freed after a reply and after an error. Errors
 * thrown by the service or by the factory itself become an ERROR report whose lines come from
 * viesErrorLines with the error's text. The second fixture runs the same function through a real
 * proxy against a local HTTP server, including a refused connection and a reply that never
 * arrives.
 */
#include "online/soap_fault_error.h"
#include "online/vat_check_report.h"
#include "vies_test_service.h"

namespace {

using namespace std::chrono_literals;

// A service that answers with a given reply or error, and tells what it was asked and whether it
// was released.
class FakeCheckVat : public checkVatPortType {
public:
    // Owned by the fixture, so it outlives the fake and can still be read after CheckVatNumber has
    // destroyed the proxy.
    struct Record {
        QString countryCode;
        QString vatNumber;
        bool released = false;
    };

    FakeCheckVat(Record& record, std::function<checkVatResponse()> answer)
        : record_(record), answer_(std::move(answer))
    {
    }
    ~FakeCheckVat() override { record_.released = true; }

    std::unique_ptr<checkVatResponse> checkVat(const ::checkVat& parameters) override
    {
        // The request is recorded before answer runs, so it is kept even when answer throws a
        // fault.
        record_.countryCode = parameters.countryCode;
        record_.vatNumber = parameters.vatNumber;
        return std::make_unique<checkVatResponse>(answer_());
    }
    std::unique_ptr<checkVatApproxResponse> checkVatApprox(const ::checkVatApprox&) override
    {
        // These tests only call checkVat, so the approximate check just throws.
        throw NifError("not used");
    }

private:
    Record& record_;
    std::function<checkVatResponse()> answer_;
};

class VatCheckReportTest : public testing::Test {
protected:
    FakeCheckVat::Record record;

    // The factory captures answer and the fixture by reference, which is enough because
    // CheckVatNumber is done with them before reportFor returns.
    VatCheckReport reportFor(const std::function<checkVatResponse()>& answer,
                             const QString& countryCode = "ES",
                             const QString& vatNumber = "B12345678")
    {
        return CheckVatNumber(countryCode, vatNumber,
                              [&] { return std::make_unique<FakeCheckVat>(record, answer); });
    }
};

// The reply always carries ES and the hyphenated number; name and address are set only when given,
// so a missing one stays not specified.
checkVatResponse replyOf(bool valid, const std::optional<QString>& name,
                         const std::optional<QString>& address)
{
    checkVatResponse reply;
    reply.countryCode = "ES";
    reply.vatNumber = "B-12345678";
    reply.valid = valid;
    if (name)
        reply.name_.set(*name);
    if (address)
        reply.address.set(*address);
    return reply;
}

TEST_F(VatCheckReportTest, ShowsAValidNumberWithTheRepliesValuesUnderPaddedLabels)
{
    // The request passes " es" and an empty number, yet the lines show the reply's "ES
    // B-12345678", so the report is built from the reply, not the input.
    const VatCheckReport report =
        reportFor([] { return replyOf(true, "EMPRESA EJEMPLO SL", "CALLE MAYOR 1\n28001 MADRID"); },
                  " es", "");
    EXPECT_EQ(report.verdict, "Número de IVA VÁLIDO");
    EXPECT_EQ(report.kind, VatVerdictKind::Valid);
    // Each label is padded to 19 characters: "Número de IVA" is 13 plus 6 spaces, "Estado Miembro"
    // 14 plus 5, "Domicilio" 9 plus 10.
    EXPECT_EQ(report.lines,
              QStringList({"Número de IVA      ES B-12345678", "Estado Miembro     ES",
                           "Nombre             EMPRESA EJEMPLO SL",
                           "Domicilio          CALLE MAYOR 1\n28001 MADRID"}));
    // The arguments reach the service exactly as typed, with no trimming or upper-casing.
    EXPECT_EQ(record.countryCode, " es");
    EXPECT_EQ(record.vatNumber, "");
    EXPECT_TRUE(record.released);
}

TEST_F(VatCheckReportTest, ShowsAnInvalidNumberAndLabelsAloneWithoutNameAndAddress)
{
    const VatCheckReport report = reportFor([] { return replyOf(false, {}, {}); });
    EXPECT_EQ(report.verdict, "Número de IVA INVALIDO");
    EXPECT_EQ(report.kind, VatVerdictKind::Invalid);
    ASSERT_EQ(report.lines.size(), 4);
    // With no name or address the label lines remain, padded to the full 19 characters with
    // nothing after them.
    EXPECT_EQ(report.lines[2], "Nombre             ");
    EXPECT_EQ(report.lines[3], "Domicilio          ");
    EXPECT_EQ(report.lines[2].size(), 19);
}

TEST_F(VatCheckReportTest, ShowsAnyErrorWithTheLegendAndReleasesTheProxy)
{
    const VatCheckReport fault = reportFor(
        []() -> checkVatResponse { throw SoapFaultError("INVALID_INPUT", "env:Server", "", ""); });
    EXPECT_EQ(fault.verdict, "ERROR");
    EXPECT_EQ(fault.kind, VatVerdictKind::Error);
    EXPECT_EQ(fault.lines, viesErrorLines("INVALID_INPUT"));
    EXPECT_TRUE(record.released);

    const VatCheckReport other =
        CheckVatNumber("ES", "1", []() -> std::unique_ptr<checkVatPortType> {
            throw std::runtime_error("no proxy");
        });
    EXPECT_EQ(other.lines, viesErrorLines("no proxy"));
}

// Through a stand-in of the service, as the window runs it.
class VatCheckOverTheNetworkTest : public ViesServiceTest {
protected:
    VatCheckReport reportFor(const QString& address)
    {
        // The proxy sends real HTTP to the given address through the fixture's transport.
        return CheckVatNumber("IT", "00743110157",
                              [&] { return NewCheckVatProxy(false, address, transport()); });
    }
};

TEST_F(VatCheckOverTheNetworkTest, ShowsTheRealServicesReplyAndFaults)
{
    answer(viesReply(
        viesFields("IT", "00743110157", true, "ACME SPA", "VIA NAZIONALE 91 \n00184 ROMA RM\n")));
    EXPECT_EQ(reportFor(endpoint).lines,
              QStringList({"Número de IVA      IT 00743110157", "Estado Miembro     IT",
                           "Nombre             ACME SPA",
                           "Domicilio          VIA NAZIONALE 91 \n00184 ROMA RM\n"}));

    // A SOAP fault sent with status 500 is reported by its fault string.
    answer({500, viesFault("MS_UNAVAILABLE")});
    EXPECT_EQ(reportFor(endpoint).lines, viesErrorLines("MS_UNAVAILABLE"));

    // A non-SOAP 503 reply is reported with its status and the address it came from.
    answer({503, "<html/>", "text/html"});
    EXPECT_EQ(reportFor(endpoint).lines,
              viesErrorLines("Service Unavailable (503) - '" + endpoint + "'"));
}

TEST_F(VatCheckOverTheNetworkTest, ShowsNetworkFailuresWithTheirMessages)
{
    // closedLocalPort gives a port with nothing listening, so the connection is refused.
    const QString refusedAddress = QStringLiteral("http://127.0.0.1:%1/").arg(closedLocalPort());
    const VatCheckReport refused = reportFor(refusedAddress);
    EXPECT_EQ(refused.verdict, "ERROR");
    EXPECT_TRUE(refused.lines[0].startsWith("Failed to connect to 127.0.0.1"))
        << refused.lines[0].toStdString();
    // Only the first line carries the connection message; every line after it matches the legend
    // used for any error.
    EXPECT_EQ(refused.lines.mid(1), viesErrorLines("").mid(1));

    LocalTestServer* self = nullptr;
    // The handler blocks until the server shuts down, so no reply is ever sent; self is set after
    // construction because the handler needs the server that owns it.
    LocalTestServer silent(
        [&self](const httplib::Request&, httplib::Response&) { self->waitForShutdown(); });
    self = &silent;
    const VatCheckReport timedOut = CheckVatNumber("ES", "B12345678", [&] {
        auto transport = std::make_unique<SoapHttpProxy>();
        // Short timeouts keep the test quick; the expected message names the 200 ms spent waiting
        // for the reply.
        transport->httpClient().setTimeouts(1s, 200ms, 200ms);
        return NewCheckVatProxy(false, QString::fromStdString(silent.url(kViesPath)),
                                std::move(transport));
    });
    EXPECT_EQ(timedOut.lines, viesErrorLines("Timed out after 200 ms waiting for the reply"));
}

} // namespace
