#pragma once
// The VIES service played on 127.0.0.1: replies shaped like the real service's (one line, "env:"
// envelope with an empty header, types under "ns2:"), and a fixture with a proxy pointed at it.
#include "local_test_server.h"
#include "online/check_vat_service.h"
#include "support/qstring_printing.h"
#include "vies_test_replies.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>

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
