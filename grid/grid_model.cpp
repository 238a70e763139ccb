/*
 * Answers the view's queries by reading each cell from the data source's record set when asked,
 * while keeping only the resolved columns and a row count. setDataSource wires the source's
 * signals to reload and to the row handlers. reload resets the model, rebuilding shown_ and
 * fieldIndexes_ through resolveColumns and caching the row count in rows_. columnField, and so
 * every cell, title and flag lookup, goes through fieldIndexes_ as last resolved. Edits arrive
 * through setData, which moves the record set to the row and writes the field as text under
 * runGuarded.
 */
#include "grid/grid_model.h"

#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/field_alignment.h"
#include "grid/field_behaviours.h"
#include "platform/ui/handler_guard.h"

#include <QBrush>

namespace {
const QColor kLinkTextColor(0, 0, 128);
} // namespace

GridModel::GridModel(const GridColumns& columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns)
{
    // columns_ is held by reference, so the GridColumns passed in must outlive the model; any
    // change to it rebuilds the shown columns through a full reset.
    connect(&columns_, &GridColumns::changed, this, &GridModel::reload);
}

void GridModel::setDataSource(DataSource* source)
{
    // Drops every connection from the old source to this model, so a replaced source no longer
    // drives reloads or row signals.
    if (dataSource_)
        dataSource_->disconnect(this);
    dataSource_ = source;
    if (source) {
        connect(source, &DataSource::dataSetChanged, this, &GridModel::reload);
        connect(source, &DataSource::recordChanged, this, &GridModel::onRecordChanged);
        connect(source, &DataSource::rowInserted, this, &GridModel::onRowInserted);
        connect(source, &DataSource::rowRemoved, this, &GridModel::onRowRemoved);
        // The model is reset when the source is destroyed as well as when it is replaced.
        connect(source, &QObject::destroyed, this, &GridModel::reload);
    }
    // Runs even for a null source, so the views drop the old rows and columns.
    reload();
}

RecordSet* GridModel::recordSet() const
{
    // Null without a source, and also when the source has no record set.
    return dataSource_ ? dataSource_->dataSet() : nullptr;
}

void GridModel::setShowBoolean(bool on)
{
    if (showBoolean_ == on)
        return;
    showBoolean_ = on;
    // Only YesNoRole is announced, across every cell. With no rows or no columns there is no valid
    // range to name. Example: 3 rows and 2 columns give index(0,0) to index(2,1).
    if (rows_ > 0 && !shown_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {YesNoRole});
}

void GridModel::reload()
{
    // shown_ changes inside the reset bracket, so no view reads a column count that disagrees with
    // the columns it holds.
    beginResetModel();
    resolveColumns();
    const RecordSet* records = recordSet();
    // A missing or inactive record set shows no rows, although its columns are still resolved.
    rows_ = records && records->active() ? records->rowCount() : 0;
    endResetModel();
}

void GridModel::resolveColumns()
{
    shown_.clear();
    fieldIndexes_.clear();
    const RecordSet* records = recordSet();
    // Example: with no grid columns and fields A (visible), B (hidden) and C (visible), shown_
    // holds default columns for A and C only.
    if (columns_.isEmpty()) {
        for (int field = 0; records && field < records->fieldCount(); ++field) {
            if (!records->field(field).visible())
                continue;
            GridColumn column;
            column.fieldName = records->field(field).fieldName();
            shown_.push_back(column);
        }
    } else {
        shown_ = columns_.all();
    }
    // Each shown column gets one entry, -1 when there is no record set or no field of that name,
    // so fieldIndexes_ matches shown_ position by position.
    for (const GridColumn& column : shown_) {
        const RecordField* field = records ? records->findField(column.fieldName) : nullptr;
        fieldIndexes_.push_back(field ? field->index() : -1);
    }
}

RecordField* GridModel::columnField(int column) const
{
    const RecordSet* records = recordSet();
    // The bounds are tested before fieldIndexes_ is indexed. A column whose field was not found
    // yields nullptr.
    if (!records || column < 0 || column >= columnCount() || fieldIndexes_[column] < 0)
        return nullptr;
    return &records->field(fieldIndexes_[column]);
}

QString GridModel::titleCaption(int column) const
{
    // at() throws for a column out of range. The caption falls back from the column's own caption
    // to the field's display label, and then to the bare field name when the field is not found.
    const GridColumn& shown = shown_.at(column);
    if (shown.titleCaption)
        return *shown.titleCaption;
    const RecordField* field = columnField(column);
    return field ? field->displayLabel() : shown.fieldName;
}

Qt::Alignment GridModel::alignment(int column) const
{
    const GridColumn& shown = shown_.at(column);
    // The column's own alignment wins; otherwise the field's alignment, mapped through
    // qtAlignment; left when there is no field.
    if (shown.alignment)
        return *shown.alignment;
    const RecordField* field = columnField(column);
    return field ? qtAlignment(field->alignment()) : Qt::AlignLeft;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no valid index has children.
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // An index made by another model is answered with nothing rather than read here.
    if (!index.isValid() || index.model() != this)
        return {};
    return cellData(index.row(), index.column(), role);
}

QVariant GridModel::cellData(int row, int column, int role) const
{
    // While the record set's notifications are suspended the views may still paint rows that a
    // walk has just removed: those read as empty.
    const RecordSet* records = recordSet();
    if (!records || !records->active() || row >= records->rowCount())
        return {};
    const RecordField* field = columnField(column);
    const GridColumn& shown = shown_[column];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A column whose field is missing shows empty text but still carries its colours and font.
        return field ? records->displayText(row, field->index()) : QString();
    case Qt::TextAlignmentRole:
        // Vertical centring is added to whichever horizontal alignment applies.
        return QVariant::fromValue(alignment(column) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return shown.color ? QVariant(QBrush(*shown.color)) : QVariant();
    case Qt::ForegroundRole:
        // Link fields are navy whatever colour their column's text has.
        if (field && isLinkFieldName(field->fieldName()))
            return QBrush(kLinkTextColor);
        return shown.textColor ? QVariant(QBrush(*shown.textColor)) : QVariant();
    case Qt::FontRole:
        return shown.font ? QVariant(*shown.font) : QVariant();
    case YesNoRole:
        // isYesNoColumn is true only when the column has a field, so field is non-null below. The
        // tick follows isYesText on the displayed text.
        if (!isYesNoColumn(column))
            return {};
        return isYesText(records->displayText(row, field->index()));
    default:
        return {};
    }
}

bool GridModel::isYesNoColumn(int column) const
{
    const RecordField* field = columnField(column);
    // A check box is drawn only while showBoolean_ is on and the field's custom constraint is a
    // yes/no one. Any other cell shows plain text.
    return showBoolean_ && field && isYesNoConstraint(field->customConstraint());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections get no data at all.
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount())
        return titleData(section, role);
    return {};
}

QVariant GridModel::titleData(int column, int role) const
{
    const GridColumn& shown = shown_[column];
    switch (role) {
    case Qt::DisplayRole:
        return titleCaption(column);
    case Qt::TextAlignmentRole:
        // The title alignment defaults to left, whatever alignment the column's cells use.
        return QVariant::fromValue(shown.titleAlignment.value_or(Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return shown.titleColor ? QVariant(QBrush(*shown.titleColor)) : QVariant();
    case Qt::FontRole:
        return shown.titleFont ? QVariant(*shown.titleFont) : QVariant();
    case Qt::ForegroundRole:
        return shown.titleTextColor ? QVariant(QBrush(*shown.titleTextColor)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    // Every valid cell is enabled and selectable. Editability is added only when every condition
    // below holds.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const RecordField* field = columnField(index.column());
    const RecordSet* records = recordSet();
    // Typing starts an edit only where the data source allows it or an edit is already under way,
    // as the record set itself would refuse the rest.
    const bool editing =
        records && (dataSource_->autoEdit() || records->state() != RecordState::Browse);
    // Besides the read-only checks, the field must be a Data field, so fields of any other kind
    // never take edits.
    if (editingAllowed_ && editing && field && !records->readOnly() && !field->readOnly() &&
        field->kind() == FieldKind::Data)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    RecordField* field = columnField(index.column());
    // Non-edit roles and columns without a field are refused before the record set is touched.
    if (role != Qt::EditRole || !field)
        return false;
    bool stored = false;
    // The view calls this from its own event handling, so no error may unwind through it.
    runGuarded([&] {
        RecordSet& records = *recordSet();
        records.setCurrentRow(index.row());
        // The record is put into edit mode only from browse, so an edit or insert already under
        // way carries on.
        if (records.state() == RecordState::Browse)
            records.edit();
        field->setAsString(value.toString());
        // Set only after the write returns. When the call fails, runGuarded keeps the error in and
        // this stays false.
        stored = true;
    });
    return stored;
}

void GridModel::onRecordChanged(int row)
{
    // The whole row is repainted. Rows outside the range the views know of, such as -1, are
    // ignored.
    if (row >= 0 && row < rows_ && !shown_.empty())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The record set tells of a row after it has come or gone, so the rows after it already read
// their new contents: only a row at the end can be announced alone, any other changes them all.
void GridModel::onRowInserted(int row)
{
    // Example: with rows_ at 5, a row inserted at 5 is an append and is announced alone; one
    // inserted at 2 resets the model.
    if (row != rows_)
        return reload();
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void GridModel::onRowRemoved(int row)
{
    // Example: with rows_ at 5, removing row 4 (the last) is announced alone; removing row 1
    // resets the model.
    if (row != rows_ - 1)
        return reload();
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}
