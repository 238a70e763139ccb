/*
 * Runs the setup dialog modally over dbGrid_, filling it from the grid's columns and fields. When
 * the dialog is accepted, the checked entries become the grid's columns in list order.
 */
#include "grid/GridSetup.h"

#include "grid/CDSGrid.h"
#include "grid/dialog_placement.h"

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
