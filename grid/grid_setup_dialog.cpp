#include "grid/GridSetup.h"

#include "grid/CDSGrid.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The window opens in the middle of the screen the grid is on.
void centreOnScreen(QWidget& window, const QWidget& over)
{
    const QScreen* screen = over.screen() ? over.screen() : QGuiApplication::primaryScreen();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
} // namespace

TGridSetupDialog::TGridSetupDialog(QObject* owner) : QObject(owner) {}

bool TGridSetupDialog::Execute()
{
    if (!dbGrid_ || !dbGrid_->recordSet())
        return false;
    TfrmGridSetup form(dbGrid_->window());
    form.setWindowTitle(caption_);
    form.loadList(setupListOfGrid(*dbGrid_, form.digitWidth()));
    centreOnScreen(form, *dbGrid_);
    if (form.exec() != QDialog::Accepted)
        return false;
    if (dbGrid_)
        applySetupList(*dbGrid_, form.checkedItems(), form.digitWidth());
    return true;
}
