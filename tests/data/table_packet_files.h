#pragma once
// The packets of the two reference tables as they are committed beside the program's resources,
// read straight from the source tree.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline QString storedPacketPath(const QString& fileName)
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../../app/resources/") + fileName;
}

inline QByteArray storedPacket(const QString& fileName)
{
    QFile file(storedPacketPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline const QString letterPacketFile = QStringLiteral("cdsLetraNIFPerJur.packet");
inline const QString memberStatePacketFile = QStringLiteral("cdsDatos.packet");
