// The grid's exchange of records with the clipboard.
#include "grid/CDSGrid.h"

void TClientDataSetGrid::CopyGridToClipBoard() {}
void TClientDataSetGrid::CopyGridSelToClipBoard() {}
void TClientDataSetGrid::CopyDataSetToClipBoard() {}
void TClientDataSetGrid::CopyDataSetSelToClipBoard() {}
void TClientDataSetGrid::CopiarNombresCampos() {}
void TClientDataSetGrid::CopiarLineaDuplicar() {}
void TClientDataSetGrid::CopiarLineasSelDuplicar() {}
void TClientDataSetGrid::CopiarLineasDuplicar() {}
void TClientDataSetGrid::CopiarLineaNameDuplicar() {}
void TClientDataSetGrid::CopiarLineasSelNameDuplicar() {}
void TClientDataSetGrid::CopiarLineasNameDuplicar() {}
void TClientDataSetGrid::PegarLineasDuplicar() {}
void TClientDataSetGrid::PegarLineasPorNombreCampo() {}
