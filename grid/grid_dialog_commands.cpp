// The grid's commands that open its dialogs.
#include "grid/CDSBuscar.h"
#include "grid/CDSGrid.h"
#include "grid/CDSGrid_calculos.h"
#include "grid/GridSetup.h"
#include "grid/dialog_placement.h"

void TClientDataSetGrid::BuscarEnCampoSel()
{
    RecordField* field = selectedField();
    // With no selected field there is nothing to search in.
    if (!field)
        return;
    // CreateBuscar may answer no dialog, and then nothing opens; otherwise the dialog is centred
    // against the grid and run modally.
    if (auto dialog = TfCDSBuscar::CreateBuscar(this, *field)) {
        centreOnScreen(*dialog, *this);
        dialog->exec();
    }
}

void TClientDataSetGrid::Calculos()
{
    TfCDSGridCalculos dialog(this);
    dialog.exec();
}

void TClientDataSetGrid::Preferencias()
{
    TGridSetupDialog dialog(this);
    // The dialog must be given its grid before Execute runs it.
    dialog.setDBGrid(this);
    dialog.Execute();
}
