// The grid's saved preferences: the request codes of the menu's preference items, the column
// layout file and the arrows of a saved sort.
#include "grid/CDSGrid.h"

#include "data/record_set.h"
#include "grid/grid_layout_file.h"
#include "grid/grid_model.h"
#include "grid/grid_preferences.h"
#include "grid/sort_indicators.h"
#include "platform/nif_error.h"
#include "platform/ui/ui_effects.h"

#include <QAction>
#include <QFile>
#include <QSaveFile>

namespace {
const QString kColumnsLockedMessage =
    QStringLiteral("Modificación de preferencias de columnas en rejilla bloqueada!!");
const QString kOrderLockedMessage =
    QStringLiteral("Modificación de preferencias de ordenado en rejilla bloqueada!!");

QByteArray readLayoutFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw NifError(QStringLiteral("No se puede leer el archivo de columnas \"%1\": %2")
                           .arg(fileName, file.errorString()));
    return file.readAll();
}

void writeLayoutFile(const QString& fileName, const QByteArray& contents)
{
    // Written aside and renamed, so that a failed write leaves the previous layout whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        throw NifError(QStringLiteral("No se puede guardar el archivo de columnas \"%1\": %2")
                           .arg(fileName, file.errorString()));
}

std::vector<GridColumn> readLayout(const QString& fileName)
{
    const QByteArray contents = readLayoutFile(fileName);
    try {
        return columnLayoutFromJson(contents);
    } catch (const NifError& error) {
        throw NifError(QStringLiteral("El archivo de columnas \"%1\" no es válido: %2")
                           .arg(fileName, error.text()));
    }
}

// Every column with its field and nothing else: each setting back to its default.
std::vector<GridColumn> defaultSettingsOf(const std::vector<GridColumn>& columns)
{
    std::vector<GridColumn> defaults;
    for (const GridColumn& column : columns) {
        GridColumn plain;
        plain.fieldName = column.fieldName;
        defaults.push_back(plain);
    }
    return defaults;
}
} // namespace

void TClientDataSetGrid::preferenceClicked(QAction* item, bool sortGroup)
{
    const bool locked = sortGroup ? !titleSort_ : savePrefColumn_ == kColumnPreferencesLocked;
    if (locked) {
        uiEffects().showMessage(sortGroup ? kOrderLockedMessage : kColumnsLockedMessage);
        item->setChecked(false);
        return;
    }
    const unsigned char request = preferenceRequest(item->text(), item->isChecked());
    if (sortGroup)
        setSavePrefOrder(request);
    else
        savePrefColumn_ = request;
}

void TClientDataSetGrid::setConfigFile(const QString& fileName)
{
    configFile_ = fileName;
    configFileUnreadable_ = false;
    if (!fileName.isEmpty() && QFile::exists(fileName))
        LoadSettings(fileName);
}

std::vector<GridColumn> TClientDataSetGrid::layoutToSave() const
{
    if (!columns_->isEmpty())
        return columns_->all();
    // Default columns are saved as the columns they are, with the widths the user gave them.
    std::vector<GridColumn> shown = model_->shownColumns();
    for (GridColumn& column : shown) {
        const int resized = resizedDefaultColumns_.value(column.fieldName, -1);
        if (resized > 0)
            column.width = resized;
    }
    return shown;
}

void TClientDataSetGrid::SaveSettings(const QString& fileName)
{
    const QString target = fileName.isEmpty() ? configFile_ : fileName;
    if (target.isEmpty())
        return;
    writeLayoutFile(target, columnLayoutToJson(layoutToSave()));
    if (target == configFile_)
        configFileUnreadable_ = false; // whole again: the grid may save over it when it goes
}

void TClientDataSetGrid::saveLayoutOnDestruction()
{
    // A layout file that could not be read back may be one edited by hand with a slip in it:
    // writing the columns over it would lose the rest of it.
    if (!configFile_.isEmpty() && !configFileUnreadable_)
        SaveSettings(configFile_);
}

void TClientDataSetGrid::LoadSettings(const QString& fileName)
{
    const QString source = fileName.isEmpty() ? configFile_ : fileName;
    const bool fromConfigFile = !source.isEmpty() && source == configFile_;
    // Marked until read whole, so that a load that raises leaves it marked.
    if (fromConfigFile)
        configFileUnreadable_ = true;
    if (source.isEmpty() || !QFile::exists(source)) {
        resizedDefaultColumns_.clear();
        columns_->setAll(defaultSettingsOf(columns_->all()));
    } else {
        columns_->setAll(readLayout(source));
    }
    if (fromConfigFile)
        configFileUnreadable_ = false;
}

void TClientDataSetGrid::CargarArrow(const QString& tindice)
{
    const SavedSort sort = parseSavedSortText(tindice);
    ClearIndexIndicators();
    const RecordSet* records = recordSet();
    if (!records || sort.fields.isEmpty())
        return;
    for (const KeyIndicator& key :
         keyIndicators(sort.fields, sort.descending, sort.allDescending)) {
        const int column = FindFieldColumn(&records->fieldByName(key.fieldName));
        if (column >= 0)
            SetArrow(ColOffset() + column, key.value);
    }
}

void TClientDataSetGrid::GetActiveColumns(std::vector<ActiveColumn>& columnList) const
{
    columnList.clear();
    const auto& shown = model_->shownColumns();
    for (int column = 0; column < static_cast<int>(shown.size()); ++column) {
        const RecordField* field = model_->columnField(column);
        columnList.push_back({field ? field->displayLabel() : shown[column].fieldName, column});
    }
}

void TClientDataSetGrid::GetAvailableColumns(std::vector<AvailableField>& columnList,
                                             bool visibleOnly) const
{
    columnList.clear();
    const RecordSet* records = recordSet();
    if (!records)
        return;
    for (int index = 0; index < records->fieldCount(); ++index) {
        RecordField& field = records->field(index);
        if (!visibleOnly || field.visible())
            columnList.push_back({field.displayLabel(), &field});
    }
}
