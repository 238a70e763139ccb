// The grid's commands that open its dialogs.
#include "grid/CDSGrid.h"
#include "grid/CDSGrid_calculos.h"
#include "grid/GridSetup.h"

void TClientDataSetGrid::BuscarEnCampoSel() {}

void TClientDataSetGrid::Calculos()
{
    TfCDSGridCalculos dialog(this);
    dialog.exec();
}

void TClientDataSetGrid::Preferencias()
{
    TGridSetupDialog dialog(this);
    dialog.setDBGrid(this);
    dialog.Execute();
}
