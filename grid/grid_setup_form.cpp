/*
 * The column setup form: a checkable list of entries on the left, and editors for the selected
 * entry on the right. Entries live in items_, and each list line stores its entry's index under
 * kItemIndexRole, so lines can be reordered without moving items_. Selecting a line loads its
 * entry into the editors. An editor writes back to the selected entry only when it loses focus,
 * which an event filter catches using each editor's Tag property, or when the dialog is accepted.
 * The list, font, colour and menu handlers and the focus filter all run inside runGuarded.
 */
#include "grid/grid_setup_form.h"

#include "grid/grid_setup_color_picker.h"
#include "grid/grid_setup_decisions.h"
#include "grid/grid_setup_field_list.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/ui_effects.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Editors and menu actions carry their tag under this dynamic property. The event filter and
// accept recognise an editor by its having one.
constexpr char kTagProperty[] = "Tag";
// Holds the line's index into items_.
constexpr int kItemIndexRole = Qt::UserRole;
constexpr int kFormWidth = 587;
constexpr int kFormHeight = 461;
constexpr int kEditorColumnWidth = 250;
constexpr int kWidthEditWidth = 30;

// PropertyExit switches on these values. An editor without the property reads as 0 and is ignored.
enum EditorTag {
    kTitleCaptionTag = 1,
    kTitleAlignmentTag = 2,
    kTitleColorTag = 3,
    kTitleFontTag = 4,
    kDataAlignmentTag = 5,
    kDataColorTag = 6,
    kDataFontTag = 7,
    kWidthTag = 9,
};

QFont dialogFont()
{
    // digitWidth measures "0" in this font, so every width shown in characters depends on it.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

QComboBox* alignmentList(const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    list->addItems(
        {QStringLiteral("izquierda"), QStringLiteral("derecha"), QStringLiteral("centro")});
    return list;
}

QLineEdit* fontEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // The font can be changed only through the "..." button.
    edit->setReadOnly(true);
    return edit;
}

QPushButton* fontButton(const char* name)
{
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QLatin1String(name));
    // The button is as wide as its text plus 12 pixels.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
    return button;
}

// The font edit shows the font in itself, described by its family and size.
void showFont(QLineEdit* edit, const QFont& font)
{
    edit->setFont(font);
    edit->setText(fontDescription(font));
    // Putting the cursor at 0 shows the start of a long description, the family.
    edit->setCursorPosition(0);
}

int alignmentPosition(FieldAlignment alignment)
{
    return static_cast<int>(alignment);
}

FieldAlignment alignmentAt(int position)
{
    return static_cast<FieldAlignment>(position);
}
} // namespace

TfrmGridSetup::TfrmGridSetup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      clbFields(new GridSetupFieldList), pmColumns(new QMenu(this)), edTitleCaption(new QLineEdit),
      cbTitleAlignment(alignmentList("cbTitleAlignment")),
      ColorsCBTitle(new GridSetupColorPicker(kTitleCustomEntry)),
      edTitleFont(fontEdit("edTitleFont")), btnTitleFont(fontButton("btnTitleFont")),
      cbDataAlignment(alignmentList("cbDataAlignment")),
      ColorsCBData(new GridSetupColorPicker(kDataCustomEntry)), edDataFont(fontEdit("edDataFont")),
      btnDataFont(fontButton("btnDataFont")), edWidth(new QLineEdit)
{
    setObjectName(QStringLiteral("frmGridSetup"));
    setFont(dialogFont());
    setSizeGripEnabled(true);
    resize(kFormWidth, kFormHeight);
    clbFields->setObjectName(QStringLiteral("clbFields"));
    edTitleCaption->setObjectName(QStringLiteral("edTitleCaption"));
    ColorsCBTitle->setObjectName(QStringLiteral("ColorsCBTitle"));
    ColorsCBData->setObjectName(QStringLiteral("ColorsCBData"));
    edWidth->setObjectName(QStringLiteral("edWidth"));
    edWidth->setFixedWidth(kWidthEditWidth);

    buildLayout();
    buildListMenu();
    tagEditors();
    connectHandlers();
}

void TfrmGridSetup::buildLayout()
{
    auto* editors = new QVBoxLayout;
    editors->addWidget(buildTitleGroup());
    editors->addWidget(buildDataGroup());
    editors->addLayout(buildWidthRow());
    editors->addStretch();
    auto* panes = new QHBoxLayout;
    panes->addWidget(clbFields, 1);
    auto* editorColumn = new QWidget;
    editorColumn->setFixedWidth(kEditorColumnWidth);
    editorColumn->setLayout(editors);
    editors->setContentsMargins(0, 0, 0, 0);
    panes->addWidget(editorColumn);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* form = new QVBoxLayout(this);
    form->addLayout(panes, 1);
    form->addWidget(separator);
    form->addLayout(buildButtonRow());
}

void TfrmGridSetup::tagEditors()
{
    // Each font's edit and button share a tag, so focus leaving either one writes that font.
    for (auto [editor, tag] : {std::pair<QWidget*, int>{edTitleCaption, kTitleCaptionTag},
                               {cbTitleAlignment, kTitleAlignmentTag},
                               {ColorsCBTitle, kTitleColorTag},
                               {edTitleFont, kTitleFontTag},
                               {btnTitleFont, kTitleFontTag},
                               {cbDataAlignment, kDataAlignmentTag},
                               {ColorsCBData, kDataColorTag},
                               {edDataFont, kDataFontTag},
                               {btnDataFont, kDataFontTag},
                               {edWidth, kWidthTag}})
        tagEditor(editor, tag);
}

void TfrmGridSetup::connectHandlers()
{
    // A row of -1 means no current line, and the editors keep what they show.
    connect(clbFields, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            runGuarded([this] { clbFieldsClick(); });
    });
    // itemClicked also reloads the editors when the clicked line is already current.
    connect(clbFields, &QListWidget::itemClicked, this,
            [this] { runGuarded([this] { clbFieldsClick(); }); });
    connect(btnTitleFont, &QPushButton::clicked, this,
            [this] { runGuarded([this] { edTitleFontButtonClick(kTitleFontTag); }); });
    connect(btnDataFont, &QPushButton::clicked, this,
            [this] { runGuarded([this] { edTitleFontButtonClick(kDataFontTag); }); });
    for (GridSetupColorPicker* picker : {ColorsCBTitle, ColorsCBData}) {
        // activated fires on every user choice, even of the position already selected, so choosing
        // the custom colour again reopens the colour chooser.
        connect(picker, &QComboBox::activated, this, [this, picker](int position) {
            runGuarded([&] { ColorsCBTitleClick(picker, position); });
        });
        // The font edits are recoloured whenever either picker's position changes, by the user or
        // by clbFieldsClick.
        connect(picker, &QComboBox::currentIndexChanged, this,
                [this] { runGuarded([this] { ColorsCBTitleChange(); }); });
    }
}

QGroupBox* TfrmGridSetup::buildTitleGroup()
{
    auto* group = new QGroupBox(QStringLiteral(" Título "));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Título:")), 0, 0);
    grid->addWidget(edTitleCaption, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Alineación:")), 1, 0);
    grid->addWidget(cbTitleAlignment, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fondo:")), 2, 0);
    grid->addWidget(ColorsCBTitle, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fuente:")), 3, 0);
    grid->addWidget(edTitleFont, 3, 1);
    grid->addWidget(btnTitleFont, 3, 2);
    return group;
}

QGroupBox* TfrmGridSetup::buildDataGroup()
{
    auto* group = new QGroupBox(QStringLiteral(" Datos "));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Alineación:")), 0, 0);
    grid->addWidget(cbDataAlignment, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fondo:")), 1, 0);
    grid->addWidget(ColorsCBData, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fuente:")), 2, 0);
    grid->addWidget(edDataFont, 2, 1);
    grid->addWidget(btnDataFont, 2, 2);
    return group;
}

QLayout* TfrmGridSetup::buildWidthRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Ancho:")));
    row->addWidget(edWidth);
    row->addWidget(new QLabel(QStringLiteral("caracteres")));
    row->addStretch();
    return row;
}

QLayout* TfrmGridSetup::buildButtonRow()
{
    auto* accept = new QPushButton(QStringLiteral("&Aceptar"));
    accept->setObjectName(QStringLiteral("btnOk"));
    accept->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancelar"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(accept, &QPushButton::clicked, this, &TfrmGridSetup::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmGridSetup::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(cancel);
    return row;
}

void TfrmGridSetup::buildListMenu()
{
    pmColumns->setObjectName(QStringLiteral("pmColumns"));
    for (auto [caption, command] : {std::pair{"Seleccionar &todo", MarkCommand::SelectAll},
                                    {"&Deseleccionar todo", MarkCommand::DeselectAll},
                                    {"Invertir selección", MarkCommand::Invert}}) {
        QAction* item = pmColumns->addAction(QString::fromUtf8(caption));
        const int tag = static_cast<int>(command);
        // The tag is the MarkCommand value, which miSelectAllClick casts back.
        item->setProperty(kTagProperty, tag);
        connect(item, &QAction::triggered, this,
                [this, tag] { runGuarded([&] { miSelectAllClick(tag); }); });
    }
    clbFields->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(clbFields, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmColumns->popup(clbFields->mapToGlobal(pos)); });
}

void TfrmGridSetup::tagEditor(QWidget* editor, int tag)
{
    editor->setProperty(kTagProperty, tag);
    // The form watches the editor's events to catch its loss of focus.
    editor->installEventFilter(this);
}

int TfrmGridSetup::digitWidth() const
{
    // The width of "0" in the dialog's font. setupListOfGrid, applySetupList and the width edit
    // all count characters with it.
    return fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

void TfrmGridSetup::loadList(std::vector<GridSetupEntry> entries)
{
    // items_ and the lines restart together, so each stored index matches its entry.
    items_.clear();
    clbFields->clear();
    for (GridSetupEntry& entry : entries) {
        auto* line = new QListWidgetItem(
            setupListLine(entry.item.FieldName, entry.item.TitleCaption), clbFields);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
        // The index is taken before push_back, so it equals the position the entry is about to
        // get.
        line->setData(kItemIndexRole, static_cast<int>(items_.size()));
        items_.push_back(std::move(entry.item));
    }
    if (clbFields->count() > 0)
        clbFields->setCurrentRow(0);
}

std::vector<const TGridSetupItem*> TfrmGridSetup::checkedItems() const
{
    std::vector<const TGridSetupItem*> checked;
    // Rows are walked in list order, so reordering by dragging sets the column order. The pointers
    // stay valid until loadList clears items_.
    for (int row = 0; row < clbFields->count(); ++row) {
        const QListWidgetItem* line = clbFields->item(row);
        if (line->checkState() == Qt::Checked)
            checked.push_back(&items_.at(line->data(kItemIndexRole).toInt()));
    }
    return checked;
}

// Enter confirms without moving the focus: the editor in use keeps what it shows.
void TfrmGridSetup::accept()
{
    // Only a tagged editor is flushed; focus on the list writes nothing.
    if (QWidget* editor = focusWidget(); editor && editor->property(kTagProperty).isValid())
        PropertyExit(editor);
    QDialog::accept();
}

bool TfrmGridSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        runGuarded([&] { PropertyExit(static_cast<QWidget*>(watched)); });
    // The event is still passed on, so the editors handle focus loss as usual.
    return QDialog::eventFilter(watched, event);
}

TGridSetupItem* TfrmGridSetup::selectedItem()
{
    const QListWidgetItem* line = clbFields->currentItem();
    // Null when there is no current line, and each caller then does nothing.
    return line ? &items_.at(line->data(kItemIndexRole).toInt()) : nullptr;
}

void TfrmGridSetup::clbFieldsClick()
{
    const TGridSetupItem* item = selectedItem();
    if (!item)
        return;
    // Both custom entries are set before selectValue, so a colour that is not a fixed one is
    // already in the custom slot when selectValue falls back to it.
    ColorsCBTitle->setCustomColor(item->TitleColor);
    ColorsCBData->setCustomColor(item->DataColor);
    edTitleCaption->setText(item->TitleCaption);
    cbTitleAlignment->setCurrentIndex(alignmentPosition(item->TitleAlignment));
    ColorsCBTitle->selectValue(item->TitleColor);
    showFont(edTitleFont, item->TitleFont);
    cbDataAlignment->setCurrentIndex(alignmentPosition(item->DataAlignment));
    ColorsCBData->selectValue(item->DataColor);
    showFont(edDataFont, item->DataFont);
    edWidth->setText(QString::number(item->Width));
    // Called directly because a picker's position may stay the same while its custom colour
    // changes, and then no currentIndexChanged fires.
    ColorsCBTitleChange();
}

void TfrmGridSetup::PropertyExit(QWidget* editor)
{
    TGridSetupItem* item = selectedItem();
    if (!item)
        return;
    switch (editor->property(kTagProperty).toInt()) {
    case kTitleCaptionTag:
        item->TitleCaption = edTitleCaption->text();
        // A line's new text leaves its check mark as it was.
        clbFields->currentItem()->setText(setupListLine(item->FieldName, item->TitleCaption));
        break;
    case kTitleAlignmentTag:
        item->TitleAlignment = alignmentAt(cbTitleAlignment->currentIndex());
        break;
    case kTitleColorTag:
        item->TitleColor = ColorsCBTitle->selectedValue();
        break;
    case kTitleFontTag:
        // The font is read back from the edit, where showFont stored it.
        item->TitleFont = edTitleFont->font();
        break;
    case kDataAlignmentTag:
        item->DataAlignment = alignmentAt(cbDataAlignment->currentIndex());
        break;
    case kDataColorTag:
        item->DataColor = ColorsCBData->selectedValue();
        break;
    case kDataFontTag:
        item->DataFont = edDataFont->font();
        break;
    case kWidthTag:
        // Anything that is not a whole number becomes 0, no width.
        item->Width = widthFromText(edWidth->text());
        break;
    default:
        break;
    }
}

void TfrmGridSetup::edTitleFontButtonClick(int tag)
{
    QLineEdit* edit = tag == kTitleFontTag ? edTitleFont : edDataFont;
    const auto chosen = uiEffects().chooseFont(edit->font());
    // A cancelled chooser changes nothing.
    if (!chosen)
        return;
    showFont(edit, *chosen);
    // Passing the button's tag writes the font to the entry now, rather than when focus leaves.
    PropertyExit(tag == kTitleFontTag ? btnTitleFont : btnDataFont);
}

void TfrmGridSetup::ColorsCBTitleClick(GridSetupColorPicker* picker, int position)
{
    // Only the last position opens the colour chooser. A fixed colour reaches the entry when the
    // picker loses focus.
    if (position != kCustomColorPosition)
        return;
    const auto chosen = uiEffects().chooseColor(colorOfValue(picker->customColor(), palette()));
    if (!chosen)
        return;
    // This stores the colour in the shared table's custom entry and recolours the edits. The entry
    // itself gets it when the picker loses focus.
    picker->setCustomColor(colorValue(*chosen));
    ColorsCBTitleChange();
}

// Each font edit shows its font on the background its group's picker has selected.
void TfrmGridSetup::ColorsCBTitleChange()
{
    for (auto [edit, picker] :
         {std::pair{edTitleFont, ColorsCBTitle}, {edDataFont, ColorsCBData}}) {
        QPalette colors = edit->palette();
        // A system colour is resolved in the dialog's palette.
        colors.setColor(QPalette::Base, colorOfValue(picker->selectedValue(), palette()));
        edit->setPalette(colors);
    }
}

void TfrmGridSetup::miSelectAllClick(int tag)
{
    // The tag was stored from a MarkCommand in buildListMenu.
    const auto command = static_cast<MarkCommand>(tag);
    for (int row = 0; row < clbFields->count(); ++row) {
        QListWidgetItem* line = clbFields->item(row);
        // Only check marks change; the entries in items_ and the selection stay as they are.
        line->setCheckState(markAfter(command, line->checkState()));
    }
    clbFields->viewport()->update();
}
