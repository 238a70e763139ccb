#include "census_test_fixture.h"
#include "online/password_file.h"
#include "platform/windows1252.h"

namespace {
const std::string identified = censusReply({{"B12345674", "EMPRESA EJEMPLO SL", "IDENTIFICADO"}});
const QString pass_phrase = QStringLiteral("Contraseña1");

TEST_F(CensusCheckTest, ChecksTheInputBeforeAnythingElse)
{
    struct Case {
        QString nif;
        QString name;
        QString message;
        CensusFocus focus;
    };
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
    CensusTestServer other(serverCertificate, clientAuthority);
    other.setReply({200, identified});
    test.pointAt(other);
    const CensusOutcome outcome = test.census.check("B12345674", "EMPRESA EJEMPLO SL");
    EXPECT_FALSE(outcome.showStrip);
    EXPECT_TRUE(other.requests().empty());
    return outcome.message;
}

TEST_F(CensusCheckTest, RefusesAServerFromAnotherAuthorityOrForAnotherHost)
{
    const TestAuthority stranger("Intruso CA");
    const QString untrusted = errorAgainst(*this, stranger.issueServer(census_host), authority);
    EXPECT_TRUE(untrusted.startsWith("Error: ")) << untrusted.toStdString();
    EXPECT_TRUE(untrusted.contains("unable to get local issuer certificate"));
    const QString otherHost =
        errorAgainst(*this, authority.issueServer("www2.agenciatributaria.gob.es"), authority);
    EXPECT_TRUE(otherHost.startsWith("Error: ")) << otherHost.toStdString();
    EXPECT_TRUE(otherHost.contains("www1.agenciatributaria.gob.es"));
}

TEST_F(CensusCheckTest, ReportsAServerThatRefusesTheClientCertificate)
{
    const TestAuthority other("Otra CA");
    const QString refused = errorAgainst(*this, authority.issueServer(census_host), other);
    EXPECT_TRUE(refused.startsWith("Error: ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("unknown ca"));
}

TEST_F(CensusCheckTest, TakesThePassPhraseFromThePasswordFileWithoutAsking)
{
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    folder.write("empresa.key.pass", EncryptPassword(pass_phrase).toLatin1() + "\r\n");
    server->setReply({200, identified});
    for (int check = 0; check < 2; ++check)
        EXPECT_EQ(census.check("B12345674", "EMPRESA").stripCaption, "IDENTIFICADO");
    EXPECT_EQ(asked, 0);
}

TEST_F(CensusCheckTest, AsksForThePassPhraseOnceWhenItIsGiven)
{
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    server->setReply({200, identified});
    typedAnswers = {pass_phrase};
    for (int check = 0; check < 3; ++check)
        EXPECT_EQ(census.check("B12345674", "EMPRESA").stripCaption, "IDENTIFICADO");
    EXPECT_EQ(asked, 1);
}

TEST_F(CensusCheckTest, AsksAgainAfterACancelButKeepsAWrongPassPhrase)
{
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    server->setReply({200, identified});
    const QString keyError = "Error: Could not load key, check password.\n"
                             "error:1C800064:Provider routines::bad decrypt";
    typedAnswers = {std::nullopt, QString("mala")};
    EXPECT_EQ(census.check("B12345674", "EMPRESA").message, keyError);
    EXPECT_EQ(census.check("B12345674", "EMPRESA").message, keyError);
    EXPECT_EQ(census.check("B12345674", "EMPRESA").message, keyError);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(server->requests().empty());
}

} // namespace
