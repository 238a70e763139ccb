/*
 * Runs CensusCheck end to end against the fixture's local TLS server, which answers under the
 * census host name, and checks both what is sent and how each reply becomes a CensusOutcome. The
 * server records every request it gets, with its TLS version, method, path, body and headers.
 * setReply picks the canned reply for a path, and checkWithReply sets one and runs a single check.
 * Failure statuses, an oversized reply and a refused redirect produce an "Error: " message and no
 * strip. Other replies fill the strip's caption and colours, with the NIF and name answers either
 * set or left as nullopt.
 */
#include "census_test_fixture.h"
#include "local_test_server.h"
#include "online/census_text.h"
#include "online/http_client.h"

namespace {
// The value of a header sent once, or how often it was sent.
std::string headerValue(const ReceivedRequest& request, const char* name)
{
    // Counting first means a missing or repeated header shows up in the assertion output as a
    // readable count, instead of an empty string or one arbitrary value out of several.
    if (request.headers.count(name) != 1)
        return "(sent " + std::to_string(request.headers.count(name)) + " times)";
    // The count is exactly one here, so find returns a real entry.
    return request.headers.find(name)->second;
}

TEST_F(CensusCheckTest, PostsTheRequestWithTheServicesHeadersOverTls12)
{
    server->setReply({200, censusReply({{"B12345674", "PEÑA &amp; CIA", "IDENTIFICADO"}})});
    // The NIF and name hold "<", "&" and a trailing blank, so the body comparison below also
    // checks that the request is escaped the same way BuildCensusRequest does it: the NIF is left
    // raw and the name is escaped.
    census.check("B1<&", QStringLiteral("Peña & <Cía> "));
    const std::vector<ReceivedRequest> received = server->requests();
    ASSERT_EQ(received.size(), 1u);
    const ReceivedRequest& request = received.front();
    // The expected body comes from BuildCensusRequest itself, so this test checks that the check
    // sends that body unchanged; the function's own output is checked in census_text_test.
    const QByteArray expectedBody = BuildCensusRequest("B1<&", QStringLiteral("Peña & <Cía> "));
    EXPECT_EQ(request.tlsVersion, "TLSv1.2");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kCensusPath.toStdString());
    EXPECT_EQ(request.body, expectedBody.toStdString());
    auto header = [&request](const char* name) { return headerValue(request, name); };
    EXPECT_EQ(header("Content-Type"), "text/xml; charset=utf-8");
    // The length counts UTF-8 bytes, not characters: "ñ" and "í" take two bytes each, so it is two
    // more than the QString's length.
    EXPECT_EQ(header("Content-Length"), std::to_string(expectedBody.size()));
    EXPECT_EQ(header("Accept"), "text/html, */*");
    EXPECT_EQ(header("Accept-Encoding"), "deflate, gzip, identity");
    EXPECT_EQ(header("User-Agent"),
              "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/110.0.0.0 Safari/537.36 Edg/110.0.1587.57");
    // headerValue returns "(sent 0 times)" for an absent header, so these two lines require that
    // SOAPAction and Authorization are not sent at all.
    EXPECT_EQ(header("SOAPAction"), "(sent 0 times)");
    EXPECT_EQ(header("Authorization"), "(sent 0 times)");
}

// One reply row, with the strip colours, NIF and holder expected once the row's values are trimmed
// and unescaped.
struct VerdictCase {
    const char* name;
    CensusRow row;
    CensusStripColours colours;
    QString nif;
    QString holder;
};

class CensusVerdicts : public CensusCheckTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(CensusVerdicts, ShowsTheVerdictNifAndNameAsTheCensusHoldsThem)
{
    // checkWithReply always asks about "B12345674"; the answers are taken from the reply row, as
    // the "00012345Z" case shows.
    const CensusOutcome outcome = checkWithReply({200, censusReply({GetParam().row})});
    EXPECT_EQ(outcome.message, QString());
    EXPECT_TRUE(outcome.showStrip);
    // The caption is the verdict trimmed, so "\n IDENTIFICADO-BAJA\n" becomes "IDENTIFICADO-BAJA".
    EXPECT_EQ(outcome.stripCaption, QString::fromStdString(GetParam().row.verdict).trimmed());
    EXPECT_EQ(outcome.stripColours, GetParam().colours);
    EXPECT_EQ(outcome.nifAnswer, GetParam().nif);
    EXPECT_EQ(outcome.nameAnswer, GetParam().holder);
}

using enum CensusStripColours;
// Only the exact upper-case verdicts "IDENTIFICADO" and "NO IDENTIFICADO-SIMILAR" give Success.
// The padded holder loses its trailing blanks, and "&amp;" comes back as "&".
INSTANTIATE_TEST_SUITE_P(
    Replies, CensusVerdicts,
    testing::Values(VerdictCase{"Identificado",
                                {"B12345674", "PEÑA &amp; CIA SL", "IDENTIFICADO"},
                                Success,
                                "B12345674",
                                "PEÑA & CIA SL"},
                    VerdictCase{"SimilarPadded",
                                {"00012345Z", "ESPAÑOL ESPAÑOL JUAN                     ",
                                 "NO IDENTIFICADO-SIMILAR"},
                                Success,
                                "00012345Z",
                                "ESPAÑOL ESPAÑOL JUAN"},
                    VerdictCase{"NoIdentificado",
                                {"B12345674", "EMPRESA EJEMPLO SL", "NO IDENTIFICADO"},
                                Failure,
                                "B12345674",
                                "EMPRESA EJEMPLO SL"},
                    VerdictCase{"Baja",
                                {"B63272603", "EMPRESA DE BAJA SL", "\n IDENTIFICADO-BAJA\n"},
                                Failure,
                                "B63272603",
                                "EMPRESA DE BAJA SL"},
                    VerdictCase{"LowerCase",
                                {"B12345674", "EMPRESA EJEMPLO SL", "identificado"},
                                Failure,
                                "B12345674",
                                "EMPRESA EJEMPLO SL"}),
    [](const testing::TestParamInfo<VerdictCase>& row) { return row.param.name; });

TEST_F(CensusCheckTest, TakesTheFirstOfSeveralRows)
{
    // Only the first row's values are read, which matches GetTagValue's rule of taking the first
    // start tag.
    const CensusOutcome outcome =
        checkWithReply({200, censusReply({{"A95758389", "IBERDROLA CLIENTES SA", "IDENTIFICADO"},
                                          {"B12345674", "OTRA SL", "NO IDENTIFICADO"}})});
    EXPECT_EQ(outcome.stripCaption, "IDENTIFICADO");
    EXPECT_EQ(outcome.nifAnswer, "A95758389");
    EXPECT_EQ(outcome.nameAnswer, "IBERDROLA CLIENTES SA");
}

// Tags with the "ns2" prefix and an HTML page both lack the expected tags, so every value read is
// empty. The strip still shows, with an empty caption, the Failure colours and empty (not nullopt)
// answers.
TEST_F(CensusCheckTest, RepliesWithOtherPrefixesOrAnHtmlPageShowAnEmptyFailure)
{
    for (const std::string& body :
         {censusReply({{"B12345674", "EMPRESA", "IDENTIFICADO"}}, "ns2"),
          std::string("<html><body><a href=\"/Sede/Inicio.html\">Sede</a></body></html>")}) {
        // The content type is text/html here, so the reply is parsed whatever media type it
        // declares.
        const CensusOutcome outcome = checkWithReply({200, body, "text/html; charset=UTF-8"});
        EXPECT_EQ(outcome.message, QString());
        EXPECT_TRUE(outcome.showStrip);
        EXPECT_EQ(outcome.stripCaption, QString());
        EXPECT_EQ(outcome.stripColours, CensusStripColours::Failure);
        EXPECT_EQ(outcome.nifAnswer, QString());
        EXPECT_EQ(outcome.nameAnswer, QString());
    }
}

TEST_F(CensusCheckTest, AFaultWithSuccessStatusFillsTheStripAndLeavesTheAnswers)
{
    // The fault text keeps its "&lt;" and "&gt;" entities, and the caption must equal it, so fault
    // text is not unescaped.
    const std::string text = "Codigo[1304].El tipo de elemento \"vnif:VNifV2Ent\" debe terminar "
                             "por la etiqueta final coincidente \"&lt;/vnif:VNifV2Ent&gt;\".";
    const CensusOutcome outcome = checkWithReply({200, censusFault("env:Client", text)});
    EXPECT_EQ(outcome.message, QString());
    EXPECT_TRUE(outcome.showStrip);
    EXPECT_EQ(outcome.stripCaption, QString::fromStdString(text));
    EXPECT_EQ(outcome.stripColours, CensusStripColours::Failure);
    // nullopt here, unlike the empty strings a reply without tags gives.
    EXPECT_EQ(outcome.nifAnswer, std::nullopt);
    EXPECT_EQ(outcome.nameAnswer, std::nullopt);
}

TEST_F(CensusCheckTest, AFailureStatusShowsOnlyTheStatusLine)
{
    // For each of these statuses the fault body is ignored: the message is "Error: " plus the
    // status line, and neither a strip nor answers are set.
    for (const auto& [status, line] : {std::pair{500, "Error: HTTP/1.1 500 Internal Server Error"},
                                       std::pair{503, "Error: HTTP/1.1 503 Service Unavailable"},
                                       std::pair{401, "Error: HTTP/1.1 401 Unauthorized"}}) {
        const CensusOutcome outcome =
            checkWithReply({status, censusFault("env:Server", "Codigo[102].Error interno")});
        EXPECT_EQ(outcome.message, line);
        EXPECT_FALSE(outcome.showStrip);
        EXPECT_EQ(outcome.nifAnswer, std::nullopt);
    }
}

TEST_F(CensusCheckTest, DecodesGzipAndDeflateReplies)
{
    const std::string body = censusReply({{"B12345674", "PEÑA SL", "IDENTIFICADO"}});
    for (const bool gzip : {true, false}) {
        const CensusOutcome outcome =
            checkWithReply({200, compressed(body, gzip), "application/xml;charset=UTF-8",
                            gzip ? "gzip" : "deflate"});
        EXPECT_EQ(outcome.message, QString()) << gzip;
        EXPECT_EQ(outcome.nameAnswer, "PEÑA SL") << gzip;
    }
}

TEST_F(CensusCheckTest, RefusesACompressedReplyThatGrowsPastItsBound)
{
    // Twice HttpClient::kDefaultMaxReplyBytes of blanks compresses to very little, so the refusal
    // shows the bound applies to the decoded size.
    const std::string huge(2 * HttpClient::kDefaultMaxReplyBytes, ' ');
    const CensusOutcome outcome =
        checkWithReply({200, compressed(huge, true), "application/xml", "gzip"});
    EXPECT_TRUE(outcome.message.startsWith("Error: The reply is larger than"))
        << outcome.message.toStdString();
    EXPECT_FALSE(outcome.showStrip);
}

TEST_F(CensusCheckTest, DecodesTheReplyByItsDeclaredCharset)
{
    // Byte 0xD1 is "Ñ" in ISO-8859-1 but is not valid UTF-8 on its own, so "PEÑA SL" comes out
    // only if the declared charset is used.
    const std::string latin1 = censusReply({{"B12345674",
                                             "PE\xD1"
                                             "A SL",
                                             "IDENTIFICADO"}});
    const CensusOutcome outcome = checkWithReply({200, latin1, "text/xml; charset=ISO-8859-1"});
    EXPECT_EQ(outcome.nameAnswer, QStringLiteral("PEÑA SL"));
}

TEST_F(CensusCheckTest, FollowsARedirectWithThePostAndStopsAfterFifteen)
{
    // The census path redirects to itself with 307. The first request plus 15 followed redirects
    // makes 16 requests before the check gives up.
    server->setReply({307, "", "text/html", "", kCensusPath.toStdString()});
    const CensusOutcome loop = census.check("B12345674", "EMPRESA");
    EXPECT_EQ(loop.message, "Error: Maximum number of redirections (15) exceeded");
    EXPECT_EQ(server->requests().size(), 16u);

    // The server keeps the 16 requests from the loop, so one redirect plus the final POST bring
    // the total to 18.
    server->setReply({307, "", "text/html", "", "/moved"});
    server->setReply({200, censusReply({{"B12345674", "EMPRESA", "IDENTIFICADO"}})}, "/moved");
    const CensusOutcome moved = census.check("B12345674", "EMPRESA");
    EXPECT_EQ(moved.stripCaption, "IDENTIFICADO");
    const std::vector<ReceivedRequest> received = server->requests();
    ASSERT_EQ(received.size(), 18u);
    EXPECT_EQ(received.back().path, "/moved");
    EXPECT_EQ(received.back().method, "POST");
    // front() is from the first check; the bodies match because both checks send the same NIF and
    // name.
    EXPECT_EQ(received.back().body, received.front().body);
}

TEST_F(CensusCheckTest, RefusesARedirectToPlainHttp)
{
    // plain is built without a TLS identity, so its URL is plain HTTP.
    LocalTestServer plain([](const httplib::Request&, httplib::Response& response) {
        response.set_content(censusReply({{"B12345674", "EMPRESA", "IDENTIFICADO"}}), "text/xml");
    });
    server->setReply({307, "", "text/html", "", plain.url(kCensusPath.toStdString())});
    const CensusOutcome outcome = census.check("B12345674", "EMPRESA");
    EXPECT_TRUE(outcome.message.startsWith("Error: ")) << outcome.message.toStdString();
    EXPECT_FALSE(outcome.showStrip);
    EXPECT_EQ(server->requests().size(), 1u);
    // Exactly one request reached the TLS server and none reached the plain one, so the redirect
    // was refused before anything was sent.
    EXPECT_TRUE(plain.requests().empty()) << "the NIF and name went out unencrypted";
}
} // namespace
