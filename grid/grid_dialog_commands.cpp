// The grid's commands that open its dialogs.
#include "grid/CDSGrid.h"

void TClientDataSetGrid::BuscarEnCampoSel() {}

void TClientDataSetGrid::Calculos() {}

void TClientDataSetGrid::Preferencias() {}
