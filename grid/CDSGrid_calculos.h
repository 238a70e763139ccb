#pragma once
// TfCDSGridCalculos: the modal dialog a grid opens to show, for each decimal-valued field among
// its columns, the count, sum, mean, largest and smallest value over its selected records (or
// over all of them when none is selected). The figures are computed once, when the dialog is
// built, into its own record set `cdsCalculos`, shown by the grid `cdsgCalculos`.
#include "data/data_source.h"
#include "data/record_set.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class TClientDataSetGrid;
struct FieldCalculation;

class TfCDSGridCalculos : public QDialog {
    Q_OBJECT
public:
    // Computes the figures at once; an error of the owner's record set is shown to the user and
    // leaves the rows added before it.
    explicit TfCDSGridCalculos(TClientDataSetGrid* owner);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void defineResults();
    void buildGrid();
    void buildCloseButton();
    void FormCreate();
    void appendResult(const FieldCalculation& calculation);

    QPointer<TClientDataSetGrid> cdsgOwner;
    RecordSet cdsCalculos;
    DataSource dsCalculos;
    TClientDataSetGrid* cdsgCalculos;
    QPushButton* btCerrar;
};
