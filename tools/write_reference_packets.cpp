// Writes the two reference tables' packets from their contents into the given folder (the
// program's resource folder), so that a change to the contents reaches the program.
#include "app/reference_table_contents.h"
#include "data/table_packet_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {
bool writePacket(const QDir& folder, const ReferenceTable& table, const TablePacket& contents)
{
    const QString path = folder.filePath(QFileInfo(table.packetResource).fileName());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeTablePacket(contents)) < 0) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written =
        writePacket(folder, memberStateTable(), memberStatePacketContents()) &
        writePacket(folder, legalEntityLetterTable(), legalEntityLetterPacketContents());
    return written ? 0 : 1;
}
