#pragma once
// A "Certificados" folder in a temporary directory, removed with the object.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestCertificateFolder {
public:
    TestCertificateFolder();

    QString path() const { return path_; }
    QString filePath(const QString& fileName) const { return path_ + u'/' + fileName; }
    void write(const QString& fileName, const QByteArray& bytes) const;
    void remove(const QString& fileName) const;

private:
    QTemporaryDir root_;
    QString path_;
};
