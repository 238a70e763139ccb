/*
 * Tests the SOAP client for the VIES checkVat service against a local HTTP server run by the
 * ViesServiceTest fixture. In these tests answer sets the canned reply, check sends one request
 * and gives back the parsed response, checkError is used for the message a failing check raises,
 * and server.requests() shows what the server received. The tests cover the exact request bytes
 * and headers, how each reply field is read, how SOAP faults become SoapFaultError whether sent
 * with status 200 or 500, the message for each way a reply cannot be read, and replies built to
 * exhaust the XML reader or make it read outside the document.
 */
#include "online/soap_fault_error.h"
#include "vies_test_service.h"

#include <QXmlStreamReader>

namespace {

// Namespace of the checkVat request and its fields; it is only compared against, never fetched.
const QString kTypesNamespace =
    QStringLiteral("urn:ec.europa.eu:taxud:vies:services:checkVat:types");
// SOAP 1.1 envelope namespace, used for Envelope and Body.
const QString kEnvelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Every element of a request in order as "namespace|name", a field (the fourth level) followed by
// "=" and its text.
std::vector<QString> elementsOf(const std::string& document)
{
    std::vector<QString> elements;
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    // Envelope is depth 1, Body 2, checkVat 3 and each field 4.
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Closing tags are counted before the start-element filter, since they must lower the
        // depth yet add nothing.
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        elements.push_back(reader.namespaceUri().toString() + u'|' + reader.name().toString());
        if (++depth == 4) {
            // readElementText reads through the field's closing tag, so no EndElement is seen for
            // it and the depth is lowered by hand.
            elements.back() += u'=' + reader.readElementText();
            --depth;
        }
    }
    // A parse error fails the test, but whatever was read so far is still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return elements;
}

std::vector<QString> typed(const std::vector<QString>& elements)
{
    // For example typed({"checkVat", "vatNumber="}) yields Envelope and Body in the envelope
    // namespace, then "checkVat" and "vatNumber=" in the types namespace.
    std::vector<QString> result = {kEnvelopeNamespace + "|Envelope", kEnvelopeNamespace + "|Body"};
    for (const QString& element : elements)
        result.push_back(kTypesNamespace + u'|' + element);
    return result;
}

TEST_F(ViesServiceTest, PostsTheRequestDocumentWithTheServicesHeaders)
{
    answer(viesReply(viesFields("ES", "B12345678", true, "---", "---")));
    check("ES", "B12345678");

    // One check must produce exactly one request.
    const std::vector<ReceivedHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedHttpRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kViesPath);
    const auto header = [&](const char* name) { return request.headers.find(name)->second; };
    EXPECT_EQ(header("Content-Type"), "text/xml; charset=utf-8");
    // The SOAPAction header is a pair of double quotes, an empty action.
    EXPECT_EQ(header("SOAPAction"), "\"\"");
    EXPECT_EQ(header("Accept"), "*/*");
    EXPECT_EQ(header("User-Agent"), "Moravel-NIF-SOAP/1.0");
    // The body is compared byte for byte, including the prefixes, the namespace declarations and
    // the trailing newline.
    EXPECT_EQ(request.body,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body><checkVat "
              "xmlns=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\"><countryCode>ES</"
              "countryCode><vatNumber>B12345678</vatNumber></checkVat></SOAP-ENV:Body></"
              "SOAP-ENV:Envelope>\n");
}

TEST_F(ViesServiceTest, SendsEmptyRequiredFieldsAndTextAsTyped)
{
    // A fault still makes check throw, but the request was already received and can be inspected.
    answer(viesFault("INVALID_INPUT"));
    EXPECT_THROW(check(" e&s<", ""), SoapFaultError);
    // The '&' and '<' survive the trip as typed, so they are escaped on the wire and read back;
    // the empty vatNumber is still sent as an element.
    EXPECT_EQ(elementsOf(server.requests().at(0).body),
              typed({"checkVat", "countryCode= e&s<", "vatNumber="}));
}

TEST_F(ViesServiceTest, ReadsAValidNumberWithItsNameAndAddressAsSent)
{
    // The name is given escaped, so "&amp;" must be read back as a single '&'.
    answer(viesReply(viesFields("IT", "00743110157", true, "ACME S.P.A. &amp; C.",
                                "VIA NAZIONALE 91 \n00184 ROMA RM\n")));
    const std::unique_ptr<checkVatResponse> reply = check("IT", "743110157");
    EXPECT_EQ(reply->countryCode, "IT");
    EXPECT_EQ(reply->vatNumber, "00743110157");
    EXPECT_EQ(reply->requestDate, XsdDate(QDate(2024, 1, 15), 60));
    EXPECT_TRUE(reply->valid);
    EXPECT_TRUE(reply->name_.specified());
    EXPECT_EQ(reply->name_.value(), "ACME S.P.A. & C.");
    EXPECT_TRUE(reply->address.specified());
    // Spaces and newlines inside the address are kept, not trimmed.
    EXPECT_EQ(reply->address.value(), "VIA NAZIONALE 91 \n00184 ROMA RM\n");
}

TEST_F(ViesServiceTest, ReadsAnInvalidNumberAndOneWithoutNameAndAddress)
{
    answer(viesReply(viesFields("DE", "123456789", false, "---", "---")));
    const std::unique_ptr<checkVatResponse> invalid = check("DE", "123456789");
    EXPECT_FALSE(invalid->valid);
    // "---" is kept as literal text, not treated as a missing value.
    EXPECT_EQ(invalid->name_.value(), "---");
    EXPECT_EQ(invalid->address.value(), "---");

    answer(viesReply(viesField("countryCode", "ES") + viesField("vatNumber", "B12345678") +
                     viesField("requestDate", "2024-07-01+02:00") + viesField("valid", "true")));
    const std::unique_ptr<checkVatResponse> bare = check("ES", "B12345678");
    EXPECT_TRUE(bare->valid);
    // Absent elements leave the fields not specified and their values empty.
    EXPECT_FALSE(bare->name_.specified());
    EXPECT_FALSE(bare->address.specified());
    EXPECT_EQ(bare->name_.value(), QString());
    EXPECT_EQ(bare->address.value(), QString());
}

TEST_F(ViesServiceTest, ReadsValidAsTrueOnlyForTrueInAnyCaseOrOne)
{
    // Only "true" in any letter case and "1" count as valid; "yes", "0", "false" and an empty text
    // do not.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true}, {"TRUE", true},   {"True", true}, {"1", true},
        {"yes", false}, {"false", false}, {"0", false},   {"", false}};
    for (const auto& [text, valid] : cases) {
        answer(viesReply(viesField("valid", text)));
        EXPECT_EQ(check("ES", "B12345678")->valid, valid) << text;
    }
}

TEST_F(ViesServiceTest, ReadsTheBodysElementWhateverItsNameAndPrefixes)
{
    // The body's element has another name and namespace, the envelope uses another SOAP namespace,
    // and an unknown field is present; all are read through.
    answer("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
           "<answer xmlns=\"urn:elsewhere\"><countryCode>FR</countryCode><other>x</other>"
           "<valid>1</valid><name xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:nil=\"true\"/></answer></soap:Body></soap:Envelope>");
    const std::unique_ptr<checkVatResponse> reply = check("FR", "1");
    EXPECT_EQ(reply->countryCode, "FR");
    EXPECT_TRUE(reply->valid);
    // A reply without requestDate leaves it empty rather than failing.
    EXPECT_EQ(reply->requestDate, std::nullopt);
    // A name marked xsi:nil still counts as specified, with an empty value.
    EXPECT_TRUE(reply->name_.specified());
    EXPECT_EQ(reply->name_.value(), QString());
}

struct FaultCase {
    std::string code;
    int status;
};

class ViesFaultTest : public ViesServiceTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ViesFaultTest, EndsInTheFaultsTextWhetherSentWith200Or500)
{
    // The same fault is sent once with status 200 and once with 500.
    answer({GetParam().status, viesFault(GetParam().code)});
    try {
        check("ES", "");
        // Reached only when check returns without throwing.
        FAIL() << "no fault";
    } catch (const SoapFaultError& fault) {
        EXPECT_EQ(fault.text().toStdString(), GetParam().code);
        EXPECT_EQ(fault.faultCode(), "env:Server");
        EXPECT_EQ(fault.faultActor(), QString());
        EXPECT_EQ(fault.faultDetail(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(RealServiceFaults, ViesFaultTest,
                         testing::Values(FaultCase{"INVALID_INPUT", 200},
                                         FaultCase{"INVALID_INPUT", 500},
                                         FaultCase{"MS_MAX_CONCURRENT_REQ", 200},
                                         FaultCase{"MS_MAX_CONCURRENT_REQ", 500}));

TEST_F(ViesServiceTest, TakesAFaultsMessageFromItsDetailOrItsWholeTextWithoutAFaultString)
{
    const std::string envelope =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<e:Body><e:Fault>";
    // Element names match whatever their letter case; with no faultstring, the detail's markup
    // becomes the message.
    answer({500, envelope + "<FaultCode>e:Client</FaultCode><FAULTACTOR>urn:x</FAULTACTOR>"
                            "<detail><reason code=\"7\">busy</reason></detail></e:Fault></e:Body>"
                            "</e:Envelope>"});
    try {
        check("ES", "B12345678");
        FAIL() << "no fault";
    } catch (const SoapFaultError& fault) {
        EXPECT_EQ(fault.text(), "<detail><reason code=\"7\">busy</reason></detail>");
        EXPECT_EQ(fault.faultDetail(), fault.text());
        EXPECT_EQ(fault.faultCode(), "e:Client");
        EXPECT_EQ(fault.faultActor(), "urn:x");
    }
    // With neither faultstring nor detail, the message holds the whole fault's markup.
    answer({500, envelope + "<faultcode>e:Server</faultcode></e:Fault></e:Body></e:Envelope>"});
    const QString whole = checkError();
    EXPECT_TRUE(whole.contains("Fault") && whole.contains("<faultcode>e:Server</faultcode>"))
        << whole.toStdString();
}

struct UnreadableCase {
    const char* what;
    ViesCannedReply reply;
    // The endpoint is only known once the fixture runs, hence the placeholder.
    QString message; // "%endpoint%" stands for the endpoint address
};

// Lets gtest print a case by its short description instead of its bytes.
void PrintTo(const UnreadableCase& unreadable, std::ostream* out)
{
    *out << unreadable.what;
}

class ViesUnreadableReplyTest : public ViesServiceTest,
                                public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ViesUnreadableReplyTest, FailsWithItsMessage)
{
    answer(GetParam().reply);
    QString message = GetParam().message;
    // replace changes message in place and returns it, so the expected text is complete before the
    // comparison.
    EXPECT_EQ(checkError(), message.replace("%endpoint%", endpoint));
}

const std::string kEnvelopeOpen =
    "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">";
// A minimal valid body whose only child is an empty element.
const std::string kBody = "<env:Body><answer/></env:Body>";

// Each case breaks the reply at a different point: HTTP status, length, content type, root
// element, envelope children, a field's value and well-formedness; an empty 500 reply gets the
// length message, not the status one.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, ViesUnreadableReplyTest,
    testing::Values(
        UnreadableCase{"503",
                       {503, "<html>Service Unavailable</html>", "text/html"},
                       "Service Unavailable (503) - '%endpoint%'"},
        UnreadableCase{"404", {404, "x"}, "Not Found (404) - '%endpoint%'"},
        UnreadableCase{"empty", {200, ""}, "Invalid HTTP Response: Length is 0"},
        UnreadableCase{"empty 500", {500, ""}, "Invalid HTTP Response: Length is 0"},
        UnreadableCase{"html",
                       {200, "<html/>", "text/html; charset=utf-8"},
                       "Received content of invalid Content-Type setting: text/html - SOAP "
                       "expects \"text/xml\""},
        UnreadableCase{"plain",
                       {200, "busy", "text/plain"},
                       "Received content of invalid Content-Type setting: text/plain - SOAP "
                       "expects \"text/xml\""},
        UnreadableCase{"no root", {200, "<?xml version=\"1.0\"?>\n"}, "Invalid SOAP Response"},
        UnreadableCase{"wrong root",
                       {200, "<html><body/></html>"},
                       "DocumentElement http://schemas.xmlsoap.org/soap/envelope/:Envelope "
                       "expected, :html found"},
        UnreadableCase{"wrong namespace",
                       {200, "<env:Envelope xmlns:env=\"urn:other\">" + kBody + "</env:Envelope>"},
                       "DocumentElement http://schemas.xmlsoap.org/soap/envelope/:Envelope "
                       "expected, urn:other:Envelope found"},
        UnreadableCase{
            "no child nodes", {200, kEnvelopeOpen + "</env:Envelope>"}, "Invalid SOAP request"},
        UnreadableCase{
            "blanks only", {200, kEnvelopeOpen + " \n </env:Envelope>"}, "Invalid SOAP request"},
        UnreadableCase{"two bodies",
                       {200, kEnvelopeOpen + kBody + kBody + "</env:Envelope>"},
                       "Invalid SOAP response"},
        UnreadableCase{
            "two headers",
            {200, kEnvelopeOpen + "<env:Header/><env:Header/>" + kBody + "</env:Envelope>"},
            "Invalid SOAP response"},
        UnreadableCase{"no body",
                       {200, kEnvelopeOpen + "<env:Header/></env:Envelope>"},
                       "Invalid SOAP response"},
        UnreadableCase{"empty body",
                       {200, kEnvelopeOpen + "<env:Body> </env:Body></env:Envelope>"},
                       "Invalid SOAP response"},
        UnreadableCase{"bad date",
                       {200, viesReply(viesField("requestDate", "15/01/2024"))},
                       "'15/01/2024' is not a valid date"},
        UnreadableCase{"not well formed",
                       {200, kEnvelopeOpen + "<env:Body><answer>"},
                       "XML error at line 1, column 86: Premature end of document."}));

TEST_F(ViesServiceTest, RefusesRepliesThatWouldExhaustOrLeaveTheReader)
{
    // lol0 is "lol" and each further entity holds ten references to the one below, so lol9 would
    // expand to 10^9 copies, three billion characters.
    std::string laughs = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level < 10; ++level) {
        laughs += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy)
            laughs += "&lol" + std::to_string(level - 1) + ";";
        laughs += "\">";
    }
    // The document names an external DTD subset, which is not loaded, so the entity it would
    // declare stays undeclared.
    const std::string externalSubset = "<!DOCTYPE e SYSTEM \"file:///etc/passwd\">";
    std::string deep;
    // 100000 opening tags and no closing ones; the depth error must come before the premature end
    // of the document.
    for (int level = 0; level < 100000; ++level)
        deep += "<a>";
    const std::vector<std::pair<std::string, QString>> replies = {
        {laughs + "]>" + viesReply(viesField("name", "&lol9;")),
         "Entity expands to more characters than the entity expansion limit."},
        {externalSubset + viesReply(viesField("name", "&secret;")),
         "entity 'secret' is not declared"},
        {viesReply(viesField("name", deep)), "elements nested too deeply"}};
    for (const auto& [reply, reason] : replies) {
        answer(reply);
        const QString message = checkError();
        // Each of the three replies must fail on its first line with a message that ends in its
        // own reason.
        EXPECT_TRUE(message.startsWith("XML error at line 1") && message.endsWith(reason))
            << message.toStdString();
    }

    // An external entity declared in the document is never fetched.
    answer("<!DOCTYPE e [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>" +
           viesReply(viesField("name", "[&secret;]")));
    // The entity expands to nothing, leaving only the brackets, so its target is not read.
    EXPECT_EQ(check("ES", "B12345678")->name_.value(), "[]");
}

} // namespace
