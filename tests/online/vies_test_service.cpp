#include "vies_test_service.h"

using namespace std::chrono_literals;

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

ViesServiceTest::ViesServiceTest()
    : server([this](const httplib::Request&, httplib::Response& response) { reply(response); }),
      endpoint(QString::fromStdString(server.url(vies_path)))
{
    RegisterCheckVatService();
}

void ViesServiceTest::answer(const ViesCannedReply& reply)
{
    const std::lock_guard lock(mutex_);
    reply_ = reply;
}

void ViesServiceTest::reply(httplib::Response& response)
{
    const std::lock_guard lock(mutex_);
    response.status = reply_.status;
    response.set_content(reply_.body, reply_.contentType.c_str());
}

std::unique_ptr<SoapHttpProxy> ViesServiceTest::transport()
{
    auto transport = std::make_unique<SoapHttpProxy>();
    transport->httpClient().setTimeouts(2s, 2s, 2s);
    return transport;
}

std::unique_ptr<checkVatPortType> ViesServiceTest::proxy()
{
    return NewCheckVatProxy(false, endpoint, transport());
}

std::unique_ptr<checkVatResponse> ViesServiceTest::check(const QString& countryCode,
                                                         const QString& vatNumber)
{
    checkVat request;
    request.countryCode = countryCode;
    request.vatNumber = vatNumber;
    return proxy()->checkVat(request);
}

QString ViesServiceTest::checkError()
{
    try {
        check("ES", "B12345678");
    } catch (const NifError& error) {
        return error.text();
    }
    return QString();
}
