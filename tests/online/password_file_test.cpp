#include "online/password_file.h"

#include <gtest/gtest.h>

namespace {
// Made with the OpenSSL command line, independently of the program:
//   key = first 32 bytes of SHA-512("w7Rq!cN4+uZe"), iv = AES-256-ECB(key, 16 zero bytes),
//   printf 'Contraseña€1' | iconv -t cp1252 | openssl enc -aes-256-cfb8 -K key -iv iv -base64
const QString known_file_text = QStringLiteral("EwiovNbE6BaXCRx9");
const QString known_pass_phrase = QStringLiteral("Contraseña€1");
const QString padded_file_text = QStringLiteral("I3uhaqJ2qw=="); // "secreto", 7 bytes

TEST(PasswordFile, DecryptsWhatTheOpenSslCommandLineEncrypted)
{
    EXPECT_EQ(DecryptPassword(known_file_text), known_pass_phrase);
    EXPECT_EQ(DecryptPassword(padded_file_text), QStringLiteral("secreto"));
}

TEST(PasswordFile, EncryptsAsTheOpenSslCommandLineDoes)
{
    EXPECT_EQ(EncryptPassword(known_pass_phrase), known_file_text);
    EXPECT_EQ(EncryptPassword(QStringLiteral("secreto")), padded_file_text);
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
    testing::Values(LenientCase{"CrLf", known_file_text + "\r\n", known_pass_phrase},
                    LenientCase{"Lf", known_file_text + "\n", known_pass_phrase},
                    LenientCase{"ThreeExtra", known_file_text + "QUJ", known_pass_phrase},
                    LenientCase{"PaddedCrLf", padded_file_text + "\r\n", "secreto"},
                    LenientCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<LenientCase>& row) { return row.param.name; });

TEST(PasswordFile, AByteOrderMarkIsNotSkipped)
{
    // The mark, not a Base64 character, is read as the text's first one and counts for nothing:
    // every group of four then starts one character early.
    const QString marked = QChar(0xFEFF) + known_file_text;
    EXPECT_EQ(DecryptPassword(marked), DecryptPassword(u'A' + known_file_text));
    EXPECT_NE(DecryptPassword(marked), known_pass_phrase);
    EXPECT_EQ(DecryptPassword(QChar(0xFEFF) + padded_file_text).size(), 8)
        << "13 characters make three whole groups, the last ending in one '='";
}
} // namespace
