/*
 * Tests the text helpers behind the census request and reply: XML text escaping and unescaping,
 * finding a tag's value by plain string search, trimming, and building the request body. In both
 * escaping directions the ampersand is handled before "<", and the tests use this order to get
 * their expected results.
 */
#include "online/census_text.h"

#include <gtest/gtest.h>

namespace {
TEST(CensusText, EscapesOnlyAmpersandAndLessThanInThatOrder)
{
    // Only "&" and "<" are escaped, and "&" goes first. Doing "<" first would turn "<" into "&lt;"
    // and then into "&amp;lt;".
    EXPECT_EQ(EscapeXmlText("A&B <C> \"D\" 'E'"), "A&amp;B &lt;C> \"D\" 'E'");
    EXPECT_EQ(EscapeXmlText("&lt;"), "&amp;lt;");
}

TEST(CensusText, UnescapesAmpersandBeforeLessThan)
{
    // Only "&amp;" and "&lt;" are decoded; "&gt;" and "&quot;" stay as they are.
    EXPECT_EQ(UnescapeXmlText("A&amp;B &lt;C&gt; &quot;"), "A&B <C&gt; &quot;");
    // "&amp;lt;" first becomes "&lt;", which then becomes "<".
    EXPECT_EQ(UnescapeXmlText("&amp;lt;"), "<");
}

struct TagCase {
    const char* name;
    QString reply;
    QString startTag;
    QString value;
};

class CensusTagValue : public testing::TestWithParam<TagCase> {};

TEST_P(CensusTagValue, FindsTheTextBetweenTheFirstStartAndEndTags)
{
    EXPECT_EQ(GetTagValue(GetParam().reply, GetParam().startTag), GetParam().value);
}

// The search is literal and case-sensitive: it finds the first start tag, then the first end tag
// after it. A missing start or end tag gives an empty string, and the content is returned
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Replies, CensusTagValue,
    testing::Values(
        TagCase{"Plain", "<a><VNifV2Sal:Nif>B1</VNifV2Sal:Nif></a>", "<VNifV2Sal:Nif>", "B1"},
        TagCase{"FirstOfSeveral", "<x>1</x><x>2</x>", "<x>", "1"},
        TagCase{"Empty", "<x></x>", "<x>", ""}, TagCase{"NoStartTag", "<y>1</y></x>", "<x>", ""},
        TagCase{"NoEndTag", "<x>1", "<x>", ""}, TagCase{"EndTagFirst", "</x>junk<x>1", "<x>", ""},
        TagCase{"CaseMatters", "<X>1</X>", "<x>", ""},
        TagCase{"OtherPrefix", "<ns2:Nif>B1</ns2:Nif>", "<VNifV2Sal:Nif>", ""},
        TagCase{"KeepsBlanksAndEntities", "<x> A&amp;B\n</x>", "<x>", " A&amp;B\n"}),
    [](const testing::TestParamInfo<TagCase>& row) { return row.param.name; });

TEST(CensusText, TrimsBlanksAndControlsOnly)
{
    // ASCII blanks and control characters such as "\x01" are trimmed, while the no-break space
    // U+00A0 is kept.
    EXPECT_EQ(TrimBlanksAndControls("\r\n\t IDENTIFICADO \x01"), "IDENTIFICADO");
    EXPECT_EQ(TrimBlanksAndControls(QStringLiteral("\u00A0X\u00A0")),
              QStringLiteral("\u00A0X\u00A0"));
    EXPECT_EQ(TrimBlanksAndControls(" \n "), "");
}

TEST(CensusText, BuildsTheRequestFromItsExactPieces)
{
    const QByteArray request = BuildCensusRequest("B1<&", QStringLiteral("Peña & <Hijos> \"SL\" "));
    // The NIF goes in raw, while the name is escaped with "&" and "<" only.
    EXPECT_EQ(request,
              QStringLiteral(
                  "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                  "xmlns:vnif=\"http://www2.agenciatributaria.gob.es/static_files/common/internet/"
                  "dep/aplicaciones/es/aeat/burt/jdit/ws/VNifV2Ent.xsd\"><soapenv:Header/>"
                  "<soapenv:Body><vnif:VNifV2Ent><vnif:Contribuyente><vnif:Nif>B1<&</vnif:Nif>"
                  "<vnif:Nombre>Peña &amp; &lt;Hijos> \"SL\" </vnif:Nombre></vnif:Contribuyente>"
                  "</vnif:VNifV2Ent></soapenv:Body></soapenv:Envelope>")
                  .toUtf8());
    EXPECT_TRUE(request.startsWith("<soapenv:Envelope")); // no byte-order mark, no declaration
    // "ñ" appears as the two UTF-8 bytes C3 B1.
    EXPECT_TRUE(request.contains("Pe\xC3\xB1"
                                 "a")); // UTF-8
}
} // namespace
