/*
 * TClientDataSetGrid is a table view over a record set reached through a DataSource. GridModel
 * presents the columns that GridColumns defines, the headers draw the sort arrows and record
 * marks, and the grid keeps the view's current cell and the record set's current record in step.
 * followCurrentRecord moves the view to the record set's row while followingRecord_ is set.
 * currentChanged moves the record set when the user moves the view, and does nothing while that
 * flag is set. Column widths come from the column definitions, from widths the user dragged on
 * default columns, or from the fonts. With dgMultiSelect, the selection shows the grid's own list
 * of bookmarked records.
 */
#include "grid/CDSGrid.h"

#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/field_behaviours.h"
#include "grid/grid_cell_delegate.h"
#include "grid/grid_headers.h"
#include "grid/grid_key_commands.h"
#include "grid/grid_model.h"
#include "grid/sort_decision.h"
#include "grid/sort_indicators.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/ui_effects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

TClientDataSetGrid::TClientDataSetGrid(QWidget* parent)
    : QTableView(parent), columns_(new GridColumns(this)), model_(new GridModel(*columns_, this)),
      titles_(new GridTitleHeader(this)), popUpMenu_(new QMenu(this))
{
    popUpMenu_->setObjectName(QStringLiteral("DBPopUpMenu"));
    // The custom title header replaces the default one, so the second disconnect below acts on the
    // new header's connections.
    setHorizontalHeader(titles_);
    setVerticalHeader(new GridIndicatorHeader(this));
    // A press on a title must never select its column (as it would with multi-selection): that
    // would move the current record to the top visible row before the click sorts.
    disconnect(titles_, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(titles_, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    setModel(model_);
    auto* cells = new GridCellDelegate(this);
    connect(cells, &GridCellDelegate::linkKeyTyped, this,
            &TClientDataSetGrid::openLinkOfSelectedField);
    setItemDelegate(cells);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    new GridCornerMark(this);
    // The grid's own eventFilter receives the events of both headers' viewports.
    titles_->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);

    connect(titles_, &QHeaderView::sectionClicked, this, &TClientDataSetGrid::titleClick);
    connect(titles_, &QHeaderView::sectionResized, this, &TClientDataSetGrid::rememberColumnWidth);
    // A reset forgets the current cell; the grid keeps its column across sorts and filters.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The reset is about to drop the current index, so its column is saved here first.
        // followCurrentRecord falls back to it when no current index is left.
        if (currentIndex().isValid())
            selectedColumn_ = currentIndex().column();
    });
    // After every reset, the widths and hidden columns are applied again and the view goes back to
    // the current record.
    connect(model_, &QAbstractItemModel::modelReset, this, &TClientDataSetGrid::applyColumnLayout);
    setOptions(defaultOptions());
    fillPopUpMenu();
}

TClientDataSetGrid::~TClientDataSetGrid()
{
    // The layout is saved inside runGuarded, like the record-set calls elsewhere in the grid.
    runGuarded([this] { saveLayoutOnDestruction(); });
}

void TClientDataSetGrid::setDataSource(DataSource* source)
{
    // This drops every connection from the old source to this grid, so its signals stop reaching
    // the grid.
    if (dataSource_)
        dataSource_->disconnect(this);
    dataSource_ = source;
    if (source) {
        connect(source, &DataSource::currentChanged, this,
                &TClientDataSetGrid::followCurrentRecord);
        connect(source, &DataSource::stateChanged, this, &TClientDataSetGrid::repaintIndicator);
        // If the source dies first, the pointer is cleared so a later setDataSource does not touch
        // it.
        connect(source, &QObject::destroyed, this, [this] { dataSource_ = nullptr; });
    }
    // The model is given the source even when it is null.
    model_->setDataSource(source);
}

RecordSet* TClientDataSetGrid::recordSet() const
{
    return model_->recordSet();
}

int TClientDataSetGrid::addColumn(const QString& fieldName, std::optional<int> width,
                                  std::optional<QColor> color, std::optional<QFont> titleFont)
{
    GridColumn column;
    column.fieldName = fieldName;
    column.width = width;
    column.color = color;
    column.titleFont = titleFont;
    return columns_->add(column);
}

RecordField* TClientDataSetGrid::columnField(int column) const
{
    return model_->columnField(column);
}

RecordField* TClientDataSetGrid::selectedField() const
{
    // Returns null when there is no current cell.
    return currentIndex().isValid() ? model_->columnField(currentIndex().column()) : nullptr;
}

void TClientDataSetGrid::setOptions(Options options)
{
    const bool multiSelect = options.testFlag(dgMultiSelect);
    // The selection is reset only when multi-selection is switched on or off, and the bookmarked
    // records are forgotten along with it.
    if (multiSelect != options_.testFlag(dgMultiSelect)) {
        selectedRecords_.clear();
        selectionModel()->clearSelection();
        // With multi-selection the grid alone decides what is selected: the records it lists.
        setSelectionMode(multiSelect ? QAbstractItemView::NoSelection
                                     : QAbstractItemView::SingleSelection);
    }
    options_ = options;
    titles_->setVisible(options.testFlag(dgTitles));
    verticalHeader()->setVisible(options.testFlag(dgIndicator));
    // QTableView has a single switch for grid lines, so either flag turns on both column and row
    // lines.
    setShowGrid(options.testFlag(dgColLines) || options.testFlag(dgRowLines));
    setTabKeyNavigation(options.testFlag(dgTabs));
    titles_->setSectionResizeMode(options.testFlag(dgColumnResize) ? QHeaderView::Interactive
                                                                   : QHeaderView::Fixed);
    model_->setEditingAllowed(options.testFlag(dgEditing));
    // Without dgEditing, nothing opens a cell editor.
    setEditTriggers(options.testFlag(dgEditing)
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void TClientDataSetGrid::setTitleSort(bool on)
{
    // Returning when nothing changes keeps the arrows from being rebuilt.
    if (titleSort_ == on)
        return;
    titleSort_ = on;
    if (on)
        SetIndexIndicators(QString());
    else
        ClearIndexIndicators();
}

void TClientDataSetGrid::setArrowShade(const QColor& color)
{
    arrowShade_ = color;
    titles_->viewport()->update();
}

void TClientDataSetGrid::setArrowHighlight(const QColor& color)
{
    arrowHighlight_ = color;
    titles_->viewport()->update();
}

void TClientDataSetGrid::setShowBoolean(bool on)
{
    showBoolean_ = on;
    model_->setShowBoolean(on);
}

void TClientDataSetGrid::setSavePrefOrder(unsigned char request)
{
    savePrefOrder_ = request;
    // Only the first direct child button found is repainted, so the corner can show the new
    // request.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->update();
}

int TClientDataSetGrid::TitleOffset() const
{
    // This is 1 when the title row is shown and 0 otherwise, the number of header rows before the
    // data.
    return options_.testFlag(dgTitles) ? 1 : 0;
}

int TClientDataSetGrid::ColOffset() const
{
    // This is 1 when the indicator column is shown, the number of columns before the data.
    return options_.testFlag(dgIndicator) ? 1 : 0;
}

int TClientDataSetGrid::Arrow(int displayColumn) const
{
    // Display columns count the indicator column. Indices outside arrows_ read as 0, which means
    // no arrow.
    if (displayColumn < 0 || displayColumn >= static_cast<int>(arrows_.size()))
        return 0;
    return arrows_[displayColumn];
}

void TClientDataSetGrid::SetArrow(int displayColumn, int value)
{
    if (displayColumn < 0)
        return;
    // The list grows with zeros. For example, SetArrow(5, v) on a list of size 3 leaves it with
    // size 6.
    if (displayColumn >= static_cast<int>(arrows_.size()))
        arrows_.resize(displayColumn + 1, 0);
    arrows_[displayColumn] = value;
    titles_->viewport()->update();
}

void TClientDataSetGrid::ClearIndexIndicators()
{
    // There is one slot for each display column: the indicator column, if shown, plus every model
    // column.
    arrows_.assign(ColOffset() + model_->columnCount(), 0);
    titles_->viewport()->update();
}

void TClientDataSetGrid::SetIndexIndicators(const QString& indexName)
{
    ClearIndexIndicators();
    const RecordSet* records = recordSet();
    if (!records)
        return;
    // An index definition with this name supplies the fields and which are descending. Without
    // one, the record set's index field names are used, all ascending.
    const QString name = indexName.isEmpty() ? records->indexName() : indexName;
    const IndexDef* index = name.isEmpty() ? nullptr : records->findIndexDef(name);
    const SortKeys keys = index ? sortKeysOfIndex(index->fields, index->descFields,
                                                  index->options.testFlag(IndexOption::Descending))
                                : SortKeys{splitFieldList(records->indexFieldNames()), {}};
    for (const KeyIndicator& key : keyIndicators(keys.fields, keys.descending.join(u';'), false)) {
        const int column = FindFieldColumn(records->findField(key.fieldName));
        // Fields that have no grid column get no arrow. With the indicator shown, data column 2
        // writes arrows_[3].
        if (column >= 0)
            arrows_[ColOffset() + column] = key.value;
    }
}

int TClientDataSetGrid::FindFieldColumn(const RecordField* field) const
{
    if (!field)
        return -1;
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (model_->columnField(column) == field)
            return column;
    }
    return -1;
}

void TClientDataSetGrid::cornerClick()
{
    popUpMenu_->popup(QCursor::pos());
}

RowMark TClientDataSetGrid::rowMark(int row) const
{
    const RecordSet* records = recordSet();
    // Only the record set's current row gets a mark, and the mark shows whether that record is
    // being edited or inserted.
    if (!records || !records->active() || row != records->currentRow())
        return RowMark::None;
    switch (records->state()) {
    case RecordState::Edit:
        return RowMark::Editing;
    case RecordState::Insert:
        return RowMark::Inserting;
    default:
        return RowMark::Current;
    }
}

void TClientDataSetGrid::applyColumnLayout()
{
    // While this is true, the sectionResized signals raised by setColumnWidth are ignored by
    // rememberColumnWidth. The old value comes back when the scope ends.
    QScopedValueRollback applying(applyingLayout_, true);
    const auto& shown = model_->shownColumns();
    for (int column = 0; column < static_cast<int>(shown.size()); ++column) {
        const int resized = resizedDefaultColumns_.value(shown[column].fieldName, -1);
        const int width = shown[column].width.value_or(
            resized > 0 && columns_->isEmpty() ? resized : defaultColumnWidth(column));
        setColumnWidth(column, width);
        setColumnHidden(column, !shown[column].visible);
    }
    if (const RecordSet* records = recordSet())
        followCurrentRecord(records->active() ? records->currentRow() : -1);
}

int TClientDataSetGrid::defaultColumnWidth(int column) const
{
    const RecordField* field = model_->columnField(column);
    const GridColumn& shown = model_->shownColumns()[column];
    const QFontMetrics cellMetrics(shown.font.value_or(font()));
    const int characters = field ? field->displayWidth() : 10;
    // Example: 8 characters of 7-pixel digits give 60 pixels. A title 80 pixels wide then raises
    // this to 84.
    int width = characters * cellMetrics.horizontalAdvance(u'0') + 4;
    if (options_.testFlag(dgTitles)) {
        const QFontMetrics titleMetrics(shown.titleFont.value_or(titles_->font()));
        width = std::max(width, titleMetrics.horizontalAdvance(model_->titleCaption(column)) + 4);
    }
    return width;
}

void TClientDataSetGrid::rememberColumnWidth(int column, int, int newWidth)
{
    // Widths are ignored while a layout is being applied, when they are not positive, and for
    // columns past the model.
    if (applyingLayout_ || newWidth <= 0 || column >= model_->columnCount())
        return;
    // Without column definitions, a width is kept by field name, so it survives the reset that
    // rebuilds the default columns.
    if (columns_->isEmpty())
        resizedDefaultColumns_.insert(model_->shownColumns()[column].fieldName, newWidth);
    else
        columns_->setWidthQuietly(column, newWidth);
}

void TClientDataSetGrid::followCurrentRecord(int row)
{
    // This flag stops currentChanged from sending the move back to the record set. It is cleared
    // when the method returns.
    QScopedValueRollback following(followingRecord_, true);
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        const int column = currentIndex().isValid()
                               ? currentIndex().column()
                               : std::min(selectedColumn_, model_->columnCount() - 1);
        const QModelIndex target = model_->index(row, column);
        // In multi-selection, moving the current cell leaves the selection alone, because the
        // selection shows the record list.
        selectionModel()->setCurrentIndex(target, options_.testFlag(dgMultiSelect)
                                                      ? QItemSelectionModel::NoUpdate
                                                      : QItemSelectionModel::ClearAndSelect);
        scrollTo(target);
    }
    showSelectedRecords();
    repaintIndicator();
}

std::vector<Bookmark> TClientDataSetGrid::reachableSelectedRecords() const
{
    std::vector<Bookmark> reachable;
    const RecordSet* records = recordSet();
    if (!records || !records->active())
        return reachable;
    for (const Bookmark& record : selectedRecords_) {
        // Bookmarks the record set no longer accepts are left out.
        if (records->bookmarkValid(record))
            reachable.push_back(record);
    }
    return reachable;
}

void TClientDataSetGrid::showSelectedRecords()
{
    // Without multi-selection, the view's own selection is left as it is.
    if (!options_.testFlag(dgMultiSelect) || model_->columnCount() == 0)
        return;
    QItemSelection rows;
    if (const RecordSet* records = recordSet()) {
        // A record the record set no longer presents has no row to mark.
        for (const Bookmark& record : selectedRecords_) {
            if (const int row = records->rowOfBookmark(record); row >= 0)
                rows.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
        }
    }
    // The whole selection is replaced, so records dropped from the list lose their mark.
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void TClientDataSetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    RecordSet* records = recordSet();
    // Nothing is done while following the record set, when the current cell is invalid or the
    // record set is closed, or when the rows already agree.
    if (followingRecord_ || !current.isValid() || !records || !records->active() ||
        records->currentRow() == current.row())
        return;
    runGuarded([&] { records->setCurrentRow(current.row()); });
    // A record that cannot be stored keeps the record set where it was; the view follows it back
    // once the view has finished its own move.
    if (records->currentRow() != current.row())
        QMetaObject::invokeMethod(
            this, [this] { followCurrentRecord(recordSet() ? recordSet()->currentRow() : -1); },
            Qt::QueuedConnection);
}

void TClientDataSetGrid::repaintIndicator()
{
    verticalHeader()->viewport()->update();
}

void TClientDataSetGrid::keyPressEvent(QKeyEvent* event)
{
    // The delete-records key is handled before anything else and never reaches the view.
    if (isDeleteRecordsKey(event->key(), event->modifiers())) {
        event->accept();
        runGuarded([this] { deleteOnKey(); });
        return;
    }
    const RecordField* field = selectedField();
    // A link key on a link field opens the field's value instead of starting an edit.
    if (isLinkKey(event->text()) && field && isLinkFieldName(field->fieldName())) {
        event->accept();
        openLinkOfSelectedField();
        return;
    }
    RecordSet* records = recordSet();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && records &&
        records->active() && records->state() != RecordState::Browse) {
        // Esc outside a cell editor gives up the record's pending changes, or a new record.
        event->accept();
        runGuarded([records] { records->cancel(); });
        return;
    }
    // Every other key gets the table view's normal handling, including opening a cell editor.
    QTableView::keyPressEvent(event);
}

void TClientDataSetGrid::openLinkOfSelectedField()
{
    runGuarded([this] {
        const RecordField* field = selectedField();
        const auto request = linkRequestForValue(field ? field->asString() : QString());
        if (request && !uiEffects().openDocument(request->target))
            uiEffects().showMessage(request->failureMessage);
    });
}

void TClientDataSetGrid::mousePressEvent(QMouseEvent* event)
{
    // Shift is recorded before the base handler runs, so it is known for the whole click.
    shiftAtLastPress_ = event->modifiers().testFlag(Qt::ShiftModifier);
    QTableView::mousePressEvent(event);
    // This runs after the base handler, so the current cell has already moved to the clicked row.
    if (options_.testFlag(dgMultiSelect) && event->button() == Qt::LeftButton)
        selectRecordOnClick(rowAt(event->position().toPoint().y()), event->modifiers());
}

void TClientDataSetGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    RecordSet* records = recordSet();
    // Focus that moves into a cell editor, a child of the grid, counts as staying in the grid.
    const bool focusStaysInGrid = isAncestorOf(QApplication::focusWidget());
    // Only a new record that has not been changed is dropped when focus leaves.
    if (options_.testFlag(dgCancelOnExit) && !focusStaysInGrid && records &&
        records->state() == RecordState::Insert && !records->modified())
        runGuarded([records] { records->cancel(); });
}

// The base handler runs first so the view finishes its own click handling before the records are
// marked.
void TClientDataSetGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // The press changed the list of selected records; the view shows it now.
    showSelectedRecords();
}
