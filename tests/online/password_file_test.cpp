#include "online/password_file.h"

#include <gtest/gtest.h>

namespace {
// Made with the OpenSSL command line, independently of the program:
//   key = first 32 bytes of SHA-512("w7Rq!cN4+uZe"), iv = AES-256-ECB(key, 16 zero bytes),
//   printf 'Contraseña€1' | iconv -t cp1252 | openssl enc -aes-256-cfb8 -K key -iv iv -base64
const QString kKnownFileText = QStringLiteral("EwiovNbE6BaXCRx9");
const QString kKnownPassPhrase = QStringLiteral("Contraseña€1");
const QString kPaddedFileText = QStringLiteral("I3uhaqJ2qw=="); // "secreto", 7 bytes

TEST(PasswordFile, DecryptsWhatTheOpenSslCommandLineEncrypted)
{
    EXPECT_EQ(DecryptPassword(kKnownFileText), kKnownPassPhrase);
    EXPECT_EQ(DecryptPassword(kPaddedFileText), QStringLiteral("secreto"));
}

TEST(PasswordFile, EncryptsAsTheOpenSslCommandLineDoes)
{
    EXPECT_EQ(EncryptPassword(kKnownPassPhrase), kKnownFileText);
    EXPECT_EQ(EncryptPassword(QStringLiteral("secreto")), kPaddedFileText);
}

TEST(PasswordFile, RoundTripsEveryLengthAroundTheBlockSize)
{
    for (int length = 0; length <= 33; ++length) {
        const QString phrase = QString(length, u'ñ') + QString::number(length);
        EXPECT_EQ(DecryptPassword(EncryptPassword(phrase)), phrase) << length;
    }
}

struct LenientCase {
    const char* name;
    QString fileText;
    QString passPhrase;
};

class PasswordFileBase64 : public testing::TestWithParam<LenientCase> {};

TEST_P(PasswordFileBase64, IgnoresWhatIsLeftAfterTheLastWholeGroup)
{
    EXPECT_EQ(DecryptPassword(GetParam().fileText), GetParam().passPhrase);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasswordFileBase64,
    testing::Values(LenientCase{"CrLf", kKnownFileText + "\r\n", kKnownPassPhrase},
                    LenientCase{"Lf", kKnownFileText + "\n", kKnownPassPhrase},
                    LenientCase{"ThreeExtra", kKnownFileText + "QUJ", kKnownPassPhrase},
                    LenientCase{"PaddedCrLf", kPaddedFileText + "\r\n", "secreto"},
                    LenientCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<LenientCase>& row) { return row.param.name; });

TEST(PasswordFile, AByteOrderMarkIsNotSkipped)
{
    // The mark, not a Base64 character, is read as the text's first one and counts for nothing:
    // every group of four then starts one character early.
    const QString marked = QChar(0xFEFF) + kKnownFileText;
    EXPECT_EQ(DecryptPassword(marked), DecryptPassword(u'A' + kKnownFileText));
    EXPECT_NE(DecryptPassword(marked), kKnownPassPhrase);
    EXPECT_EQ(DecryptPassword(QChar(0xFEFF) + kPaddedFileText).size(), 8)
        << "13 characters make three whole groups, the last ending in one '='";
}
} // namespace
