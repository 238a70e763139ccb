/*
 * Search-and-replace dialog over one field of a record set. CreateBuscar refuses field types with
 * no search kind; the constructor builds three tabs (search, replace, append) and hides the last
 * two unless the kind is text. The value edit's validator and key filter shape what is typed. The
 * first toolbar click turns the value into the record set's filter text and finds the first match
 * after the current record; later clicks step forward or back. The replace and append buttons
 * check a refusal text first and then pass the work to helper functions.
 */
#include "grid/CDSBuscar.h"

#include "data/record_field.h"
#include "data/record_set.h"
#include "grid/dialog_font.h"
#include "grid/field_text_walks.h"
#include "grid/search_pictures.h"
#include "platform/format_settings.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/ui_effects.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {
constexpr int kFormWidth = 374;
constexpr int kFormHeight = 155;
constexpr int kValueFontPixels = 16;
constexpr char kPictureProperty[] = "ImageIndex";
const QString kSearchCaption = QStringLiteral("&Busqueda");

// What the value edit accepts by the kind of search: any text, turned to upper case as it is
// typed, or a number with the user's decimal separator.
class SearchValueValidator : public QValidator {
public:
    SearchValueValidator(TTipoFiltro kind, QObject* parent) : QValidator(parent), kind_(kind)
    {
        // The decimal part is added only for tfDecimal. With a "," separator the pattern is
        // "^-?\d*(,\d*)?$", so "-12,5" passes and "12,5,1" fails. Other number kinds get
        // "^-?\d*$".
        const QString decimals =
            kind == TTipoFiltro::tfDecimal
                ? QStringLiteral("(%1\\d*)?")
                      .arg(QRegularExpression::escape(formatSettings().decimalSeparator))
                : QString();
        number_.setPattern(QStringLiteral("^-?\\d*") + decimals + u'$');
    }

    State validate(QString& input, int&) const override
    {
        if (kind_ == TTipoFiltro::tfTexto) {
            // The text kind accepts anything and upper-cases it in place, so the edit always holds
            // capitals.
            input = input.toUpper();
            return Acceptable;
        }
        // An empty edit and a lone "-" also match and count as Acceptable. Invalid makes the edit
        // reject the keystroke, so a value like "1a" can never form.
        return number_.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    TTipoFiltro kind_;
    QRegularExpression number_;
};

QLineEdit* namedEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton* commandButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false); // Enter in an edit runs no command
    return button;
}

QToolButton* toolButton(const char* name)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(kSearchPictureSize, kSearchPictureSize));
    return button;
}

void showButton(QToolButton* button, const QString& caption, SearchPicture picture)
{
    button->setText(caption);
    button->setIcon(searchIcon(picture));
    // Stores which picture the button shows as a dynamic property, next to the icon itself.
    button->setProperty(kPictureProperty, static_cast<int>(picture));
}

// Tells the user why a command does not run; false when nothing refuses it.
bool refused(const QString& refusal)
{
    // An empty refusal means the command may run.
    if (refusal.isEmpty())
        return false;
    uiEffects().showMessage(refusal);
    return true;
}

// Two labelled edits over a button at the right, the layout of the replace and append pages.
QWidget* twoEditsPage(const QString& firstLabel, QLineEdit* first, const QString& secondLabel,
                      QLineEdit* second, QPushButton* button)
{
    auto* page = new QWidget;
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(firstLabel), 0, 0);
    fields->addWidget(first, 0, 1);
    fields->addWidget(new QLabel(secondLabel), 1, 0);
    fields->addWidget(second, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}
} // namespace

std::unique_ptr<TfCDSBuscar> TfCDSBuscar::CreateBuscar(QWidget* owner, RecordField& acampo)
{
    const std::optional<TTipoFiltro> kind = searchKindOf(acampo.dataType());
    // Unsupported types get a message and a null result, so every caller must check for nullptr.
    if (!kind) {
        uiEffects().showMessage(
            QStringLiteral("La busqueda de este tipo de campo no esta soportada!!"));
        return nullptr;
    }
    return std::unique_ptr<TfCDSBuscar>(new TfCDSBuscar(owner, acampo, *kind));
}

TfCDSBuscar::TfCDSBuscar(QWidget* owner, RecordField& acampo, TTipoFiltro tipo)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      campo_(acampo), tipo_(tipo), pcBuscar(new QTabWidget), eBuscar(namedEdit("eBuscar")),
      tbBuscar(new QToolBar), tbNext(toolButton("tbNext")), tbPrior(toolButton("tbPrior")),
      eTextoBuscado(namedEdit("eTextoBuscado")), eTextoNuevo(namedEdit("eTextoNuevo")),
      btReemplazar(commandButton("btReemplazar", QStringLiteral("Reemplazar texto"))),
      eAppendTInicio(namedEdit("eAppendTInicio")), eAppendTFin(namedEdit("eAppendTFin")),
      btAnadir(commandButton("btAnadir", QStringLiteral("Añadir texto")))
{
    setObjectName(QStringLiteral("fCDSBuscar"));
    setWindowTitle(QStringLiteral("Buscar y reemplazar ?"));
    setFont(gridDialogFont());
    // The layout is built before the edit setup and the connections, because those use widgets the
    // pages create. watchKeys comes after them so that findChildren sees every child.
    buildLayout();
    setUpValueEdit();
    connectHandlers();
    watchKeys();
    resize(kFormWidth, kFormHeight);
    eBuscar->setFocus();
}

// The value edit finishes its editing when the window it sits on is taken down, after this part
// of the window is gone.
TfCDSBuscar::~TfCDSBuscar()
{
    // Without this, the edit's editingFinished during teardown would call eBuscarExit on a dialog
    // whose members are already gone.
    eBuscar->disconnect(this);
}

void TfCDSBuscar::buildLayout()
{
    pcBuscar->setObjectName(QStringLiteral("pcBuscar"));
    pcBuscar->addTab(buildSearchPage(), QStringLiteral("Buscar"));
    pcBuscar->addTab(buildReplacePage(), QStringLiteral("Reemplazar texto"));
    pcBuscar->addTab(buildAppendPage(), QStringLiteral("Añadir Texto"));
    // Tabs 1 and 2 are the replace and append pages; only the text kind keeps them.
    if (tipo_ != TTipoFiltro::tfTexto) {
        pcBuscar->setTabVisible(1, false);
        pcBuscar->setTabVisible(2, false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcBuscar);
}

QWidget* TfCDSBuscar::buildSearchPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsBuscar"));
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbBuscar->setIconSize(QSize(kSearchPictureSize, kSearchPictureSize));
    tbBuscar->addWidget(tbNext);
    tbBuscar->addWidget(tbPrior);
    showButton(tbNext, kSearchCaption, SearchPicture::Search);
    showButton(tbPrior, QStringLiteral("&Anterior"), SearchPicture::Previous);
    // The toolbar and both buttons start disabled. eBuscarChange enables the toolbar and tbNext
    // once a value is typed; tbPrior is enabled only after a search step.
    tbBuscar->setEnabled(false);
    tbNext->setEnabled(false);
    tbPrior->setEnabled(false);
    auto* value = new QHBoxLayout;
    value->addWidget(new QLabel(QStringLiteral("Valor:")));
    value->addWidget(eBuscar, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(value);
    layout->addWidget(tbBuscar);
    layout->addStretch();
    return page;
}

QWidget* TfCDSBuscar::buildReplacePage()
{
    QWidget* page = twoEditsPage(QStringLiteral("Reemplazar"), eTextoBuscado,
                                 QStringLiteral("Por el texto"), eTextoNuevo, btReemplazar);
    page->setObjectName(QStringLiteral("tsReemplazar"));
    return page;
}

QWidget* TfCDSBuscar::buildAppendPage()
{
    QWidget* page = twoEditsPage(QStringLiteral("Al principio"), eAppendTInicio,
                                 QStringLiteral("Al final"), eAppendTFin, btAnadir);
    page->setObjectName(QStringLiteral("tsAnadir"));
    return page;
}

void TfCDSBuscar::setUpValueEdit()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kValueFontPixels);
    eBuscar->setFont(font);
    QPalette palette = eBuscar->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    eBuscar->setPalette(palette);
    // The validator is parented to the edit, so it is freed with it.
    eBuscar->setValidator(new SearchValueValidator(tipo_, eBuscar));
    if (tipo_ != TTipoFiltro::tfTexto)
        eBuscar->setAlignment(Qt::AlignRight);
}

void TfCDSBuscar::connectHandlers()
{
    connect(eBuscar, &QLineEdit::textChanged, this, guardedSlot(this, &TfCDSBuscar::eBuscarChange));
    connect(eBuscar, &QLineEdit::editingFinished, this,
            guardedSlot(this, &TfCDSBuscar::eBuscarExit));
    // Both buttons share tbNextClick, which tells them apart by the captured sender.
    for (QToolButton* button : {tbNext, tbPrior})
        connect(button, &QToolButton::clicked, this,
                [this, button] { runGuarded([&] { tbNextClick(button); }); });
    connect(btReemplazar, &QPushButton::clicked, this,
            guardedSlot(this, &TfCDSBuscar::btReemplazarClick));
    connect(btAnadir, &QPushButton::clicked, this, guardedSlot(this, &TfCDSBuscar::btAnadirClick));
}

// The form sees every key before its controls, and before its own Esc handling.
void TfCDSBuscar::watchKeys()
{
    // Only the children that exist at this point are watched; a widget added later would bypass
    // the filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TfCDSBuscar::eventFilter(QObject* watched, QEvent* event)
{
    // Events other than keys keep their normal handling.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    // Key releases go to FormKeyUp. Esc presses are swallowed, which keeps the dialog's own
    // Esc-press handling from closing it. Other presses in the value edit go to eBuscarKeyPress.
    runGuarded([&] {
        if (event->type() == QEvent::KeyRelease)
            handled = FormKeyUp(key);
        else if (key->key() == Qt::Key_Escape)
            handled = true; // the form closes when Esc comes up, not when it goes down
        else if (watched == eBuscar)
            handled = eBuscarKeyPress(key);
    });
    // True stops the event before it reaches the control.
    return handled;
}

bool TfCDSBuscar::FormKeyUp(QKeyEvent* event)
{
    // Auto-repeat releases are ignored, so holding Esc closes the form once, on the real release.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat())
        return false;
    close();
    return true;
}

bool TfCDSBuscar::eBuscarKeyPress(QKeyEvent* event)
{
    // Keys that produce no text or several characters (arrows, Shift, input-method text) pass
    // through unchanged.
    if (event->text().size() != 1)
        return false;
    const QChar typed = event->text().at(0);
    const QChar put = searchValueCharacter(typed, formatSettings().decimalSeparator);
    // When the mapping keeps the character, the key goes on to the edit and its validator.
    // Otherwise the mapped character is inserted instead and the original key is swallowed.
    if (put == typed)
        return false;
    eBuscar->insert(QString(put));
    return true;
}

void TfCDSBuscar::eBuscarChange()
{
    // An empty value disables the toolbar as a whole and leaves the buttons' own states alone; the
    // next non-empty text resets them below.
    if (eBuscar->text().isEmpty()) {
        tbBuscar->setEnabled(false);
        return;
    }
    tbBuscar->setEnabled(true);
    // Any change to the value restarts the search: the caption returns to "&Busqueda" and
    // buscando_ is cleared, so the next click calls startSearch.
    showButton(tbNext, kSearchCaption, SearchPicture::Search);
    tbNext->setEnabled(true);
    tbPrior->setEnabled(false);
    buscando_ = false;
}

// A decimal shows its two places once typed; the value is the same, so a search goes on.
void TfCDSBuscar::eBuscarExit()
{
    if (tipo_ != TTipoFiltro::tfDecimal || eBuscar->text().isEmpty())
        return;
    // The blocker keeps eBuscarChange from firing, which would reset buscando_ and the buttons.
    const QSignalBlocker sameValue(eBuscar);
    eBuscar->setText(withTwoDecimals(eBuscar->text()));
}

void TfCDSBuscar::tbNextClick(QToolButton* sender)
{
    // The first click after a value change starts the search instead of stepping.
    if (!buscando_) {
        startSearch();
        return;
    }
    RecordSet& records = campo_.recordSet();
    if (sender == tbNext) {
        tbPrior->setEnabled(true);
        // Each button's enabled state follows the result of its own step. At the last match
        // findNext fails, Next is disabled and Prior stays enabled.
        tbNext->setEnabled(records.findNext());
    } else {
        tbNext->setEnabled(true);
        tbPrior->setEnabled(records.findPrior());
    }
}

// The condition becomes the record set's filter text with filtering off: it only finds records.
// The search starts after the current record.
void TfCDSBuscar::startSearch()
{
    RecordSet& records = campo_.recordSet();
    const QString condition = searchCondition(campo_.fieldName(), tipo_, eBuscar->text());
    // The filter text is about to be replaced, so an active filter is switched off and the user is
    // warned.
    if (records.filtered()) {
        records.setFiltered(false);
        uiEffects().showWarning(
            QStringLiteral("Filtro desactivado!!\nEsta acción desactiva el filtro actual!!"));
    }
    records.setFilterText(condition);
    records.checkBrowseMode();
    // The current record is remembered; findFirst moves to the first match, then the cursor
    // returns to the remembered record if it is still valid. findNext then finds the first match
    // after it. If the bookmark is no longer valid, the search continues from the first match.
    const Bookmark start = records.bookmark();
    records.findFirst();
    if (records.bookmarkValid(start))
        records.gotoBookmark(start);
    records.findNext();
    // From here on the button reads "&Siguiente" and steps instead of restarting.
    showButton(tbNext, QStringLiteral("&Siguiente"), SearchPicture::Next);
    buscando_ = true;
}

void TfCDSBuscar::btReemplazarClick()
{
    const QString refusal =
        replaceRefusal(tipo_, eTextoBuscado->text(), campo_.recordSet().readOnly());
    if (refused(refusal)) {
        // Focus moves to the find edit only when the refusal is that it is empty.
        if (refusal == kNoFindText)
            eTextoBuscado->setFocus();
        return;
    }
    // The refusal check passed, so the replacement runs over the field through the helper.
    replaceTextInField(campo_, eTextoBuscado->text(), eTextoNuevo->text());
}

void TfCDSBuscar::btAnadirClick()
{
    const QString refusal = appendRefusal(tipo_, eAppendTInicio->text(), eAppendTFin->text(),
                                          campo_.recordSet().readOnly());
    if (refused(refusal)) {
        // As with replace, focus moves only when the refusal is that no text to append was given.
        if (refusal == kNoAppendText)
            eAppendTInicio->setFocus();
        return;
    }
    addTextToField(campo_, eAppendTInicio->text(), eAppendTFin->text());
}
