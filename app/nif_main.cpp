/*
 * Builds the main window and routes its events to library calls. The constructor makes the census
 * check and the reference tables before the pages are built. It connects the signals once the
 * controls exist, opens the tables after that and creates the form helpers last. Every slot is
 * wrapped by guardedSlot, and FormShow by runGuarded. Typing in the country or NIF edits
 * recomputes the NIF verdict at once, while the bank account is checked only when its button is
 * pressed.
 */
#include "app/nif_main.h"

#include "app/app_pictures.h"
#include "app/app_texts.h"
#include "app/clickable_widgets.h"
#include "app/desktop_open.h"
#include "app/verdict_label.h"
#include "data/data_source.h"
#include "data/record_set.h"
#include "formhelpers/AltRepaintFix.h"
#include "formhelpers/CKeysOnForm.h"
#include "formhelpers/PFocusHelper.h"
#include "online/census_check.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/ui_effects.h"
#include "validation/bank_account.h"
#include "validation/nif_verdict.h"
#include "validation/social_security.h"

#include "app/image_button.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>

// ilImagenes is const, so it can only be filled here in the initialiser list; buildBankAccountBox
// later reads its entry 1.
TfNIFMain::TfNIFMain(QWidget* parent) : QWidget(parent), ilImagenes(imageList())
{
    setObjectName(QStringLiteral("fNIFMain"));
    setWindowTitle(kApplicationTitle + QStringLiteral(" (") + kApplicationVersion + ')');
    setWindowIcon(programIcon());
    resize(781, 532);
    // useCertificateFolder can later replace this check with one that reads another folder.
    IdHTTPWS = makeCensusCheck(defaultCertificateFolder());
    // Tables are created before the pages, whose grids show them, and opened only after the
    // handlers are connected.
    createReferenceTables();
    buildPages();
    connectHandlers();
    openReferenceTables();
    // The helpers are created last, once every control of the pages exists.
    createFormHelpers();
}

// Enter as Tab, the focus glow and the accelerator repaint, with the window's settings.
void TfNIFMain::createFormHelpers()
{
    PFocusHelper1 = new TPFocusHelper(this);
    PFocusHelper1->setObjectName(QStringLiteral("PFocusHelper1"));
    PFocusHelper1->setColor(rgbColorValue(0, 255, 0));
    // Buttons and the usual input kinds take the green focus glow.
    PFocusHelper1->setIncludeControls(icEdit | icListBox | icComboBox | icDateTimePicker |
                                      icButton | icDBLookupComboBox | icRadioGroup);
    KeysOnForm1 = new TKeysOnForm(this);
    KeysOnForm1->setObjectName(QStringLiteral("KeysOnForm1"));
    // Enter moves to the next control, in grids as well, and Alt+Left and Alt+Right step to the
    // previous and next control.
    KeysOnForm1->setEnterAsTab(true);
    KeysOnForm1->setEnterAsTabInDBGrid(true);
    KeysOnForm1->setPriorControlOnALTLeft(true);
    KeysOnForm1->setNextControlOnALTRight(true);
    AltRepaintFix1 = new TAltRepaintFix(this);
    AltRepaintFix1->setObjectName(QStringLiteral("AltRepaintFix1"));
}

TfNIFMain::~TfNIFMain() = default;

void TfNIFMain::connectHandlers()
{
    // Every handler goes through guardedSlot rather than being connected directly.
    connect(btClose, &QPushButton::clicked, this, guardedSlot(this, &TfNIFMain::btCloseClick));
    connect(imLogoMoravel, &PictureBox::clicked, this,
            guardedSlot(this, &TfNIFMain::imLogoMoravelClick));
    // The caption next to the logo opens the same web address as the logo itself.
    connect(Label34, &LinkLabel::clicked, this, guardedSlot(this, &TfNIFMain::imLogoMoravelClick));
    connect(lEmail, &LinkLabel::clicked, this, guardedSlot(this, &TfNIFMain::lEmailClick));
    connect(ePais, &QLineEdit::textChanged, this, guardedSlot(this, &TfNIFMain::ePaisChange));
    connect(eNIF, &QLineEdit::textChanged, this, guardedSlot(this, &TfNIFMain::eNIFChange));
    connect(eNSS, &QLineEdit::textChanged, this, guardedSlot(this, &TfNIFMain::eNSSChange));
    connect(btVNCB, &QPushButton::clicked, this, guardedSlot(this, &TfNIFMain::btVNCBClick));
    connect(btComprobar, &QPushButton::clicked, this,
            guardedSlot(this, &TfNIFMain::btComprobarClick));
    connect(Image1, &PictureBox::clicked, this, guardedSlot(this, &TfNIFMain::Image1Click));
    connect(btComprobarNIFCenso, &QPushButton::clicked, this,
            guardedSlot(this, &TfNIFMain::btComprobarNIFCensoClick));
    connect(btAT, &QPushButton::clicked, this, guardedSlot(this, &TfNIFMain::btATClick));
    connect(eReferencia, &QLineEdit::textChanged, this,
            guardedSlot(this, &TfNIFMain::eReferenciaChange));
    // Both filter edits share one handler, so a change in either one rebuilds the filter from
    // both.
    connect(eBuscado, &QLineEdit::textChanged, this,
            guardedSlot(this, &TfNIFMain::eReferenciaChange));
    connect(dsDatos, &DataSource::dataChange, this,
            guardedSlot(this, &TfNIFMain::dsDatosDataChange));
}

void TfNIFMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised; only the program's own show() gets past this point.
    if (event->spontaneous())
        return;
    // Centring happens on the first show alone, so a window the user has moved stays where it is
    // when it is shown again.
    if (!shownBefore_)
        centreOnScreen();
    shownBefore_ = true;
    // FormShow runs on every later non-spontaneous show as well, putting back the country and
    // clearing the verdicts.
    runGuarded([this] { FormShow(); });
}

void TfNIFMain::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    // The frame geometry includes the title bar and borders, so the whole window is centred in the
    // available area, which leaves out taskbars.
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void TfNIFMain::FormShow()
{
    // When the text changes, textChanged runs ePaisChange, which looks up the member state and
    // recomputes the NIF verdict.
    ePais->setText(QStringLiteral("ES"));
    for (QLabel* verdict : {lVNif, lVNSS, lVNCB, lIBAN})
        verdict->clear();
}

void TfNIFMain::btCloseClick()
{
    close();
}

void TfNIFMain::imLogoMoravelClick()
{
    openWithDesktop(kMakerWebAddress, kShowFailureLead);
}

void TfNIFMain::lEmailClick()
{
    openWithDesktop(QStringLiteral("mailto:") + kMakerEmail,
                    QStringLiteral("Error al enviar email a: "));
}

void TfNIFMain::ePaisChange()
{
    lookUpMemberState();
    // The verdict depends on the country as well as the NIF, so a country change must recompute
    // it.
    eNIFChange();
}

void TfNIFMain::eNIFChange()
{
    showVerdict(lVNif, nifVerdict(ePais->text(), eNIF->text()));
}

void TfNIFMain::eNSSChange()
{
    showVerdict(lVNSS, socialSecurityVerdict(eNSS->text()));
}

void TfNIFMain::btVNCBClick()
{
    // The four parts go in as typed. lIBAN takes result.iban as it is, so an empty IBAN clears the
    // label.
    const BankAccountVerdict result =
        bankAccountVerdict(eEntidad->text(), eSucursal->text(), eDC->text(), eNCB->text());
    showVerdict(lVNCB, result.verdict);
    lIBAN->setText(result.iban);
}
