#include "online/certificate_files.h"

#include "online/password_file.h"
#include "platform/nif_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString defaultCertificateFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Certificados");
}

std::optional<QString> FindFirstMatch(const QString& folder, const QString& pattern)
{
    // Unsorted keeps the order in which the file system lists the folder.
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    if (names.isEmpty())
        return std::nullopt;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return prefix + names.first();
}

QString ReadUtf8TextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NifError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw NifError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    // The files' format keeps a byte-order mark as part of the text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

ClientCertificate::ClientCertificate(QString folder) : folder_(std::move(folder)) {}

bool ClientCertificate::FindCertificateFiles()
{
    if (!QFileInfo(folder_).isDir())
        return false;
    const std::optional<QString> key = FindFirstMatch(folder_, QStringLiteral("*.key.pem"));
    if (!key)
        return false;
    // Only a search that found all three files is remembered, so a folder found incomplete is
    // searched again at the next check rather than failing until the program restarts.
    if (*key == keyFile_)
        return true;
    const std::optional<QString> certificate = FindFirstMatch(folder_, QStringLiteral("*.crt.pem"));
    if (!certificate)
        return false;
    const std::optional<QString> root = FindFirstMatch(folder_, QStringLiteral("*.ca.pem"));
    if (!root)
        return false;

    // A different key may have a different pass phrase.
    certificatePassword_.clear();
    keyFile_ = *key;
    certificateFile_ = *certificate;
    rootCertificateFile_ = *root;
    if (const std::optional<QString> password =
            FindFirstMatch(folder_, QStringLiteral("*.key.pass")))
        passwordFilePath_ = *password;
    return true;
}

QString ClientCertificate::IdSSLIOHSOSSLGetPassword(const PassPhrasePrompt& ask)
{
    if (!certificatePassword_.isEmpty())
        return certificatePassword_;
    if (!passwordFilePath_.isEmpty() && QFileInfo(passwordFilePath_).isFile())
        return DecryptPassword(ReadUtf8TextFile(passwordFilePath_));
    const QString answer = ask(kPassPhraseCaption, kPassPhrasePrompt).value_or(QString());
    if (!answer.isEmpty())
        certificatePassword_ = answer;
    return answer;
}
