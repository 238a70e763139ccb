/*
 * Turns password-file text into a pass phrase and back. Base64 is decoded by hand, group by group,
 * then run through AES-256 in CFB8 mode. The key is the first 32 bytes of the SHA-512 of the
 * built-in phrase in Windows-1252, and the IV is that key's AES-256-ECB encryption of one zero
 * block. Each cfb8 call rebuilds this material on the stack and wipes it on return, and the
 * plaintext buffers are cleansed once converted.
 */
#include "online/password_file.h"

#include "platform/windows1252.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace {
constexpr char kBuiltInPassPhrase[] = "w7Rq!cN4+uZe";
// 32 bytes is the AES-256 key length; 16 is the AES block size, which is also the IV length.
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

// Key and initial vector, wiped when they go out of scope so that no copy of the key stays in
// memory after a password file has been read or written.
struct CipherMaterial {
    std::array<unsigned char, kKeySize> key{};
    std::array<unsigned char, kBlockSize> iv{};

    // Defined after runCipher, which it needs in order to derive the IV.
    CipherMaterial();
    ~CipherMaterial()
    {
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(iv.data(), iv.size());
    }
    // With copying deleted, the only copy of the key is the one the destructor cleanses.
    CipherMaterial(const CipherMaterial&) = delete;
    CipherMaterial& operator=(const CipherMaterial&) = delete;
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A null from allocation becomes std::bad_alloc; the unique_ptr frees the context on every exit,
// the throw in runCipher included.
CipherContext newCipherContext()
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::bad_alloc();
    return context;
}

// Runs bytes through one cipher of the OpenSSL EVP family; the context's key schedule is wiped by
// EVP_CIPHER_CTX_free.
QByteArray runCipher(const EVP_CIPHER* cipher, bool encrypt, const unsigned char* key,
                     const unsigned char* iv, const QByteArray& input)
{
    CipherContext context = newCipherContext();
    // One spare block leaves room for whatever EVP_CipherUpdate and EVP_CipherFinal_ex write; the
    // result is then trimmed to the bytes actually produced.
    QByteArray output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    // Padding is off: the ECB input is exactly one block and CFB8 works byte by byte, so output
    // length equals input length (16 in, 16 out; a 7-byte phrase gives 7 bytes). A failing step
    // skips the steps after it.
    const bool ok =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) == 1;
    if (!ok)
        throw std::runtime_error("AES cipher failed");
    output.truncate(written + finalWritten);
    return output;
}

CipherMaterial::CipherMaterial()
{
    const QByteArray phrase = toWindows1252(QString::fromLatin1(kBuiltInPassPhrase));
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
    SHA512(reinterpret_cast<const unsigned char*>(phrase.constData()),
           static_cast<size_t>(phrase.size()), digest.data());
    // Only 32 of the 64 digest bytes form the key; the whole digest is wiped straight after.
    std::copy_n(digest.begin(), kKeySize, key.begin());
    OPENSSL_cleanse(digest.data(), digest.size());

    QByteArray zeroBlock(kBlockSize, '\0');
    // Encrypting a zero block with no IV makes the IV depend on the key alone, so every file
    // shares the same IV.
    QByteArray encrypted = runCipher(EVP_aes_256_ecb(), true, key.data(), nullptr, zeroBlock);
    std::copy_n(encrypted.constData(), kBlockSize, iv.begin());
    OPENSSL_cleanse(encrypted.data(), static_cast<size_t>(encrypted.size()));
}

QByteArray cfb8(bool encrypt, const QByteArray& input)
{
    const CipherMaterial material;
    return runCipher(EVP_aes_256_cfb8(), encrypt, material.key.data(), material.iv.data(), input);
}

// Characters outside the alphabet count as zero, as the files' original reader did.
int base64Value(char c)
{
    // A–Z give 0–25, a–z give 26–51, digits give 52–61. For example 'b' gives 27, and '=' falls
    // through to 0.
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

// Four characters make 24 bits; one to three trailing characters are dropped. Example "QUI=":
// 16<<18 | 20<<12 | 8<<6 | 0 = 0x414200, which emits 0x41 and 0x42 and stops at the '=' in fourth
// place.
QByteArray decodeBase64Groups(const QByteArray& text)
{
    QByteArray bytes;
    for (qsizetype group = 0; group + 4 <= text.size(); group += 4) {
        const char* c = text.constData() + group;
        const quint32 bits = (base64Value(c[0]) << 18) | (base64Value(c[1]) << 12) |
                             (base64Value(c[2]) << 6) | base64Value(c[3]);
        bytes.append(static_cast<char>(bits >> 16));
        // A '=' in third place ends the group after one byte, and in fourth place after two; a '='
        // anywhere else counts as zero.
        if (c[2] == '=')
            continue;
        bytes.append(static_cast<char>((bits >> 8) & 0xFF));
        if (c[3] == '=')
            continue;
        bytes.append(static_cast<char>(bits & 0xFF));
    }
    return bytes;
}
} // namespace

QString DecryptPassword(const QString& fileText)
{
    // Windows-1252 text, then Base64 groups, then CFB8 decryption, then back to a QString; the
    // decrypted bytes are wiped after that conversion.
    QByteArray plain = cfb8(false, decodeBase64Groups(toWindows1252(fileText)));
    const QString passPhrase = fromWindows1252(plain);
    OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
    return passPhrase;
}

QString EncryptPassword(const QString& passPhrase)
{
    QByteArray plain = toWindows1252(passPhrase);
    const QByteArray cipherText = cfb8(true, plain);
    OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
    // toBase64 writes padded Base64 whose length is a multiple of four, so decodeBase64Groups
    // reads it back whole.
    return QString::fromLatin1(cipherText.toBase64());
}
