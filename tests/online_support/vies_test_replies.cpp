#include "vies_test_replies.h"

std::string viesReply(const std::string& fields)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><ns2:checkVatResponse "
           "xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">" +
           fields + "</ns2:checkVatResponse></env:Body></env:Envelope>";
}

std::string viesField(const std::string& name, const std::string& value)
{
    return "<ns2:" + name + ">" + value + "</ns2:" + name + ">";
}

std::string viesFields(const std::string& countryCode, const std::string& vatNumber, bool valid,
                       const std::string& name, const std::string& address)
{
    return viesField("countryCode", countryCode) + viesField("vatNumber", vatNumber) +
           viesField("requestDate", "2024-01-15+01:00") +
           viesField("valid", valid ? "true" : "false") + viesField("name", name) +
           viesField("address", address);
}

std::string viesFault(const std::string& code)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><env:Fault><faultcode>env:Server</faultcode><faultstring>" +
           code + "</faultstring></env:Fault></env:Body></env:Envelope>";
}
