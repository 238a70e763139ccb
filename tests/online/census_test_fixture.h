#pragma once
// The census service on 127.0.0.1 under its real host name, replies shaped like the real
// service's, and a certificate folder whose client certificate that service accepts.
#include "census_test_replies.h"
#include "census_test_server.h"
#include "certificate_test_folder.h"
#include "online/census_check.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

class CensusCheckTest : public testing::Test {
public:
    TestAuthority authority{"Moravel Test CA"};
    IssuedCertificate client = authority.issueClient("EMPRESA EJEMPLO SL");
    std::unique_ptr<CensusTestServer> server =
        std::make_unique<CensusTestServer>(authority.issueServer(kCensusHost), authority);
    TestCertificateFolder folder;
    // What the user types into the pass-phrase box, one entry for each time it appears.
    std::vector<std::optional<QString>> typedAnswers;
    int asked = 0;
    CensusCheck census{[this](const QString& caption, const QString& prompt) {
                           EXPECT_EQ(caption, "Password");
                           EXPECT_EQ(prompt, "Password de certificado");
                           return typedAnswers.at(asked++);
                       },
                       folder.path()};

    void SetUp() override;
    void pointAt(const CensusTestServer& target) { pointAt(census, target); }
    static void pointAt(CensusCheck& check, const CensusTestServer& target);
    void writeFolder(const QByteArray& keyPem) const;
    CensusOutcome checkWithReply(const CannedReply& reply);
};
