// Starts like the program, says "painted" on its standard output at the main window's first paint
// and quits, so that a benchmark can time a whole start. "plain N" shows a plain window of N labels
// and edits instead, for comparison.
#include "app/nif_main.h"
#include "app/startup.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <memory>

namespace {
class QuitAtFirstPaint : public QObject {
    bool painted_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

std::unique_ptr<QWidget> plainWindow(int widgets)
{
    auto window = std::make_unique<QWidget>();
    window->resize(781, 532);
    auto* grid = new QGridLayout(window.get());
    for (int i = 0; i < widgets; ++i) {
        QWidget* w =
            i % 2 ? static_cast<QWidget*>(new QLineEdit) : new QLabel(QStringLiteral("Etiqueta"));
        grid->addWidget(w, i / 8, i % 8);
    }
    return window;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    std::unique_ptr<QWidget> window;
    if (arguments.value(1) == QLatin1String("plain")) {
        window = plainWindow(arguments.value(2).toInt());
    } else {
        StartUp(app);
        window = std::make_unique<TfNIFMain>();
    }
    QuitAtFirstPaint quitter;
    window->installEventFilter(&quitter);
    window->show();
    return app.exec();
}
