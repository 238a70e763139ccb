/*
 * Fixture that runs a local HTTP server playing the VIES service and builds check-VAT proxies
 * aimed at it. A test sets the canned reply with answer(), and the server thread reads it in
 * reply() under the same mutex, so the reply can change while the server runs. check() builds a
 * request and sends it through proxy(), which uses a transport() with short time-outs.
 * checkError() turns a thrown NifError into its text.
 */
#include "vies_test_service.h"

using namespace std::chrono_literals;

ViesServiceTest::ViesServiceTest()
    : server([this](const httplib::Request&, httplib::Response& response) { reply(response); }),
      endpoint(QString::fromStdString(server.url(kViesPath)))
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
    // Only NifError is caught, so any other exception leaves the fixture. A reply that check()
    // accepts yields an empty string.
    try {
        check("ES", "B12345678");
    } catch (const NifError& error) {
        return error.text();
    }
    return QString();
}
