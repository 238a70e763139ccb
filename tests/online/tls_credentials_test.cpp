#include "certificate_test_folder.h"
#include "certificate_test_pki.h"
#include "online/password_file.h"
#include "online/tls_credentials.h"
#include "platform/nif_error.h"
#include "platform/windows1252.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// A pass phrase outside ASCII, so that its Windows-1252 bytes differ from its UTF-8 ones.
const QString pass_phrase = QStringLiteral("Contraseña€");

class TlsCredentialsTest : public testing::Test {
protected:
    TestAuthority authority{"Moravel Test CA"};
    IssuedCertificate client = authority.issueClient("EMPRESA EJEMPLO SL");
    TestCertificateFolder folder;
    ClientCertificate certificate{folder.path()};
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()),
                                                              SSL_CTX_free};
    int asked = 0;

    void writeFolder(const QByteArray& keyPem)
    {
        folder.write("empresa.key.pem", keyPem);
        folder.write("empresa.crt.pem", client.certificatePem() + authority.certificatePem());
        folder.write("empresa.ca.pem", authority.certificatePem());
        ASSERT_TRUE(certificate.FindCertificateFiles());
    }

    PassPhrasePrompt answer(const std::optional<QString>& typed)
    {
        return [this, typed](auto&, auto&) {
            ++asked;
            return typed;
        };
    }

    // The message of the error that loading raises, or "" when it loads.
    QString loadError(const PassPhrasePrompt& prompt)
    {
        try {
            LoadClientCredentials(context.get(), certificate, prompt);
            return QString();
        } catch (const NifError& error) {
            return error.text();
        }
    }
};

TEST_F(TlsCredentialsTest, LoadsAnEncryptedKeyWithTheWindows1252PassPhrase)
{
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    EXPECT_EQ(loadError(answer(pass_phrase)), QString());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(X509_cmp(SSL_CTX_get0_certificate(context.get()), client.certificate.get()), 0);
    EXPECT_EQ(SSL_CTX_get_max_proto_version(context.get()), TLS1_2_VERSION);
    EXPECT_EQ(SSL_CTX_get_verify_mode(context.get()) & SSL_VERIFY_PEER, SSL_VERIFY_PEER);
}

TEST_F(TlsCredentialsTest, NeverAsksForAKeyThatIsNotEncrypted)
{
    writeFolder(client.keyPem());
    EXPECT_EQ(loadError(answer(std::nullopt)), QString());
    EXPECT_EQ(asked, 0);
}

TEST_F(TlsCredentialsTest, TakesThePassPhraseFromThePasswordFile)
{
    folder.write("empresa.key.pass", EncryptPassword(pass_phrase).toLatin1() + "\r\n");
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    EXPECT_EQ(loadError(answer(std::nullopt)), QString());
    EXPECT_EQ(asked, 0);
}

TEST_F(TlsCredentialsTest, AWrongCancelledOrMismatchedKeyAsksToCheckThePassword)
{
    writeFolder(client.keyPem(toWindows1252(pass_phrase)));
    for (const std::optional<QString>& typed :
         {std::optional<QString>("mala"), std::optional<QString>(std::nullopt)}) {
        ClientCertificate fresh(folder.path());
        ASSERT_TRUE(fresh.FindCertificateFiles());
        certificate = fresh;
        EXPECT_EQ(
            loadError(answer(typed)),
            "Could not load key, check password.\nerror:1C800064:Provider routines::bad decrypt");
    }
    folder.remove("empresa.key.pem");
    folder.write("otra.key.pem", authority.issueClient("OTRA").keyPem());
    ASSERT_TRUE(certificate.FindCertificateFiles());
    const QString mismatch = loadError(answer(std::nullopt));
    EXPECT_TRUE(mismatch.startsWith("Could not load key, check password.\n"))
        << mismatch.toStdString();
    EXPECT_GT(mismatch.size(), QString("Could not load key, check password.\n").size());
}

TEST_F(TlsCredentialsTest, NamesTheFileThatCouldNotBeLoaded)
{
    writeFolder(client.keyPem());
    folder.write("empresa.crt.pem", "not a certificate");
    EXPECT_TRUE(loadError(answer(std::nullopt)).startsWith("Could not load certificate.\n"));
    folder.write("empresa.ca.pem", "not a certificate");
    EXPECT_TRUE(loadError(answer(std::nullopt)).startsWith("Could not load root certificate.\n"));
}

TEST(TlsVerifyPeer, AnswersTheLibrarysOwnVerdict)
{
    EXPECT_TRUE(IdSSLIOHSOSSLVerifyPeer(nullptr, true, 0, X509_V_OK));
    EXPECT_FALSE(IdSSLIOHSOSSLVerifyPeer(nullptr, false, 0, X509_V_ERR_CERT_UNTRUSTED));
    EXPECT_FALSE(IdSSLIOHSOSSLVerifyPeer(nullptr, false, 3, X509_V_ERR_CERT_CHAIN_TOO_LONG));
}
} // namespace
