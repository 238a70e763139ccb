// The desktop's own boxes, as a user meets them when no stand-in is installed.
#include "platform/ui/ui_effects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    QString text;
};

// Shows the box through the effects in force and answers it (OK unless told) once it is up.
SeenBox answerBoxShownBy(const std::function<void()>& show,
                         QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    SeenBox seen;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answerer.stop();
        seen = {box->icon(), box->standardButtons(), box->windowTitle(), box->text()};
        box->button(answer)->click();
    });
    answerer.start(10);
    show();
    return seen;
}

TEST(DesktopMessageBox, IsPlainWithAnOkButtonTitledWithTheApplication)
{
    QCoreApplication::setApplicationName("Moravel NIF");
    const SeenBox seen =
        answerBoxShownBy([] { uiEffects().showMessage("Error al mostrar: \"http://x\""); });
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.title, "Moravel NIF");
    EXPECT_EQ(seen.text, "Error al mostrar: \"http://x\"");
}

TEST(DesktopMessageBox, WarningsAndErrorsKeepTheirIcons)
{
    EXPECT_EQ(answerBoxShownBy([] { uiEffects().showWarning("Cuidado!!"); }).icon,
              QMessageBox::Warning);
    EXPECT_EQ(answerBoxShownBy([] { uiEffects().showError("Moravel NIF", "Fallo."); }).icon,
              QMessageBox::Critical);
}
TEST(DesktopMessageBox, AQuestionOffersOkAndCancelAndTellsWhichWasChosen)
{
    for (const auto answer : {QMessageBox::Ok, QMessageBox::Cancel}) {
        bool confirmed = false;
        const SeenBox seen = answerBoxShownBy(
            [&] { confirmed = uiEffects().confirm("¿Borrar el registro?"); }, answer);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(seen.text, "¿Borrar el registro?");
        EXPECT_EQ(confirmed, answer == QMessageBox::Ok);
    }
}
} // namespace
