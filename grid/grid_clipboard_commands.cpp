// The grid's exchange of records with the clipboard.
#include "data/clipboard_fields.h"
#include "data/clipboard_text.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"
#include "platform/ui/ui_effects.h"
#include "platform/ui/wait_cursor.h"

namespace {
const QString kNoDataSet = QStringLiteral("Dataset no especificado");
const QString kDataSetInactive = QStringLiteral("Dataset no activo");
const QString kDataNotActive = QStringLiteral("Los datos no estan activos");
const QString kNothingSelected = QStringLiteral("No hay registros seleccionados!!");

enum class Records { None, Current, Selected, All };

struct CopyRequest {
    std::vector<RecordField*> fields;
    bool header;
    Records records;
};

// The grid's record set when it is attached and open; otherwise the command's error.
RecordSet& openRecordSet(const TClientDataSetGrid& grid, const QString& notOpenError)
{
    RecordSet* records = grid.recordSet();
    if (!records)
        throw NifError(kNoDataSet);
    if (!records->active())
        throw NifError(notOpenError);
    return *records;
}

RecordSet& writableRecordSet(const TClientDataSetGrid& grid)
{
    RecordSet& records = openRecordSet(grid, kDataSetInactive);
    if (records.readOnly())
        throw NifError(QStringLiteral("Dataset de solo lectura"));
    return records;
}

// The fields bound to the grid's columns, hidden ones too, in column order.
std::vector<RecordField*> gridClipboardFields(const TClientDataSetGrid& grid)
{
    std::vector<RecordField*> fields;
    for (int column = 0; column < grid.gridModel()->columnCount(); ++column) {
        RecordField* field = grid.columnField(column);
        if (field && isClipboardType(field->dataType()))
            fields.push_back(field);
    }
    return fields;
}

void appendRecordLine(QString& text, const RecordSet& records, int row,
                      const std::vector<RecordField*>& fields, QChar delimiter)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += delimiter;
        appendClipboardValue(text, records.displayText(row, fields[i]->index()));
    }
    text += QLatin1String("\r\n");
}

void appendHeaderLine(QString& text, const std::vector<RecordField*>& fields, QChar delimiter)
{
    QStringList names;
    for (const RecordField* field : fields)
        names << field->fieldName();
    appendClipboardLine(text, names, delimiter);
}

// The rows of the records a command copies, in the order it copies them.
std::vector<int> rowsToCopy(const RecordSet& records, Records which,
                            const std::vector<Bookmark>& selected)
{
    std::vector<int> rows;
    switch (which) {
    case Records::None:
        break;
    case Records::Current:
        if (records.currentRow() >= 0)
            rows.push_back(records.currentRow());
        break;
    case Records::Selected:
        for (const Bookmark& bookmark : selected)
            if (const int row = records.rowOfBookmark(bookmark); row >= 0)
                rows.push_back(row);
        break;
    case Records::All:
        rows.reserve(records.recordCount());
        for (int row = 0; row < records.recordCount(); ++row)
            rows.push_back(row);
        break;
    }
    return rows;
}

QString clipboardTextOf(const RecordSet& records, const CopyRequest& request,
                        const std::vector<Bookmark>& selected, QChar delimiter)
{
    QString text;
    if (request.header)
        appendHeaderLine(text, request.fields, delimiter);
    const std::vector<int> rows = rowsToCopy(records, request.records, selected);
    for (size_t i = 0; i < rows.size(); ++i) {
        appendRecordLine(text, records, rows[i], request.fields, delimiter);
        if (i == 0) // room for the other lines, judged by the first, spares regrowing the text
            text.reserve(text.size() * qsizetype(rows.size() + 1) * 5 / 4);
    }
    return text;
}

// Brings the record set back to the record that was current when the walk began, however the
// walk ends; a record that is gone leaves it where the walk stopped.
class CurrentRecordKeeper {
public:
    explicit CurrentRecordKeeper(RecordSet& records) : records_(records), kept_(records.bookmark())
    {
    }
    ~CurrentRecordKeeper()
    {
        try {
            if (records_.bookmarkValid(kept_))
                records_.gotoBookmark(kept_);
        } catch (const std::exception&) {
            // the walk's own error, if any, is the one the user reads
        }
    }
    CurrentRecordKeeper(const CurrentRecordKeeper&) = delete;
    CurrentRecordKeeper& operator=(const CurrentRecordKeeper&) = delete;

private:
    RecordSet& records_;
    Bookmark kept_;
};

void copyToClipboard(RecordSet& records, const CopyRequest& request,
                     const std::vector<Bookmark>& selected, QChar delimiter)
{
    if (request.records != Records::Selected && request.records != Records::All) {
        uiEffects().setClipboardText(clipboardTextOf(records, request, selected, delimiter));
        return;
    }
    WaitCursor wait;
    NotificationSuspension quiet(records);
    // The walk would store a pending record as it leaves it; storing it first lets the walk come
    // back to it.
    records.checkBrowseMode();
    CurrentRecordKeeper keeper(records);
    records.first();
    uiEffects().setClipboardText(clipboardTextOf(records, request, selected, delimiter));
}

// The lines meant to be pasted back into a record set of the same shape: every field that can
// be pasted, whether or not the grid shows it.
void copyDuplicableLines(const TClientDataSetGrid& grid, bool header, Records which)
{
    if (which == Records::Selected && grid.selectedRecords().empty()) {
        uiEffects().showMessage(kNothingSelected);
        return;
    }
    RecordSet& records = openRecordSet(grid, kDataSetInactive);
    copyToClipboard(records, {copyableClipboardFields(records), header, which},
                    grid.selectedRecords(), grid.DelimClipBoard());
}

// The clipboard's text; fails when the clipboard holds no text.
QString clipboardTextToPaste()
{
    QString text = uiEffects().clipboardText();
    if (text.isEmpty())
        throw NifError(QStringLiteral("No hay texto en el PortaPapeles"));
    return text;
}

[[noreturn]] void missingValue(qsizetype lineNumber, qsizetype found, qsizetype expected)
{
    throw NifError(QStringLiteral("La línea %1 tiene %2 valores y se esperaban %3")
                       .arg(lineNumber)
                       .arg(found)
                       .arg(expected));
}

// The record of a line that fails is given up rather than left half-filled: the error tells the
// user the line was not pasted, and a later move off the record would otherwise store it.
class PastedLine {
public:
    explicit PastedLine(RecordSet& records) : records_(records) {}
    ~PastedLine()
    {
        if (!complete_)
            records_.cancel();
    }
    PastedLine(const PastedLine&) = delete;
    PastedLine& operator=(const PastedLine&) = delete;
    void complete() { complete_ = true; }

private:
    RecordSet& records_;
    bool complete_ = false;
};

// The field a header name fills in a paste by name, or nullptr when it fills none.
RecordField* fieldForHeaderName(const RecordSet& records, const QString& name)
{
    RecordField* field = records.findField(name);
    return field && !field->readOnly() && field->tag() == 0 ? field : nullptr;
}

void pasteNamedValue(RecordField* field, const QString& name, const QString& value)
{
    if (value.isEmpty() || !field)
        return;
    try {
        assignPastedValue(*field, value, true, formatSettings());
    } catch (const std::exception& error) {
        uiEffects().showMessage(QStringLiteral("Error al cargar campo \"%1\"!!\nError: %2")
                                    .arg(name, QString::fromUtf8(error.what())));
    }
}
} // namespace

void TClientDataSetGrid::CopyGridToClipBoard()
{
    RecordSet& records = openRecordSet(*this, kDataNotActive);
    copyToClipboard(records, {gridClipboardFields(*this), true, Records::All}, selectedRecords_,
                    delimClipBoard_);
}

void TClientDataSetGrid::CopyGridSelToClipBoard()
{
    RecordSet& records = openRecordSet(*this, kDataNotActive);
    copyToClipboard(records, {gridClipboardFields(*this), true, Records::Selected},
                    selectedRecords_, delimClipBoard_);
}

void TClientDataSetGrid::CopyDataSetToClipBoard()
{
    RecordSet& records = openRecordSet(*this, kDataSetInactive);
    copyToClipboard(records, {tableClipboardFields(records), true, Records::All}, selectedRecords_,
                    delimClipBoard_);
}

void TClientDataSetGrid::CopyDataSetSelToClipBoard()
{
    RecordSet& records = openRecordSet(*this, kDataNotActive);
    copyToClipboard(records, {tableClipboardFields(records), true, Records::Selected},
                    selectedRecords_, delimClipBoard_);
}

void TClientDataSetGrid::CopiarNombresCampos()
{
    copyDuplicableLines(*this, true, Records::None);
}

void TClientDataSetGrid::CopiarLineaDuplicar()
{
    copyDuplicableLines(*this, false, Records::Current);
}

void TClientDataSetGrid::CopiarLineasSelDuplicar()
{
    copyDuplicableLines(*this, false, Records::Selected);
}

void TClientDataSetGrid::CopiarLineasDuplicar()
{
    copyDuplicableLines(*this, false, Records::All);
}

void TClientDataSetGrid::CopiarLineaNameDuplicar()
{
    copyDuplicableLines(*this, true, Records::Current);
}

void TClientDataSetGrid::CopiarLineasSelNameDuplicar()
{
    copyDuplicableLines(*this, true, Records::Selected);
}

void TClientDataSetGrid::CopiarLineasNameDuplicar()
{
    copyDuplicableLines(*this, true, Records::All);
}

void TClientDataSetGrid::PegarLineasDuplicar()
{
    RecordSet& records = writableRecordSet(*this);
    const QString text = clipboardTextToPaste();
    const QList<QStringView> lines = clipboardLines(text);
    WaitCursor wait;
    // The grid is told once, at the end, rather than for every pasted record.
    NotificationSuspension quiet(records);
    const std::vector<RecordField*> fields = copyableClipboardFields(records);
    const FormatSettings& settings = formatSettings();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        records.append();
        const QStringList values = splitPastedLine(lines[line], delimClipBoard_);
        PastedLine pasted(records);
        for (size_t k = 0; k < fields.size(); ++k) {
            if (qsizetype(k) >= values.size())
                missingValue(line + 1, values.size(), qsizetype(fields.size()));
            assignPastedValue(*fields[k], values[k], false, settings);
        }
        pasted.complete();
    }
}

void TClientDataSetGrid::PegarLineasPorNombreCampo()
{
    RecordSet& records = writableRecordSet(*this);
    WaitCursor wait;
    const QString text = clipboardTextToPaste();
    const QList<QStringView> lines = clipboardLines(text);
    NotificationSuspension quiet(records);
    QStringList names = splitPastedLine(lines.value(0), delimClipBoard_);
    std::vector<RecordField*> fields;
    for (QString& name : names) {
        name = name.trimmed();
        fields.push_back(fieldForHeaderName(records, name));
    }
    for (qsizetype line = 1; line < lines.size(); ++line) {
        records.append();
        const QStringList values = splitPastedLine(lines[line], delimClipBoard_);
        if (values.size() == 1 && values.front().isEmpty())
            continue;
        PastedLine pasted(records);
        for (qsizetype p = 0; p < names.size(); ++p) {
            if (p >= values.size())
                missingValue(line + 1, values.size(), names.size());
            pasteNamedValue(fields[p], names[p], values[p]);
        }
        pasted.complete();
    }
}

QString TClientDataSetGrid::LimpiarImporte(const QString& importe) const
{
    return cleanAmountText(importe);
}
