/*
 * Creates a Certificados subfolder inside a QTemporaryDir, so files written or removed there go
 * away with the object. root_ is declared before path_, so it exists when path_ is built from it.
 */
#include "certificate_test_folder.h"

#include "certificate_test_pki.h"

#include <QDir>
#include <QFile>

TestCertificateFolder::TestCertificateFolder()
    : path_(root_.filePath(QStringLiteral("Certificados")))
{
    QDir().mkpath(path_);
}

void TestCertificateFolder::write(const QString& fileName, const QByteArray& bytes) const
{
    writeTestFile(filePath(fileName), bytes);
}

void TestCertificateFolder::remove(const QString& fileName) const
{
    QFile::remove(filePath(fileName));
}
