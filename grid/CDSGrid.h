#pragma once
// TClientDataSetGrid: the program's data grid, a table view over one record set reached through
// a data source. It sorts by a click on a column title (kept as the record set's "SortGrid"
// index, shown as arrows and key numbers in the titles), draws yes/no fields as check boxes,
// opens EMAIL and WEB values on "*", decides its own cell hints and marks its corner cell.
#include "data/bookmark.h"
#include "data/index_def.h"
#include "grid/cell_hint_decision.h"
#include "grid/grid_columns.h"
#include "platform/ui/named_colors.h"

#include <QColor>
#include <QHash>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

class GridTitleHeader;
class DataSource;
class GridModel;
class QAction;
class QMenu;
class RecordField;
class RecordSet;

enum class RowMark { None, Current, Editing, Inserting };

class TClientDataSetGrid : public QTableView {
    Q_OBJECT
public:
    // The grid's options; confirm-delete and multi-selection are kept for the record commands.
    enum Option {
        dgEditing = 0x1,
        dgTitles = 0x2,
        dgIndicator = 0x4,
        dgColumnResize = 0x8,
        dgColLines = 0x10,
        dgRowLines = 0x20,
        dgTabs = 0x40,
        dgConfirmDelete = 0x80,
        dgCancelOnExit = 0x100,
        dgMultiSelect = 0x200,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // The platform's defaults plus Tab moving between columns.
    static constexpr Options defaultOptions()
    {
        return Options(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines |
                       dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit);
    }

    // Lets the host change a cell's hint: the column under the pointer, the hint text and the
    // hint's placement.
    using CellHintHandler = std::function<void(TClientDataSetGrid& sender, const GridColumn& column,
                                               QString& hintText, CellHintInfo& hintInfo)>;

    // A line of the column lists a column chooser shows: the display name and what it stands for.
    struct ActiveColumn {
        QString displayName;
        int column; // index in the shown columns
    };
    struct AvailableField {
        QString displayName;
        RecordField* field;
    };

    explicit TClientDataSetGrid(QWidget* parent = nullptr);
    // Saves the column layout to ConfigFile when one is set, unless that file could not be read.
    ~TClientDataSetGrid() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return dataSource_; }
    RecordSet* recordSet() const;

    GridColumns& Columns() { return *columns_; }
    const GridColumns& Columns() const { return *columns_; }
    // Adds a column for the field; unset width, colour and title font keep their defaults.
    int addColumn(const QString& fieldName, std::optional<int> width = std::nullopt,
                  std::optional<QColor> color = std::nullopt,
                  std::optional<QFont> titleFont = std::nullopt);
    // The field the column shows, or nullptr when it names no field of an open record set.
    RecordField* columnField(int column) const;

    Options options() const { return options_; }
    void setOptions(Options options);

    bool TitleSort() const { return titleSort_; }
    void setTitleSort(bool on);
    QColor ArrowShade() const { return arrowShade_; }
    void setArrowShade(const QColor& color);
    QColor ArrowHighlight() const { return arrowHighlight_; }
    void setArrowHighlight(const QColor& color);
    bool CellHint() const { return cellHint_; }
    void setCellHint(bool on) { cellHint_ = on; }
    bool ShowBoolean() const { return showBoolean_; }
    void setShowBoolean(bool on);
    // Whether hints appear at all; no window of the program switches them on.
    bool hintsEnabled() const { return hintsEnabled_; }
    void setHintsEnabled(bool on) { hintsEnabled_ = on; }
    // Requests for the host to save or delete the preferences (column layout, sort order): 0
    // none, 1 save for the user, 2 save in GENERAL, 255 delete the user's, 254 delete GENERAL's;
    // SavePrefColumn 243 (set by the host) locks the column preferences.
    unsigned char SavePrefColumn() const { return savePrefColumn_; }
    void setSavePrefColumn(unsigned char request) { savePrefColumn_ = request; }
    unsigned char SavePrefOrder() const { return savePrefOrder_; }
    void setSavePrefOrder(unsigned char request);
    // A flag for the host; the grid never reads it.
    bool CanSaveOrder() const { return canSaveOrder_; }
    void setCanSaveOrder(bool on) { canSaveOrder_ = on; }
    // The file of the saved column layout; setting it loads the layout when the file exists.
    QString ConfigFile() const { return configFile_; }
    void setConfigFile(const QString& fileName);
    // Write or read the whole column layout (an empty name means ConfigFile). Saving with both
    // names empty does nothing; loading a file that does not exist returns every column to its
    // defaults. A file that cannot be read or is not a layout raises an error, changing nothing.
    void SaveSettings(const QString& fileName = {});
    void LoadSettings(const QString& fileName = {});
    // Shows the arrows of a saved sort text ("_Fields:", "DescFields:", "ixDescending") without
    // changing the record set's order.
    void CargarArrow(const QString& tindice);
    void GetActiveColumns(std::vector<ActiveColumn>& columnList) const;
    void GetAvailableColumns(std::vector<AvailableField>& columnList, bool visibleOnly) const;
    CellHintHandler OnCellHint;

    QMenu* DBPopUpMenu() const { return popUpMenu_; }
    int TitleOffset() const;
    int ColOffset() const;

    // Sort indicators by display column (ColOffset + column); 0 beyond the list's end.
    int Arrow(int displayColumn) const;
    void SetArrow(int displayColumn, int value);
    // The indicators of the named index, or of the active order when the name is empty.
    void SetIndexIndicators(const QString& indexName);
    void ClearIndexIndicators();
    // Index of the first column bound to the field, or -1.
    int FindFieldColumn(const RecordField* field) const;

    // A click on the column's title: sorts as the title-click sorting says (with Shift as held at
    // the last mouse press), then tells the host.
    void titleClick(int column);
    // The corner cell's left click: opens the grid's menu at the pointer.
    void cornerClick();
    // What the indicator column shows beside the row.
    RowMark rowMark(int row) const;

    // The dialogs the grid opens for its menu and keys: search in the selected field, calculations
    // over the selection, column setup. Each returns when its dialog has closed.
    void BuscarEnCampoSel();
    void Calculos();
    void Preferencias();

    // Record commands: delete the current record, the selected records or every record presented
    // (none asks for confirmation; a read-only record set only gets a message), and copy the
    // selected field's value of the current record down to every following record.
    void BorrarRegistro();
    void BorrarRegistrosSel();
    void BorrarRegistros();
    void ArrastrarValorCampoSel();

    // The character between the values of a clipboard line.
    QChar DelimClipBoard() const { return delimClipBoard_; }
    void setDelimClipBoard(QChar delimiter) { delimClipBoard_ = delimiter; }

    // Exchange of records with the clipboard as delimited text: the grid's fields, all the
    // table's fields, or the fields a paste can fill ("Duplicar"), with or without their names.
    void CopyGridToClipBoard();
    void CopyGridSelToClipBoard();
    void CopyDataSetToClipBoard();
    void CopyDataSetSelToClipBoard();
    void SalvarGrid() { CopyGridToClipBoard(); }
    void SalvarGridSel() { CopyGridSelToClipBoard(); }
    void SalvarDataSet() { CopyDataSetToClipBoard(); }
    void SalvarDataSetSel() { CopyDataSetSelToClipBoard(); }
    void CopiarNombresCampos();
    void CopiarLineaDuplicar();
    void CopiarLineasSelDuplicar();
    void CopiarLineasDuplicar();
    void CopiarLineaNameDuplicar();
    void CopiarLineasSelNameDuplicar();
    void CopiarLineasNameDuplicar();
    void PegarLineasDuplicar();
    void PegarLineasPorNombreCampo();
    // A pasted amount cleaned for a number field ("(1.234,56)" gives "-1.234,56").
    QString LimpiarImporte(const QString& importe) const;

    // The selected records, in the order they were selected. Filled while multi-selection is on:
    // a Ctrl+click toggles the clicked record, a plain click selects it alone.
    const std::vector<Bookmark>& selectedRecords() const { return selectedRecords_; }

    // The field of the current column, or nullptr.
    RecordField* selectedField() const;
    GridModel* gridModel() const { return model_; }

    // The hint the grid shows for a point of its cells or of its titles, or nullopt when the hint
    // is suppressed. Positions and areas are in the coordinates of the viewport or of the title
    // row; the hint's own position is on the screen.
    std::optional<CellHintInfo> cellHintAt(const QPoint& viewportPos) const;
    std::optional<CellHintInfo> titleHintAt(const QPoint& titlePos) const;

signals:
    // The host's title-click event, after the grid's own sorting.
    void titleClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void fillPopUpMenu();
    void addPreferenceItems(QMenu& submenu, bool sortGroup);
    void preferenceClicked(QAction* item, bool sortGroup);
    void runKeyCommand(int key, Qt::KeyboardModifiers modifiers);
    void deleteOnKey();
    void deleteSelectedRecords();
    bool refuseReadOnly(const RecordSet& records) const;
    // The selected records that the record set still presents.
    std::vector<Bookmark> reachableSelectedRecords() const;
    // Marks the selected records' rows in the view (multi-selection only).
    void showSelectedRecords();
    std::vector<GridColumn> layoutToSave() const;
    void saveLayoutOnDestruction();
    void applyColumnLayout();
    void followCurrentRecord(int row);
    void repaintIndicator();
    void rememberColumnWidth(int column, int oldWidth, int newWidth);
    int defaultColumnWidth(int column) const;
    void openLinkOfSelectedField();
    bool showHint(QHelpEvent* event, QWidget* area, const std::optional<CellHintInfo>& hint);
    QStringList sortFieldsOfColumn(int column) const;
    void sortByTitle(int column, bool shift);
    void restoreSortIndex(const std::optional<IndexDef>& kept);
    void selectRecordOnClick(int row, Qt::KeyboardModifiers modifiers);

    GridColumns* columns_;
    GridModel* model_;
    GridTitleHeader* titles_;
    QMenu* popUpMenu_;
    DataSource* dataSource_ = nullptr;
    Options options_;
    bool titleSort_ = true;
    QColor arrowShade_ = kSkyBlue;
    QColor arrowHighlight_ = kSkyBlue;
    bool cellHint_ = true;
    bool showBoolean_ = true;
    bool hintsEnabled_ = false;
    unsigned char savePrefColumn_ = 0;
    unsigned char savePrefOrder_ = 0;
    bool canSaveOrder_ = true;
    QString configFile_;
    bool configFileUnreadable_ = false; // its last load failed, so it is not saved over on close
    QChar delimClipBoard_ = u'\t';
    std::vector<int> arrows_;
    std::vector<Bookmark> selectedRecords_;
    bool shiftAtLastPress_ = false;
    bool followingRecord_ = false;
    int selectedColumn_ = 0;
    bool applyingLayout_ = false;
    QHash<QString, int> resizedDefaultColumns_; // widths the user gave columns of the defaults
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TClientDataSetGrid::Options)
