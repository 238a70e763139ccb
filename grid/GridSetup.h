#pragma once
// TGridSetupDialog: the column setup dialog a grid opens for one use. Execute shows the window
// (TfrmGridSetup) over the grid's columns and fields; on "&Aceptar" the grid's columns are
// rebuilt from the checked entries, on "&Cancelar", Esc or the close box nothing changes.
#include "grid/grid_setup_form.h"

#include <QObject>
#include <QPointer>

class TClientDataSetGrid;

class TGridSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TGridSetupDialog(QObject* owner = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    TClientDataSetGrid* DBGrid() const { return dbGrid_; }
    void setDBGrid(TClientDataSetGrid* grid) { dbGrid_ = grid; }

    // Runs the window modally; true when the user confirmed. False at once, with nothing shown,
    // for a grid without a record set.
    bool Execute();

private:
    QString caption_ = QStringLiteral("Preferencias de Rejilla");
    QPointer<TClientDataSetGrid> dbGrid_;
};
