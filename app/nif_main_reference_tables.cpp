// The two reference tables of the window: opening them, the member-state filter strip, and the
// member-state table feeding the country code of the check page.
#include "app/member_state_filter.h"
#include "app/nif_main.h"
#include "app/reference_tables.h"
#include "app/widget_style.h"
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/named_colors.h"

#include <QApplication>
#include <QLineEdit>

namespace {
const QColor kUnknownCountry(255, 0, 255);

// The reference tables' data sources do not start editing when the user types into a grid.
DataSource* makeDataSource(const char* name, RecordSet& recordSet, QObject* owner)
{
    auto* source = new DataSource(owner);
    source->setObjectName(QString::fromLatin1(name));
    source->setAutoEdit(false);
    source->setDataSet(&recordSet);
    return source;
}

// The look both reference grids share: titles, indicator, lines, resizable columns, Tahoma 8 pt
// titles and sky-blue arrows; editing is on, but the read-only tables take no change.
TClientDataSetGrid* makeReferenceGrid(const char* name, DataSource* source)
{
    auto* grid = new TClientDataSetGrid;
    grid->setObjectName(QString::fromLatin1(name));
    using G = TClientDataSetGrid;
    grid->setOptions(G::Options(G::dgEditing | G::dgTitles | G::dgIndicator | G::dgColumnResize |
                                G::dgColLines | G::dgRowLines | G::dgConfirmDelete |
                                G::dgCancelOnExit));
    grid->setArrowShade(kSkyBlue);
    grid->setArrowHighlight(kSkyBlue);
    grid->setDataSource(source);
    return grid;
}

QFont titleFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}
} // namespace

void TfNIFMain::createReferenceTables()
{
    cdsDatos = std::make_unique<RecordSet>();
    dsDatos = makeDataSource("dsDatos", *cdsDatos, this);
    cdsLetraNIFPerJur = std::make_unique<RecordSet>();
    dsLetraNIFPerJur = makeDataSource("dsLetraNIFPerJur", *cdsLetraNIFPerJur, this);
}

void TfNIFMain::openReferenceTables()
{
    openReferenceTable(*cdsDatos, memberStateTable());
    openReferenceTable(*cdsLetraNIFPerJur, legalEntityLetterTable());
}

TClientDataSetGrid* TfNIFMain::buildMemberStatesGrid()
{
    cdsgDatos = makeReferenceGrid("cdsgDatos", dsDatos);
    cdsgDatos->addColumn(QStringLiteral("ID_PAIS_UE"), std::nullopt, std::nullopt, titleFont());
    cdsgDatos->addColumn(QStringLiteral("ID_PAIS_CODE2"), 55, colors::kLightCyan, titleFont());
    cdsgDatos->addColumn(QStringLiteral("NOMBRE_PAIS_ES"), 235, colors::kLightGrey, titleFont());
    cdsgDatos->addColumn(QStringLiteral("AYUDA_CIF"), 253, std::nullopt, titleFont());
    return cdsgDatos;
}

TClientDataSetGrid* TfNIFMain::buildEntityLettersGrid()
{
    cdsgLetraNIFPerJur = makeReferenceGrid("cdsgLetraNIFPerJur", dsLetraNIFPerJur);
    cdsgLetraNIFPerJur->addColumn(QStringLiteral("ID_LETRA_ENT_JUR"), 30, colors::kLightCyan,
                                  titleFont());
    cdsgLetraNIFPerJur->addColumn(QStringLiteral("TIPO_ENTIDAD_JURIDICA"), 550, colors::kLightGrey,
                                  titleFont());
    return cdsgLetraNIFPerJur;
}

void TfNIFMain::eReferenciaChange()
{
    const QString filter = MemberStateFilter(eReferencia->text(), eBuscado->text());
    if (filter.isEmpty()) {
        cdsDatos->setFiltered(false);
        return;
    }
    NotificationSuspension quiet(*cdsDatos);
    cdsDatos->setFiltered(false);
    cdsDatos->setFilterText(filter);
    cdsDatos->setFiltered(true);
}

void TfNIFMain::dsDatosDataChange()
{
    const QString code =
        cdsDatos->currentRow() < 0 ? QString() : cdsDatos->fieldByName("ID_PAIS_UE").asString();
    // Writing the same text again would only move the user's cursor.
    if (ePais->text() != code)
        ePais->setText(code);
}

void TfNIFMain::lookUpMemberState()
{
    // Only a code the user types is looked up; one the program writes keeps the last colour.
    if (focusWidget() != ePais || ePais->text().isEmpty())
        return;
    const bool known = cdsDatos->locate(QStringLiteral("ID_PAIS_UE"), ePais->text());
    setBaseColor(ePais,
                 known ? QApplication::palette(ePais).color(QPalette::Base) : kUnknownCountry);
}
