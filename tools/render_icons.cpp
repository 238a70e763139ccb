// Renders each SVG drawing of a folder to the PNG pictures the program loads: NAME.png at the
// drawing's own size and NAME@2x.png at twice that size, into the output folder. PNG is what ships,
// because it loads far faster than SVG at start.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

namespace {
bool render(const QString& source, const QString& target, int scale)
{
    QImageReader reader(source, "svg");
    reader.setScaledSize(reader.size() * scale);
    const QImage image = reader.read();
    if (image.isNull() || !image.convertToFormat(QImage::Format_ARGB32).save(target, "png")) {
        std::fprintf(stderr, "Cannot render %s to %s: %s\n", qPrintable(source), qPrintable(target),
                     qPrintable(reader.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(target));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SVG-FOLDER PNG-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir targets(QString::fromLocal8Bit(argv[2]));
    bool rendered = true;
    for (const QFileInfo& svg : sources.entryInfoList({QStringLiteral("*.svg")}, QDir::Files)) {
        const QString name = svg.completeBaseName();
        rendered &= render(svg.filePath(), targets.filePath(name + ".png"), 1);
        rendered &= render(svg.filePath(), targets.filePath(name + "@2x.png"), 2);
    }
    return rendered ? 0 : 1;
}
