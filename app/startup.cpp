#include "app/startup.h"

#include "app/app_texts.h"
#include "online/check_vat_service.h"
#include "validation/big_integers.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace {
// Wine's metric-compatible Tahoma and MS Sans Serif live outside the desktop's font path; where
// they are missing, the desktop's sans and mono stand in for the fonts the window is drawn with.
void loadFonts()
{
    const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
        QFontDatabase::addApplicationFont(wineFonts + QLatin1String(file));
    const QStringList sansStandIns = {QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Liberation Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansStandIns);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansStandIns);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
}
} // namespace

void StartUp(QApplication& app)
{
    Q_INIT_RESOURCE(resources);
    RegisterCheckVatService();
    InitBigIntegers();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &FinalizeBigIntegers);
    loadFonts();
    app.setApplicationName(kApplicationTitle);
}
