/*
 * Shows a dialog of per-field figures for the owning grid: an in-memory record set with seven
 * result fields is defined and opened, a child grid is bound to it through a data source, and on
 * construction the owner's decimal columns are walked once and one result record is appended per
 * field. The grid and the close button keep their designed distances to the edges as the dialog is
 * resized.
 */
#include "grid/CDSGrid.h"
#include "grid/CDSGrid_calculos.h"
#include "grid/dialog_font.h"
#include "grid/dialog_placement.h"
#include "grid/grid_calculations.h"
#include "grid/grid_model.h"
#include "platform/ui/handler_guard.h"
#include "platform/windows1252.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {
// The designed client size, from which the gaps to the right and bottom edges are measured.
constexpr QSize kClientSize(711, 399);
// The grid keeps its distance to all four edges, the button to the right and bottom ones.
constexpr QRect kGridGeometry(8, 10, 687, 315);
constexpr QRect kCloseButtonGeometry(620, 331, 75, 25);
// Size of the two text result fields.
constexpr int kNameSize = 100;

QFont boldDialogFont()
{
    QFont font = gridDialogFont();
    font.setBold(true);
    return font;
}

FieldDef textField(const char* name, const char* title)
{
    FieldDef def;
    def.name = QLatin1String(name);
    def.dataType = FieldDataType::String;
    def.size = kNameSize;
    def.displayLabel = QString::fromUtf8(title);
    return def;
}

FieldDef numberField(const char* name, FieldDataType type, const char* title)
{
    FieldDef def;
    def.name = QLatin1String(name);
    def.dataType = type;
    def.displayLabel = QString::fromUtf8(title);
    return def;
}

// The two name columns stand out from the figures.
GridColumn nameColumn(const char* fieldName, int width)
{
    GridColumn column;
    column.fieldName = QLatin1String(fieldName);
    column.width = width;
    column.color = QColor(240, 240, 240);
    column.font = boldDialogFont();
    column.textColor = QColor(0, 98, 196);
    column.titleFont = boldDialogFont();
    return column;
}

GridColumn figureColumn(const char* fieldName, int width)
{
    GridColumn column;
    column.fieldName = QLatin1String(fieldName);
    column.width = width;
    return column;
}

// The fields the owner's columns show that the calculations take, in column order.
std::vector<const RecordField*> calculatedFieldsOf(const TClientDataSetGrid& grid)
{
    std::vector<const RecordField*> fields;
    // Columns without a field, or whose field the calculations do not take, are skipped.
    for (int column = 0; column < grid.gridModel()->columnCount(); ++column) {
        const RecordField* field = grid.columnField(column);
        if (field && takesPartInCalculations(*field))
            fields.push_back(field);
    }
    return fields;
}

// The results table keeps names as 8-bit text.
QString asAnsiText(const QString& text)
{
    // Only what survives the conversion to Windows-1252 and back is stored.
    return fromWindows1252(toWindows1252(text));
}

// The rectangle that keeps the designed distances to the anchored edges of the resized client.
QRect anchoredGeometry(const QRect& designed, const QSize& client, bool followsLeftAndTop)
{
    // Grid: right 694 and bottom 324 give gaps of 17 and 75, so in an 811 by 499 client it spans
    // (8,10) to (794,424). Button: gaps of 17 and 44, so it moves to (720,431) and stays 75 by 25.
    const int rightGap = kClientSize.width() - designed.right();
    const int bottomGap = kClientSize.height() - designed.bottom();
    const QPoint bottomRight(client.width() - rightGap, client.height() - bottomGap);
    if (followsLeftAndTop)
        return QRect(designed.topLeft(), bottomRight);
    return QRect(bottomRight - QPoint(designed.width() - 1, designed.height() - 1),
                 designed.size());
}
} // namespace

TfCDSGridCalculos::TfCDSGridCalculos(TClientDataSetGrid* owner)
    : QDialog(owner), cdsgOwner(owner), cdsgCalculos(new TClientDataSetGrid(this)),
      btCerrar(new QPushButton(QStringLiteral("&Cerrar"), this))
{
    setObjectName(QStringLiteral("fCDSGridCalculos"));
    setWindowTitle(QStringLiteral("Cálculos"));
    setFont(gridDialogFont());
    // The results are defined before the grid is built, since the grid binds to their data source.
    defineResults();
    buildGrid();
    buildCloseButton();
    // Sized before centring, so the centring uses the final frame.
    resize(kClientSize);
    // Without an owner the dialog centres on its own screen.
    centreOnScreen(*this, owner ? static_cast<const QWidget&>(*owner) : *this);
    // The results are filled last, once the grid is bound and the window placed.
    runGuarded([this] { FormCreate(); });
}

void TfCDSGridCalculos::defineResults()
{
    cdsCalculos.setFieldDefs({
        textField("NOMBRE", "Nombre campo"),
        textField("ETIQUETA", "Etiqueta campo"),
        numberField("CANTIDAD", FieldDataType::Integer, "Cantidad"),
        numberField("SUMA", FieldDataType::Float, "Suma"),
        numberField("MEDIA", FieldDataType::Float, "Media"),
        numberField("MAXIMO", FieldDataType::Float, "Máximo"),
        numberField("MINIMO", FieldDataType::Float, "Mínimo"),
    });
    cdsCalculos.open();
    dsCalculos.setDataSet(&cdsCalculos);
}

void TfCDSGridCalculos::buildGrid()
{
    cdsgCalculos->setObjectName(QStringLiteral("cdsgCalculos"));
    cdsgCalculos->setArrowShade(kSkyBlue);
    cdsgCalculos->setArrowHighlight(kSkyBlue);
    // The label column comes first on screen, though NOMBRE is defined first.
    cdsgCalculos->Columns().setAll({
        nameColumn("ETIQUETA", 125),
        nameColumn("NOMBRE", 200),
        figureColumn("CANTIDAD", 50),
        figureColumn("SUMA", 70),
        figureColumn("MEDIA", 70),
        figureColumn("MAXIMO", 70),
        figureColumn("MINIMO", 70),
    });
    cdsgCalculos->setDataSource(&dsCalculos);
    cdsgCalculos->setGeometry(kGridGeometry);
}

void TfCDSGridCalculos::buildCloseButton()
{
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setGeometry(kCloseButtonGeometry);
    // Enter and Esc close the dialog as well as a click does.
    btCerrar->setDefault(true);
    // Close rejects, so the dialog's result reads as cancelled.
    connect(btCerrar, &QPushButton::clicked, this, &QDialog::reject);
    btCerrar->setFocus();
}

void TfCDSGridCalculos::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The grid keeps its top-left corner and grows with the client; the button keeps its size and
    // follows the bottom-right corner.
    cdsgCalculos->setGeometry(anchoredGeometry(kGridGeometry, event->size(), true));
    btCerrar->setGeometry(anchoredGeometry(kCloseButtonGeometry, event->size(), false));
}

void TfCDSGridCalculos::FormCreate()
{
    // Without an owner, a record set, or an open one, the dialog stays empty.
    if (!cdsgOwner || !cdsgOwner->recordSet() || !cdsgOwner->recordSet()->active())
        return;
    const std::vector<const RecordField*> fields = calculatedFieldsOf(*cdsgOwner);
    const std::vector<FieldCalculation> calculations =
        calculateFields(*cdsgOwner->recordSet(), fields, cdsgOwner->selectedRecords());
    // Notifications are held while the result rows are appended.
    NotificationSuspension quiet(cdsCalculos);
    for (const FieldCalculation& calculation : calculations)
        appendResult(calculation);
}

void TfCDSGridCalculos::appendResult(const FieldCalculation& calculation)
{
    cdsCalculos.append();
    cdsCalculos.fieldByName(QStringLiteral("NOMBRE")).setValue(asAnsiText(calculation.fieldName));
    cdsCalculos.fieldByName(QStringLiteral("ETIQUETA"))
        .setValue(asAnsiText(calculation.displayLabel));
    cdsCalculos.fieldByName(QStringLiteral("CANTIDAD")).setValue(calculation.count);
    cdsCalculos.fieldByName(QStringLiteral("SUMA")).setValue(calculation.sum);
    // A field with no records walked leaves MEDIA empty while its other figures read 0.
    if (const auto mean = roundedMean(calculation.sum, calculation.count))
        cdsCalculos.fieldByName(QStringLiteral("MEDIA")).setValue(*mean);
    cdsCalculos.fieldByName(QStringLiteral("MAXIMO")).setValue(calculation.maximum);
    cdsCalculos.fieldByName(QStringLiteral("MINIMO")).setValue(calculation.minimum);
    // Each result is stored before the next is appended.
    cdsCalculos.post();
}
