#pragma once
// The client certificate of the census check: the PEM files found in the certificate folder, as
// the TLS set-up loads them, and the key's pass phrase as remembered for the run.
#include <QString>
#include <functional>
#include <optional>

// "Certificados" in the folder of the program's executable.
QString defaultCertificateFolder();

// The folder joined with the first entry that the listing yields for the wild-card pattern
// (letter case ignored, any attributes); nullopt when nothing matches.
std::optional<QString> FindFirstMatch(const QString& folder, const QString& pattern);

// The whole file decoded as UTF-8 (a byte-order mark stays in the text). Raises NifError with the
// file system's message when the file cannot be read.
QString ReadUtf8TextFile(const QString& path);

// Asks the user for the key's pass phrase in an input box with this caption and prompt, masking
// what is typed; nullopt when the box was cancelled. The window supplies it.
using PassPhrasePrompt =
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)>;

inline const QString kPassPhraseCaption = QStringLiteral("Password");
inline const QString kPassPhrasePrompt = QStringLiteral("Password de certificado");

class ClientCertificate {
public:
    explicit ClientCertificate(QString folder = defaultCertificateFolder());

    // Looks for the key, certificate, CA and optional password files; true when the three PEM
    // files were found. Once they were, nothing else is looked up again while the key file's path
    // stays the same; a search that missed one of them is made again in full.
    bool FindCertificateFiles();

    // The pass phrase for an encrypted key: the one typed earlier, else the password file's
    // (decrypted at every call), else the user's answer to ask, remembered when not empty.
    QString IdSSLIOHSOSSLGetPassword(const PassPhrasePrompt& ask);

    const QString& keyFile() const { return keyFile_; }
    const QString& certificateFile() const { return certificateFile_; }
    const QString& rootCertificateFile() const { return rootCertificateFile_; }
    const QString& CertificatePassword() const { return certificatePassword_; }
    const QString& PasswordFilePath() const { return passwordFilePath_; }

private:
    QString folder_;
    QString keyFile_;
    QString certificateFile_;
    QString rootCertificateFile_;
    QString certificatePassword_;
    QString passwordFilePath_;
};
