// The grid's record commands: deleting records and copying a value down.
#include "grid/CDSGrid.h"

#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/field_value_walk.h"
#include "platform/ui/ui_effects.h"
#include "platform/ui/wait_cursor.h"

namespace {
const QString kReadOnlyData = QStringLiteral("Datos de solo lectura!!");

bool isCopyableField(const RecordField& field)
{
    return (field.kind() == FieldKind::Data || field.kind() == FieldKind::Lookup) &&
           field.dataType() != FieldDataType::DataSet;
}

// The field a copy-down writes: the selected one, or for a lookup the field of this record set
// that feeds it (a lookup fed by several fields names none, and fails).
RecordField& copyDownTarget(RecordField& selected)
{
    if (selected.kind() != FieldKind::Lookup)
        return selected;
    return selected.recordSet().fieldByName(selected.keyFields());
}

void copyDown(RecordSet& records, RecordField& selected)
{
    RecordField& target = copyDownTarget(selected);
    const QVariant value = target.value();
    // Storing the current record may move it within the order: the followers are counted after.
    records.checkBrowseMode();
    changeFieldFromRow(target, records.currentRow() + 1,
                       [&](int) -> std::optional<QVariant> { return value; });
}
} // namespace

bool TClientDataSetGrid::refuseReadOnly(const RecordSet& records) const
{
    if (!records.readOnly())
        return false;
    uiEffects().showMessage(kReadOnlyData);
    return true;
}

void TClientDataSetGrid::BorrarRegistro()
{
    RecordSet* records = recordSet();
    if (!records || refuseReadOnly(*records))
        return;
    records->deleteRecord();
}

void TClientDataSetGrid::BorrarRegistrosSel()
{
    RecordSet* records = recordSet();
    if (!records || refuseReadOnly(*records))
        return;
    deleteSelectedRecords();
}

void TClientDataSetGrid::BorrarRegistros()
{
    RecordSet* records = recordSet();
    if (!records || refuseReadOnly(*records))
        return;
    const WaitCursor hourglass;
    records->deletePresentedRecords();
}

void TClientDataSetGrid::deleteSelectedRecords()
{
    RecordSet& records = *recordSet();
    const std::vector<Bookmark> selected = reachableSelectedRecords();
    if (selected.empty())
        return;
    const NotificationSuspension quiet(records);
    for (const Bookmark& record : selected) {
        // A record an earlier deletion took along (a pending record) is no longer there.
        if (!records.bookmarkValid(record))
            continue;
        records.gotoBookmark(record);
        records.deleteRecord();
    }
    selectedRecords_.clear();
}

void TClientDataSetGrid::deleteOnKey()
{
    RecordSet* records = recordSet();
    if (!records || !records->active() || refuseReadOnly(*records))
        return;
    const bool several = !reachableSelectedRecords().empty();
    if (!several && records->rowCount() == 0)
        return;
    const QString question = several ? QStringLiteral("¿Borrar los registros seleccionados?")
                                     : QStringLiteral("¿Borrar el registro?");
    if (options_.testFlag(dgConfirmDelete) && !uiEffects().confirm(question))
        return;
    if (several)
        deleteSelectedRecords();
    else
        records->deleteRecord();
}

void TClientDataSetGrid::ArrastrarValorCampoSel()
{
    RecordSet* records = recordSet();
    if (!records || !records->active()) {
        uiEffects().showMessage(QStringLiteral("Dataset no activo"));
        return;
    }
    if (!dataSource_ || !dataSource_->autoEdit()) {
        uiEffects().showMessage(QStringLiteral("Dataset de solo lectura"));
        return;
    }
    RecordField* selected = selectedField();
    if (!selected || !isCopyableField(*selected)) {
        uiEffects().showMessage(QStringLiteral("Campo de datos no válido para esta operación"));
        return;
    }
    if (selected->readOnly()) {
        uiEffects().showMessage(QStringLiteral("Campo de solo lectura"));
        return;
    }
    try {
        copyDown(*records, *selected);
    } catch (const std::exception& error) {
        // The record that failed gives up its half-made change; those stored before keep theirs.
        records->cancel();
        uiEffects().showMessage(QStringLiteral("Error al arrastrar valor de campo, error: \"%1\"")
                                    .arg(QString::fromUtf8(error.what())));
    }
}
