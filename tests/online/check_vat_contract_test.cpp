/*
 * Tests the SOAP contract for the VIES checkVat service. It covers what RegisterCheckVatService
 * puts into the registry soapRegistry() returns, XsdDate's reading and writing of xsd:date text,
 * and one checkVatApprox call made through ViesServiceTest's proxy against a canned reply.
 * Registering twice must still leave one interface and six types. The call test reads the request
 * body back from what the test server recorded, then checks the typed reply fields.
 */
#include "online/soap_registry.h"
#include "vies_test_service.h"

#include <QXmlStreamReader>

namespace {

// Every registered type, and every request element below the envelope, is expected in this
// namespace.
const QString kTypesNamespace =
    QStringLiteral("urn:ec.europa.eu:taxud:vies:services:checkVat:types");

TEST(CheckVatContractTest, RegistersTheInterfaceAndTypesInOrderOnce)
{
    RegisterCheckVatService();
    // The second call must add nothing.
    RegisterCheckVatService();
    const SoapRegistry& registry = soapRegistry();

    ASSERT_EQ(registry.interfaces().size(), 1u);
    const SoapInterfaceEntry& port = registry.interfaces()[0];
    EXPECT_EQ(port.name, "checkVatPortType");
    EXPECT_EQ(port.namespaceUri, "urn:ec.europa.eu:taxud:vies:services:checkVat");
    EXPECT_EQ(port.wsdlEncoding, "UTF-8");
    EXPECT_EQ(port.defaultSoapAction, QString());
    EXPECT_EQ(port.invokeOptions.style, SoapStyle::Document);
    EXPECT_EQ(port.invokeOptions.use, SoapUse::Literal);

    // Registration order is kept. literalParameter is true for the four message types and false
    // for companyTypeCode and matchCode.
    const std::vector<std::pair<QString, bool>> types = {
        {"checkVatResponse", true}, {"companyTypeCode", false}, {"checkVatApprox", true},
        {"checkVat", true},         {"matchCode", false},       {"checkVatApproxResponse", true}};
    ASSERT_EQ(registry.types().size(), types.size());
    for (std::size_t index = 0; index < types.size(); ++index) {
        const SoapTypeEntry& type = registry.types()[index];
        EXPECT_EQ(type.name, types[index].first);
        EXPECT_EQ(type.xmlName, types[index].first);
        EXPECT_EQ(type.namespaceUri, kTypesNamespace);
        EXPECT_EQ(type.literalParameter, types[index].second) << type.name.toStdString();
    }
    // A trailing underscore is dropped ("name_" gives "name"), as is a leading one ("_2" gives
    // "2"); other names are unchanged.
    EXPECT_EQ(externalName(registry.typeEntry("checkVatResponse"), "name_"), "name");
    EXPECT_EQ(externalName(registry.typeEntry("checkVatResponse"), "address"), "address");
    EXPECT_EQ(externalName(registry.typeEntry("matchCode"), "_2"), "2");
}

TEST(XsdDateTest, ReadsDatesWithAndWithoutAZoneAndRefusesOtherText)
{
    // Zone offsets are in minutes: "+01:00" gives 60, "-05:30" gives -330, and "Z" gives 0. Each
    // date must also survive a trip through toXml.
    const std::vector<std::pair<QString, XsdDate>> dates = {
        {"2024-01-15+01:00", XsdDate(QDate(2024, 1, 15), 60)},
        {"2022-08-15+02:00", XsdDate(QDate(2022, 8, 15), 120)},
        {"2024-07-01-05:30", XsdDate(QDate(2024, 7, 1), -330)},
        {"2024-02-29Z", XsdDate(QDate(2024, 2, 29), 0)},
        {"2024-01-15", XsdDate(QDate(2024, 1, 15))}};
    for (const auto& [text, date] : dates) {
        EXPECT_EQ(XsdDate::fromXml(text), date) << text.toStdString();
        EXPECT_EQ(XsdDate::fromXml(date.toXml()), date) << text.toStdString();
    }
    // Refused: 29 February in a non-leap year, other separators, a time part, a one-digit zone
    // hour, a one-digit month, and an offset beyond the ±14:00 that xsd:date allows.
    for (const char* text : {"2023-02-29", "15/01/2024", "2024-01-15T10:00:00", "2024-01-15+1:00",
                             "2024-1-15", "2024-01-15+15:00"})
        EXPECT_THROW(XsdDate::fromXml(text), NifError) << text;
}

TEST_F(ViesServiceTest, CallsCheckVatApproxWithTheSpecifiedFieldsInTheirOrder)
{
    answer(viesReply(viesFields("ES", "B12345678", true, "---", "---") +
                     viesField("traderName", "ACME SL") + viesField("traderCompanyType", "ES-1") +
                     viesField("traderNameMatch", "1") + viesField("traderStreetMatch", "2") +
                     viesField("traderCityMatch", "3") +
                     viesField("requestIdentifier", "WAPIAAAAVXk7EWul")));
    // requesterVatNumber is set first, but the expected order below puts it last, so elements
    // follow the schema order. vatNumber is never set, yet it is still sent empty.
    checkVatApprox request;
    request.countryCode = "ES";
    request.requesterVatNumber.set("A00000000");
    request.traderCompanyType.set("ES-1");
    request.traderName.set("ACME SL");
    const std::unique_ptr<checkVatApproxResponse> reply = proxy()->checkVatApprox(request);

    QXmlStreamReader sent(QByteArray::fromStdString(server.requests().at(0).body));
    QStringList fields;
    // The checkVatApprox wrapper holds child elements, so only its name is recorded;
    // readElementText is used on the leaf elements only.
    while (!sent.atEnd())
        if (sent.readNext() == QXmlStreamReader::StartElement &&
            sent.namespaceUri() == kTypesNamespace)
            fields << sent.name().toString() + u'=' +
                          (sent.name() == u"checkVatApprox" ? QString() : sent.readElementText());
    EXPECT_EQ(fields,
              QStringList({"checkVatApprox=", "countryCode=ES", "vatNumber=", "traderName=ACME SL",
                           "traderCompanyType=ES-1", "requesterVatNumber=A00000000"}));

    EXPECT_TRUE(reply->valid);
    EXPECT_EQ(reply->traderName.value(), "ACME SL");
    EXPECT_EQ(reply->traderCompanyType.value(), "ES-1");
    // The reply's "1", "2" and "3" map to matchCode::_1, _2 and _3.
    EXPECT_EQ(reply->traderNameMatch.value(), matchCode::_1);
    EXPECT_EQ(reply->traderStreetMatch.value(), matchCode::_2);
    EXPECT_EQ(reply->traderCityMatch.value(), matchCode::_3);
    // Fields absent from the reply report specified() as false.
    EXPECT_FALSE(reply->traderPostcodeMatch.specified());
    EXPECT_FALSE(reply->traderAddress.specified());
    EXPECT_EQ(reply->requestIdentifier, "WAPIAAAAVXk7EWul");
}

TEST_F(ViesServiceTest, RefusesAMatchCodeOutsideItsNames)
{
    // "VALID" is not a matchCode name, so reading the reply throws NifError.
    answer(viesReply(viesField("traderNameMatch", "VALID")));
    EXPECT_THROW(proxy()->checkVatApprox(checkVatApprox()), NifError);
}

} // namespace
