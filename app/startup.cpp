#include "app/startup.h"

#include "app/app_texts.h"

#include <QApplication>

void StartUp(QApplication& app)
{
    Q_INIT_RESOURCE(resources);
    app.setApplicationName(kApplicationTitle);
}
