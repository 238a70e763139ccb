/*
 * Tests how client TLS credentials are loaded from a certificate folder into an OpenSSL client
 * context. The fixture issues a client certificate from a test authority, writes the key, chain
 * and root files into a temporary folder, and counts how often the pass-phrase prompt is called.
 * LoadClientCredentials reads the files once and asks for a pass phrase only while loading; the
 * credentials it returns are then applied to one or more SSL_CTX objects without asking again.
 * Failures surface as NifError, whose text is checked as the program's own first line followed by
 * OpenSSL's reason. A last test checks the peer-verify callback.
 */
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
const QString kPassPhrase = QStringLiteral("Contraseña€");

// The program's own first line, then OpenSSL's text for the cause, which names its reason last
// ("error:<code>:<library>:<function>:<reason>"; the code and library differ between builds).
void expectReasonAfter(const QString& message, const QString& lead, const QString& reason = {})
{
    const QStringList lines = message.split(u'\n');
    // Exactly two lines are required, so any extra line in the message fails the check, not only a
    // wrong lead.
    ASSERT_EQ(lines.size(), 2) << message.toStdString();
    EXPECT_EQ(lines[0], lead);
    EXPECT_TRUE(lines[1].startsWith("error:")) << lines[1].toStdString();
    // section(':', -1) keeps the text after the last colon; for "error:X:Y:Z:bad decrypt" that is
    // "bad decrypt".
    const QString lastPart = lines[1].section(u':', -1);
    EXPECT_FALSE(lastPart.isEmpty()) << lines[1].toStdString();
    // With no reason given, the check only requires that some non-empty reason is present.
    if (!reason.isEmpty()) {
        EXPECT_EQ(lastPart, reason) << lines[1].toStdString();
    }
}

// Members are initialised in declaration order: the authority must exist before it issues the
// client, and the folder before the certificate that takes its path.
class TlsCredentialsTest : public testing::Test {
protected:
    TestAuthority authority{"Moravel Test CA"};
    IssuedCertificate client = authority.issueClient("EMPRESA EJEMPLO SL");
    TestCertificateFolder folder;
    ClientCertificate certificate{folder.path()};
    // The context is freed by SSL_CTX_free when the fixture is destroyed; tests read it back after
    // loading.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()),
                                                              SSL_CTX_free};
    // Incremented by every prompt built with answer, so tests can tell whether and how often a
    // pass phrase was asked for.
    int asked = 0;

    void writeFolder(const QByteArray& keyPem)
    {
        folder.write("empresa.key.pem", keyPem);
        // The chain file holds the client certificate followed by the authority's, which is why
        // the loaded chain later holds exactly one extra certificate.
        folder.write("empresa.crt.pem", client.certificatePem() + authority.certificatePem());
        folder.write("empresa.ca.pem", authority.certificatePem());
        // ASSERT here only returns from this helper; the test continues, but a failure is still
        // recorded.
        ASSERT_TRUE(certificate.FindCertificateFiles());
    }

    PassPhrasePrompt answer(const std::optional<QString>& typed)
    {
        // typed is captured by value, so each call returns the same answer; std::nullopt gives no
        // pass phrase at all.
        return [this, typed](auto&, auto&) {
            ++asked;
            return typed;
        };
    }

    // The message of the error that loading raises, or "" when it loads.
    QString loadError(const PassPhrasePrompt& prompt)
    {
        try {
            // Applying to the fixture's own context lets the test inspect what loading set up once
            // it returns "".
            LoadClientCredentials(certificate, prompt).applyTo(context.get());
            return QString();
        } catch (const NifError& error) {
            return error.text();
        }
    }
};

TEST_F(TlsCredentialsTest, LoadsAnEncryptedKeyWithTheWindows1252PassPhrase)
{
    // The key is encrypted with the Windows-1252 bytes of a non-ASCII phrase, so it loads only if
    // the typed QString is converted the same way before OpenSSL sees it.
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    EXPECT_EQ(loadError(answer(kPassPhrase)), QString());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(X509_cmp(SSL_CTX_get0_certificate(context.get()), client.certificate.get()), 0);
    // Loading also caps the context at TLS 1.2 and turns on verification of the server.
    EXPECT_EQ(SSL_CTX_get_max_proto_version(context.get()), TLS1_2_VERSION);
    EXPECT_EQ(SSL_CTX_get_verify_mode(context.get()) & SSL_VERIFY_PEER, SSL_VERIFY_PEER);
}

TEST_F(TlsCredentialsTest, NeverAsksForAKeyThatIsNotEncrypted)
{
    writeFolder(client.keyPem());
    // A prompt that gives nothing would fail the load, and asked staying 0 shows it was never
    // called.
    EXPECT_EQ(loadError(answer(std::nullopt)), QString());
    EXPECT_EQ(asked, 0);
}

TEST_F(TlsCredentialsTest, TakesThePassPhraseFromThePasswordFile)
{
    // The pass file holds the Base64 text as Latin-1 bytes with a trailing CRLF; finding it makes
    // the prompt unnecessary.
    folder.write("empresa.key.pass", EncryptPassword(kPassPhrase).toLatin1() + "\r\n");
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    EXPECT_EQ(loadError(answer(std::nullopt)), QString());
    EXPECT_EQ(asked, 0);
}

TEST_F(TlsCredentialsTest, AWrongCancelledOrMismatchedKeyAsksToCheckThePassword)
{
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    // Tried once with a wrong phrase and once with no phrase; only the wrong phrase has a fixed
    // reason, "bad decrypt".
    for (const std::optional<QString>& typed :
         {std::optional<QString>("mala"), std::optional<QString>(std::nullopt)}) {
        // A newly found ClientCertificate is copied in before each try, so each load starts from a
        // fresh search of the folder.
        ClientCertificate fresh(folder.path());
        ASSERT_TRUE(fresh.FindCertificateFiles());
        certificate = fresh;
        expectReasonAfter(loadError(answer(typed)), "Could not load key, check password.",
                          typed ? "bad decrypt" : QString());
    }
    folder.remove("empresa.key.pem");
    // A key issued for another client decrypts fine but does not match the certificate, and still
    // gives the same lead line.
    folder.write("otra.key.pem", authority.issueClient("OTRA").keyPem());
    ASSERT_TRUE(certificate.FindCertificateFiles());
    expectReasonAfter(loadError(answer(std::nullopt)), "Could not load key, check password.");
}

TEST_F(TlsCredentialsTest, NamesTheFileThatCouldNotBeLoaded)
{
    writeFolder(client.keyPem());
    folder.write("empresa.crt.pem", "not a certificate");
    expectReasonAfter(loadError(answer(std::nullopt)), "Could not load certificate.");
    // With both files unreadable, the root file's error is the one reported.
    folder.write("empresa.ca.pem", "not a certificate");
    expectReasonAfter(loadError(answer(std::nullopt)), "Could not load root certificate.");
}

TEST_F(TlsCredentialsTest, AsksWhileLoadingAndSetsUpEachConnectionWithoutAsking)
{
    writeFolder(client.keyPem(toWindows1252(kPassPhrase)));
    // The prompt runs once here, during loading; the applyTo calls below reuse what was loaded.
    const ClientCredentials credentials = LoadClientCredentials(certificate, answer(kPassPhrase));
    EXPECT_EQ(asked, 1);
    for (int connection = 0; connection < 2; ++connection) {
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> own(SSL_CTX_new(TLS_client_method()),
                                                              SSL_CTX_free);
        credentials.applyTo(own.get());
        EXPECT_EQ(X509_cmp(SSL_CTX_get0_certificate(own.get()), client.certificate.get()), 0);
        // Returns 1 only when the private key matches the certificate set on this context.
        EXPECT_EQ(SSL_CTX_check_private_key(own.get()), 1);
        STACK_OF(X509)* chain = nullptr;
        // The extra chain holds only the authority's certificate, taken from the chain file after
        // the client's own.
        ASSERT_EQ(SSL_CTX_get0_chain_certs(own.get(), &chain), 1);
        ASSERT_EQ(sk_X509_num(chain), 1);
        EXPECT_EQ(X509_cmp(sk_X509_value(chain, 0), authority.self().certificate.get()), 0);
    }
    EXPECT_EQ(asked, 1);
}

TEST(TlsVerifyPeer, AnswersTheLibrarysOwnVerdict)
{
    // The result follows the preverify flag passed in; depth and error code do not change it in
    // these cases.
    EXPECT_TRUE(IdSSLIOHSOSSLVerifyPeer(nullptr, true, 0, X509_V_OK));
    EXPECT_FALSE(IdSSLIOHSOSSLVerifyPeer(nullptr, false, 0, X509_V_ERR_CERT_UNTRUSTED));
    EXPECT_FALSE(IdSSLIOHSOSSLVerifyPeer(nullptr, false, 3, X509_V_ERR_CERT_CHAIN_TOO_LONG));
}
} // namespace
