/*
 * Tests ClientCertificate, which finds a key, certificate and CA file in PEM form in a folder and
 * supplies the key's pass phrase, together with the file helpers it uses. Each
 * FindCertificateFiles call searches again while any file is missing. Once the files are found,
 * the others are kept for as long as the key path stays the same. IdSSLIOHSOSSLGetPassword reads
 * the .key.pass file at each call if it exists. Otherwise it asks through a PassPhrasePrompt and
 * remembers a non-empty answer until a different key is found.
 */
#include "certificate_test_folder.h"
#include "online/certificate_files.h"
#include "online/password_file.h"
#include "platform/nif_error.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {
class CertificateFilesTest : public testing::Test {
protected:
    TestCertificateFolder folder;
    // Built before any file exists; files are looked for only when FindCertificateFiles runs.
    ClientCertificate certificate{folder.path()};

    // FindCertificateFiles succeeds with these short contents, so the search goes by file names.
    void writeAllThree(const QString& stem = QStringLiteral("empresa")) const
    {
        folder.write(stem + ".key.pem", "key");
        folder.write(stem + ".crt.pem", "crt");
        folder.write(stem + ".ca.pem", "ca");
    }
};

TEST(CertificateFolder, IsCertificadosBesideTheExecutable)
{
    EXPECT_EQ(defaultCertificateFolder(), QCoreApplication::applicationDirPath() + "/Certificados");
}

TEST_F(CertificateFilesTest, FindsTheThreeFilesAndThePasswordFile)
{
    writeAllThree();
    folder.write("empresa.key.pass", "x");
    // The password file is named after the key's stem: "empresa.key.pem" gives "empresa.key.pass".
    ASSERT_TRUE(certificate.FindCertificateFiles());
    EXPECT_EQ(certificate.keyFile(), folder.filePath("empresa.key.pem"));
    EXPECT_EQ(certificate.certificateFile(), folder.filePath("empresa.crt.pem"));
    EXPECT_EQ(certificate.rootCertificateFile(), folder.filePath("empresa.ca.pem"));
    EXPECT_EQ(certificate.PasswordFilePath(), folder.filePath("empresa.key.pass"));
}

TEST_F(CertificateFilesTest, FailsWithoutTheFolderOrAnyOfTheThreePemFiles)
{
    // A missing folder fails, and so does a folder missing any one of the three files;
    // writeAllThree restores all three before each removal.
    EXPECT_FALSE(ClientCertificate(folder.path() + "/missing").FindCertificateFiles());
    for (const char* missing : {"empresa.key.pem", "empresa.crt.pem", "empresa.ca.pem"}) {
        writeAllThree();
        folder.remove(missing);
        EXPECT_FALSE(ClientCertificate(folder.path()).FindCertificateFiles()) << missing;
    }
}

TEST_F(CertificateFilesTest, SearchesAgainUntilTheFolderHoldsAllThreeFiles)
{
    folder.write("empresa.key.pem", "key");
    // Each failed call searches again, and success comes only once all three files exist.
    EXPECT_FALSE(certificate.FindCertificateFiles());
    folder.write("empresa.crt.pem", "crt");
    EXPECT_FALSE(certificate.FindCertificateFiles()) << "the CA file is still missing";
    folder.write("empresa.ca.pem", "ca");
    ASSERT_TRUE(certificate.FindCertificateFiles());
    EXPECT_EQ(certificate.keyFile(), folder.filePath("empresa.key.pem"));
    EXPECT_EQ(certificate.certificateFile(), folder.filePath("empresa.crt.pem"));
    EXPECT_EQ(certificate.rootCertificateFile(), folder.filePath("empresa.ca.pem"));
}

TEST_F(CertificateFilesTest, KeepsAFullSearchWhileTheKeyPathStaysTheSame)
{
    writeAllThree("a");
    ASSERT_TRUE(certificate.FindCertificateFiles());
    folder.remove("a.crt.pem");
    folder.remove("a.ca.pem");
    writeAllThree("b");
    // "a.key.pem" is still the first key, so the key path does not change.
    folder.remove("b.key.pem");
    // The key path is unchanged, so the replaced files are not looked for.
    EXPECT_TRUE(certificate.FindCertificateFiles());
    // The old paths are kept even though those files have been removed.
    EXPECT_EQ(certificate.certificateFile(), folder.filePath("a.crt.pem"));
    EXPECT_EQ(certificate.rootCertificateFile(), folder.filePath("a.ca.pem"));
}

TEST_F(CertificateFilesTest, ANewKeyForgetsTheTypedPassPhraseButNotThePasswordFile)
{
    writeAllThree("a");
    folder.write("a.key.pass", "x");
    ASSERT_TRUE(certificate.FindCertificateFiles());
    // Without the password file, the pass phrase must come from the prompt.
    folder.remove("a.key.pass");
    certificate.IdSSLIOHSOSSLGetPassword([](auto&, auto&) { return QString("typed"); });
    ASSERT_EQ(certificate.CertificatePassword(), "typed");

    folder.remove("a.key.pem");
    folder.write("b.key.pem", "key");
    ASSERT_TRUE(certificate.FindCertificateFiles());
    EXPECT_EQ(certificate.keyFile(), folder.filePath("b.key.pem"));
    // Finding a different key clears the typed pass phrase, while PasswordFilePath still names
    // "a.key.pass".
    EXPECT_EQ(certificate.CertificatePassword(), QString());
    EXPECT_EQ(certificate.PasswordFilePath(), folder.filePath("a.key.pass"));
}

// Counts the input boxes and answers them from a list.
struct ScriptedPrompt {
    // Answers are handed out in order. at() throws std::out_of_range on a prompt beyond the list,
    // which fails the test.
    std::vector<std::optional<QString>> answers;
    int asked = 0;

    PassPhrasePrompt prompt()
    {
        // The lambda captures this, so the ScriptedPrompt must outlive every call made through it;
        // asked counts across all of them.
        return [this](const QString& caption, const QString& text) {
            EXPECT_EQ(caption, "Password");
            EXPECT_EQ(text, "Password de certificado");
            return answers.at(asked++);
        };
    }
};

TEST_F(CertificateFilesTest, RemembersATypedPassPhraseAndAsksAgainAfterACancel)
{
    writeAllThree();
    ASSERT_TRUE(certificate.FindCertificateFiles());
    // A cancel (nullopt) and an empty answer both return empty and are not kept, so the box
    // appears again. "secreto" is kept, so the fourth call asks nothing, leaving asked at 3.
    ScriptedPrompt user{{std::nullopt, QString(), QString("secreto")}};
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), QString());
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), QString());
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), "secreto");
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), "secreto");
    EXPECT_EQ(user.asked, 3);
    EXPECT_EQ(certificate.CertificatePassword(), "secreto");
}

TEST_F(CertificateFilesTest, ReadsThePasswordFileAtEveryRequestWithoutAsking)
{
    writeAllThree();
    // The trailing "\r\n" does not reach the result.
    folder.write("empresa.key.pass", EncryptPassword("primera").toLatin1() + "\r\n");
    ASSERT_TRUE(certificate.FindCertificateFiles());
    ScriptedPrompt user;
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), "primera");
    // The file is read again at each call, so new contents take effect without a new search.
    // CertificatePassword stays empty because nothing was typed.
    folder.write("empresa.key.pass", EncryptPassword("segunda").toLatin1());
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), "segunda");
    EXPECT_EQ(user.asked, 0);
    EXPECT_EQ(certificate.CertificatePassword(), QString());
}

TEST_F(CertificateFilesTest, AsksWhenThePasswordFileHasGone)
{
    writeAllThree();
    folder.write("empresa.key.pass", EncryptPassword("primera").toLatin1());
    ASSERT_TRUE(certificate.FindCertificateFiles());
    // The password file existed at search time but is gone now, so the prompt is used.
    folder.remove("empresa.key.pass");
    ScriptedPrompt user{{QString("tecleada")}};
    EXPECT_EQ(certificate.IdSSLIOHSOSSLGetPassword(user.prompt()), "tecleada");
}

TEST(ReadUtf8TextFile, KeepsTheByteOrderMarkAndReportsAMissingFile)
{
    TestCertificateFolder folder;
    // A UTF-8 byte-order mark before "añ"; the mark is kept as U+FEFF.
    folder.write("bom.txt", "\xEF\xBB\xBF"
                            "a\xC3\xB1");
    EXPECT_EQ(ReadUtf8TextFile(folder.filePath("bom.txt")), QStringLiteral("\uFEFFañ"));
    // A missing file throws a NifError whose text names the file.
    try {
        ReadUtf8TextFile(folder.filePath("none.key.pass"));
        FAIL() << "no error";
    } catch (const NifError& error) {
        EXPECT_TRUE(error.text().contains("none.key.pass")) << error.what();
    }
}

TEST(FindFirstMatch, IgnoresLetterCaseAndAddsTheSeparatorOnce)
{
    TestCertificateFolder folder;
    folder.write("EMPRESA.KEY.PEM", "k");
    EXPECT_EQ(FindFirstMatch(folder.path(), "*.key.pem"), folder.filePath("EMPRESA.KEY.PEM"));
    // A trailing "/" on the folder gives the same path, with no doubled separator.
    EXPECT_EQ(FindFirstMatch(folder.path() + "/", "*.key.pem"), folder.filePath("EMPRESA.KEY.PEM"));
    EXPECT_EQ(FindFirstMatch(folder.path(), "*.ca.pem"), std::nullopt);
}
} // namespace
