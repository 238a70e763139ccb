#pragma once
// The VIES service played on 127.0.0.1: replies shaped like the real service's (one line, "env:"
// envelope with an empty header, types under "ns2:"), and a fixture with a proxy pointed at it.
#include "local_test_server.h"
#include "online/check_vat_service.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline const std::string vies_path = "/taxation_customs/vies/services/checkVatService";

// A checkVatResponse holding the given "<ns2:...>" fields.
std::string viesReply(const std::string& fields);
// "<ns2:name>value</ns2:name>"
std::string viesField(const std::string& name, const std::string& value);
// The fields of a reply for countryCode and vatNumber, dated 2024-01-15+01:00.
std::string viesFields(const std::string& countryCode, const std::string& vatNumber, bool valid,
                       const std::string& name, const std::string& address);
// A fault as the service sends it: "env:Server" and the bare code.
std::string viesFault(const std::string& code);

// What the stand-in answers.
struct ViesCannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/xml; charset=utf-8";
};

class ViesServiceTest : public testing::Test {
protected:
    ViesServiceTest();

    LocalTestServer server;
    QString endpoint;

    void answer(const ViesCannedReply& reply);
    void answer(const std::string& body) { answer(ViesCannedReply{200, body}); }

    // A transport with short time-outs, for the proxies of the tests.
    static std::unique_ptr<SoapHttpProxy> transport();
    std::unique_ptr<checkVatPortType> proxy();
    std::unique_ptr<checkVatResponse> check(const QString& countryCode, const QString& vatNumber);
    // The message of the error that checking ES B12345678 ends in, or "" when it succeeds.
    QString checkError();

private:
    void reply(httplib::Response& response);

    std::mutex mutex_;
    ViesCannedReply reply_;
};
