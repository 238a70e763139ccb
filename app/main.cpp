/*
 * Creates the application, runs StartUp on it, shows the one window and runs the event loop.
 */
#include "app/nif_main.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartUp(app);
    TfNIFMain window;
    window.show();
    return app.exec();
}
