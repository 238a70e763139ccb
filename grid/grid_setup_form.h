#pragma once
// TfrmGridSetup: the column setup window. It holds the list of entries, each field's column as
// the user edits it; the list's order and check marks are the columns the grid gets. Every
// editor stores its value into the selected entry when it loses the focus, as its tag says.
#include "grid/grid_setup_columns.h"

#include <QDialog>
#include <vector>

class GridSetupColorPicker;
class GridSetupFieldList;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;

class TfrmGridSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGridSetup(QWidget* parent = nullptr);

    // The dialog's font: widths in characters are counted in its "0".
    int digitWidth() const;
    // Fills the list, selects its first entry and loads it into the editors.
    void loadList(std::vector<GridSetupEntry> entries);
    // The checked entries in list order.
    std::vector<const TGridSetupItem*> checkedItems() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void tagEditors();
    void connectHandlers();
    QGroupBox* buildTitleGroup();
    QGroupBox* buildDataGroup();
    QLayout* buildWidthRow();
    QLayout* buildButtonRow();
    void buildListMenu();
    void tagEditor(QWidget* editor, int tag);
    TGridSetupItem* selectedItem();

    void clbFieldsClick();
    void PropertyExit(QWidget* editor);
    void edTitleFontButtonClick(int tag);
    void ColorsCBTitleClick(GridSetupColorPicker* picker, int position);
    void ColorsCBTitleChange();
    void miSelectAllClick(int tag);

    std::vector<TGridSetupItem> items_; // by the index each list line carries
    GridSetupFieldList* clbFields;
    QMenu* pmColumns;
    QLineEdit* edTitleCaption;
    QComboBox* cbTitleAlignment;
    GridSetupColorPicker* ColorsCBTitle;
    QLineEdit* edTitleFont;
    QPushButton* btnTitleFont;
    QComboBox* cbDataAlignment;
    GridSetupColorPicker* ColorsCBData;
    QLineEdit* edDataFont;
    QPushButton* btnDataFont;
    QLineEdit* edWidth;
};
