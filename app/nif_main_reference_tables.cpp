// The two reference tables of the window: opening them, the member-state filter strip, and the
// member-state table feeding the country code of the check page.
#include "app/member_state_filter.h"
#include "app/nif_main.h"
#include "app/reference_tables.h"
#include "app/widget_style.h"
#include "data/data_source.h"
#include "data/record_set.h"
#include "platform/ui/handler_guard.h"

#include <QApplication>
#include <QLineEdit>

namespace {
const QColor kUnknownCountry(255, 0, 255);
}

void TfNIFMain::openReferenceTables()
{
    cdsDatos = std::make_unique<RecordSet>();
    dsDatos = new DataSource(this);
    dsDatos->setObjectName(QStringLiteral("dsDatos"));
    dsDatos->setAutoEdit(false);
    dsDatos->setDataSet(cdsDatos.get());
    connect(dsDatos, &DataSource::dataChange, this,
            guardedSlot(this, &TfNIFMain::dsDatosDataChange));
    openReferenceTable(*cdsDatos, memberStateTable());

    cdsLetraNIFPerJur = std::make_unique<RecordSet>();
    dsLetraNIFPerJur = new DataSource(this);
    dsLetraNIFPerJur->setObjectName(QStringLiteral("dsLetraNIFPerJur"));
    dsLetraNIFPerJur->setAutoEdit(false);
    dsLetraNIFPerJur->setDataSet(cdsLetraNIFPerJur.get());
    openReferenceTable(*cdsLetraNIFPerJur, legalEntityLetterTable());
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
