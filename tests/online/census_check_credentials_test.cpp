/*
 * Tests a census check of a NIF and name against a local TLS test server: the input checks,
 * certificate checks on both sides, and how the key's pass phrase is obtained. The fixture
 * supplies census, a folder of certificate files, server, client and authority. pointAt sends
 * checks to a given server. typedAnswers and asked feed and count the pass-phrase prompt. Each
 * check returns a CensusOutcome with a message, the focus to move to, strip state and the answers.
 */
#include "census_test_fixture.h"
#include "online/password_file.h"
#include "platform/windows1252.h"

#include <thread>

using namespace std::chrono_literals;

namespace {
// A reply with one identified entry, used by every test that expects a success.
const std::string kIdentified = censusReply({{"B12345674", "EMPRESA EJEMPLO SL", "IDENTIFICADO"}});
// The pass phrase holds an ñ, and each key is encrypted with its Windows-1252 bytes, so a typed or
// stored phrase has to reach the key in that encoding for the checks below to pass.
const QString kPassPhrase = QStringLiteral("Contraseña1");
// Long enough for a local handshake under a sanitizer on a busy machine; the slow user in the
// test below takes longer still to type.
constexpr std::chrono::milliseconds kConnectTimeout = 1500ms;

// Each row shows which check fails first: an empty NIF before an empty name, and only then the
// missing certificates. No row reaches the server or gives an answer.
TEST_F(CensusCheckTest, ChecksTheInputBeforeAnythingElse)
{
    struct Case {
        QString nif;
        QString name;
        QString message;
        CensusFocus focus;
    };
    // Without the authority file, the last row, with both inputs filled, stops at the
    // certificates.
    folder.remove("empresa.ca.pem");
    for (const Case& input :
         {Case{"", "", "¡Determina el NIF que comprobar!", CensusFocus::Nif},
          Case{"", "X", "¡Determina el NIF que comprobar!", CensusFocus::Nif},
          Case{"B1", "", "¡Determina el Nombre que comprobar!", CensusFocus::Name},
          Case{"B1", "X",
               "¡No se han encontrado los certificados de la empresa ni de "
               "asesor!",
               CensusFocus::None}}) {
        const CensusOutcome outcome = census.check(input.nif, input.name);
        EXPECT_EQ(outcome.message, input.message);
        EXPECT_EQ(outcome.focus, input.focus);
        EXPECT_FALSE(outcome.showStrip);
        EXPECT_EQ(outcome.nifAnswer, std::nullopt);
        EXPECT_EQ(outcome.nameAnswer, std::nullopt);
    }
    EXPECT_TRUE(server->requests().empty());
}

// The error of a check against a server with the given certificate that accepts clients of the
// given authority; the server must not have been sent the request.
QString errorAgainst(CensusCheckTest& test, const IssuedCertificate& serverCertificate,
                     const TestAuthority& clientAuthority)
{
    // A server of its own for this one check, with pointAt turning the fixture's census to it.
    CensusTestServer other(serverCertificate, clientAuthority);
    other.setReply({200, kIdentified});
    test.pointAt(other);
    const CensusOutcome outcome = test.census.check("B12345674", "EMPRESA EJEMPLO SL");
    EXPECT_FALSE(outcome.showStrip);
    EXPECT_TRUE(other.requests().empty());
    return outcome.message;
}

TEST_F(CensusCheckTest, RefusesAServerFromAnotherAuthorityOrForAnotherHost)
{
    // A server certificate from an unknown authority fails the client's verification. A
    // certificate issued for another host fails the host check, and the message names the expected
    // host.
    const TestAuthority stranger("Intruso CA");
    const QString untrusted = errorAgainst(*this, stranger.issueServer(kCensusHost), authority);
    EXPECT_TRUE(untrusted.startsWith("Error: ")) << untrusted.toStdString();
    EXPECT_TRUE(untrusted.contains("unable to get local issuer certificate"));
    const QString otherHost =
        errorAgainst(*this, authority.issueServer("www2.agenciatributaria.gob.es"), authority);
    EXPECT_TRUE(otherHost.startsWith("Error: ")) << otherHost.toStdString();
    EXPECT_TRUE(otherHost.contains("www1.agenciatributaria.gob.es"));
}

TEST_F(CensusCheckTest, ReportsAServerThatRefusesTheClientCertificate)
{
    // The server accepts only clients of another authority, and its "unknown ca" alert reaches the
    // message.
    const TestAuthority other("Otra CA");
    const QString refused = errorAgainst(*this, authority.issueServer(kCensusHost), other);
    EXPECT_TRUE(refused.startsWith("Error: ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("unknown ca"));
}

TEST_F(CensusCheckTest, TakesThePassPhraseFromThePasswordFileWithoutAsking)
{
    // The key is encrypted, and the password file holds the phrase encrypted with a CRLF line end.
    // Both checks pass without a prompt.
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    folder.write("empresa.key.pass", EncryptPassword(kPassPhrase).toLatin1() + "\r\n");
    server->setReply({200, kIdentified});
    for (int check = 0; check < 2; ++check)
        EXPECT_EQ(census.check("B12345674", "EMPRESA").stripCaption, "IDENTIFICADO");
    EXPECT_EQ(asked, 0);
}

TEST_F(CensusCheckTest, AsksForThePassPhraseOnceWhenItIsGiven)
{
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    server->setReply({200, kIdentified});
    // One typed answer serves all three checks, so the phrase is kept after the first.
    typedAnswers = {kPassPhrase};
    for (int check = 0; check < 3; ++check)
        EXPECT_EQ(census.check("B12345674", "EMPRESA").stripCaption, "IDENTIFICADO");
    EXPECT_EQ(asked, 1);
}

TEST_F(CensusCheckTest, AsksAgainAfterACancelButKeepsAWrongPassPhrase)
{
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    server->setReply({200, kIdentified});
    // The first prompt is cancelled, so that check fails and the next one asks again. The wrong
    // "mala" is then kept, so the third check fails without asking, and no request ever reaches
    // the server. Only from the second check on does the cause read bad decrypt.
    typedAnswers = {std::nullopt, QString("mala")};
    for (int check = 0; check < 3; ++check) {
        const QStringList lines = census.check("B12345674", "EMPRESA").message.split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], "Error: Could not load key, check password.");
        // OpenSSL's own text for the cause; its code and library differ between builds.
        EXPECT_TRUE(lines[1].startsWith("error:")) << lines[1].toStdString();
        if (check > 0) {
            EXPECT_TRUE(lines[1].endsWith(":bad decrypt")) << lines[1].toStdString();
        }
    }
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(CensusCheckTest, APassPhraseTypedAfterTheConnectTimeOutStillGoesThrough)
{
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    server->setReply({200, kIdentified});
    // A check whose prompt sleeps past the connect timeout: the time at the prompt must not count
    // against the connection.
    CensusCheck slowUser(
        [](const QString&, const QString&) {
            std::this_thread::sleep_for(kConnectTimeout + 500ms);
            return std::optional<QString>(kPassPhrase);
        },
        folder.path());
    pointAt(slowUser, *server);
    slowUser.setConnectTimeout(kConnectTimeout);
    const CensusOutcome outcome = slowUser.check("B12345674", "EMPRESA");
    EXPECT_EQ(outcome.message.toStdString(), "");
    EXPECT_EQ(outcome.stripCaption, "IDENTIFICADO");
}

TEST_F(CensusCheckTest, AFolderCompletedBetweenTwoChecksGoesThrough)
{
    // Without the company certificate, both checks fail on certificates. Once writeFolder restores
    // the files, the next check succeeds, so the earlier failure is not kept.
    folder.remove("empresa.crt.pem");
    server->setReply({200, kIdentified});
    for (int check = 0; check < 2; ++check)
        EXPECT_EQ(census.check("B12345674", "EMPRESA").message,
                  "¡No se han encontrado los certificados de la empresa ni de asesor!");
    writeFolder(client.keyPem());
    const CensusOutcome outcome = census.check("B12345674", "EMPRESA");
    EXPECT_EQ(outcome.message, QString());
    EXPECT_EQ(outcome.stripCaption, "IDENTIFICADO");
}

} // namespace
