// The window's pages and their controls: names, captions, sizes, fonts, colours and tab order.
#include "app/app_pictures.h"
#include "app/app_texts.h"
#include "app/clickable_widgets.h"
#include "app/edit_behaviours.h"
#include "app/gradient_header.h"
#include "app/image_button.h"
#include "app/named_widget.h"
#include "app/nif_main.h"
#include "app/tab_row_button.h"
#include "app/widget_style.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each page is a named widget that fills its background with its palette's window colour, so the
// tab widget's own backdrop never shows around the page's controls.
QWidget* makePage(const char* name)
{
    auto* page = makeNamed<QWidget>(name);
    page->setAutoFillBackground(true);
    return page;
}

// Document mode drops the frame around the pages, and with scroll buttons off the tab bar asks for
// room for every tab instead of hiding some behind scroll arrows.
void makeFlatTabs(QTabWidget* tabs)
{
    tabs->setDocumentMode(true);
    tabs->setUsesScrollButtons(false);
}
} // namespace

void TfNIFMain::buildPages()
{
    // Tahoma 11 px is the window-wide font; every control below inherits it unless it sets its
    // own.
    setFont(tahoma(11));
    pcConsulta.reset(makeNamed<QTabWidget>("pcConsulta"));
    makeFlatTabs(pcConsulta.get());
    // The 22 px icon size matches the one btClose uses, so the leave button lines up with the tabs
    // beside it.
    pcConsulta->setIconSize(QSize(22, 22));
    // The page open at start goes in first, so that it is current from the start and no other
    // page is laid out for a moment before it.
    pcConsulta->addTab(buildVerifyPages(), ilImagenes[1], QStringLiteral("&Verificar NIF"));
    // Inserting at index 0 puts the about page leftmost, and the tab bar moves its current index
    // from 0 to 1 along with the verify page, so the verify page stays current. Its caption is
    // only spaces, so the tab shows its icon with some padding.
    pcConsulta->insertTab(0, buildAboutPage(), ilImagenes[2], QStringLiteral("      "));
    pcConsulta->addTab(buildOtherChecksPage(), ilImagenes[1],
                       QStringLiteral("&Otras verificaciones"));

    // Zero margins let the tab widget fill the window edge to edge, which keeps the tab row at y 0
    // where btClose is placed.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcConsulta.get());

    // The leave button sits on the tab row, right of the tabs, but belongs to the window.
    btClose = makeNamed<QPushButton>("btClose", ilImagenes[0], QStringLiteral("&Salir"), this);
    // btClose is a child of the window, outside the layout, so its size is set by hand: 107 by 28
    // at the origin, and keepRightOfTabs later changes only its x.
    btClose->setFlat(true);
    btClose->setIconSize(QSize(22, 22));
    btClose->setGeometry(0, 0, 107, 28);
    // Raised so that it stays above pcConsulta, which covers the same top row of the window.
    btClose->raise();
    keepRightOfTabs(btClose, pcConsulta.get());
    // Keyboard focus goes from the tabs to the leave button.
    setTabOrder(pcConsulta.get(), btClose);
}

QWidget* TfNIFMain::buildAboutPage()
{
    auto* page = makePage("TabSheet2");
    auto* panel = makeNamed<QWidget>("pAcerca");
    // The panel fills with white and covers the whole page, because the page layout below has no
    // margins.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    imLogoMoravel = makeNamed<PictureBox>("imLogoMoravel", kMakerLogoFile);
    imLogoMoravel->setProperty("hint", kMakerWebAddress);
    // The logo never gets shorter than 89 px, while its width may shrink to 1 px on a narrow page.
    imLogoMoravel->setMinimumSize(1, 89);
    Label34 = makeNamed<LinkLabel>("Label34", kMakerWebAddress);
    lEmail = makeNamed<LinkLabel>("lEmail", kMakerEmail);
    for (LinkLabel* link : {Label34, lEmail}) {
        link->setFont(tahoma(13, true));
        setTextColor(link, colors::kLink);
        link->setAlignment(Qt::AlignCenter);
    }

    auto* layout = new QVBoxLayout(panel);
    // Stretches of 2 above and 3 below split the spare height 2/5 to 3/5, so the logo and links
    // sit a little above the middle.
    layout->addStretch(2);
    layout->addWidget(imLogoMoravel);
    layout->addSpacing(16);
    layout->addWidget(Label34);
    layout->addWidget(lEmail);
    layout->addStretch(3);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(panel);
    return page;
}

QWidget* TfNIFMain::buildVerifyPages()
{
    auto* page = makePage("TabSheet1");
    pcVerificar = makeNamed<QTabWidget>("pcVerificar");
    makeFlatTabs(pcVerificar);
    pcVerificar->addTab(buildVerifyPage(), QStringLiteral("Ve&rificar"));
    pcVerificar->addTab(buildMemberStatesPage(), QStringLiteral("Países U.E."));
    pcVerificar->addTab(buildEntityLettersPage(),
                        QStringLiteral("&Códigos personas jurídicas en España"));
    pcVerificar->addTab(buildHelpPage(), QStringLiteral("&NIF personas físicas y NIE en España"));
    auto* layout = new QVBoxLayout(page);
    // The 2 px top margin keeps the inner tab row off the outer one.
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(pcVerificar);
    return page;
}

QWidget* TfNIFMain::buildVerifyPage()
{
    auto* page = makePage("TabSheet3");
    // The dark blue goes through the page's palette, so every label on the page takes it unless it
    // sets its own colour.
    setTextColor(page, colors::kDarkBlue);

    ePais = makeCheckInput("ePais", 30);
    eNIF = makeCheckInput("eNIF", 107);
    discardTypedCharacters(eNIF, kIdentifierSeparators);
    auto* label2 = makeNamedLabel("Label2", QStringLiteral("NIF:"), ePais);
    label2->setFont(tahoma(13));
    lVNif = makeNamedLabel("lVNif", QString());

    auto* nifRow = new QHBoxLayout;
    nifRow->addWidget(label2);
    nifRow->addWidget(ePais);
    nifRow->addWidget(eNIF);
    nifRow->addSpacing(6);
    // With stretch 1, lVNif takes all the row width the inputs leave over; it starts empty.
    nifRow->addWidget(lVNif, 1);

    btComprobar =
        makeNamed<ImageButton>("btComprobar", QStringLiteral("Validar Nº IVA U.E. en VIES"),
                               ilImagenes[3], ImageButton::PicturePlace::Above);
    // btAT gets the same 87 px width, so the two image buttons line up in one column.
    btComprobar->setFixedSize(87, 64);
    Image1 = makeNamed<PictureBox>("Image1", kViesPictureFile);
    Image1->setFixedSize(16, 11);
    lResultado = makeNamedLabel("lResultado", QStringLiteral("RESULTADO"));
    lResultado->setFont(tahoma(19, true));
    lResultado->setAlignment(Qt::AlignCenter);
    lResultado->setWordWrap(true);
    mResultado = makeNamed<QPlainTextEdit>("mResultado");
    // Tab moves on to the census area rather than being typed into the result.
    mResultado->setTabChangesFocus(true);
    mResultado->setFont(courierNew(12));
    setBaseColor(mResultado, colors::kCream);
    setTextColor(mResultado, Qt::black);

    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(Image1, 0, Qt::AlignVCenter);
    verdictRow->addWidget(lResultado, 1);
    auto* viesColumn = new QVBoxLayout;
    viesColumn->addLayout(verdictRow);
    viesColumn->addWidget(mResultado, 1);
    auto* viesRow = new QHBoxLayout;
    viesRow->addWidget(btComprobar, 0, Qt::AlignTop);
    viesRow->addLayout(viesColumn, 1);

    btAT = makeNamed<ImageButton>("btAT", QStringLiteral("Censo AEAT"), taxAgencyGlyph(),
                                  ImageButton::PicturePlace::Above);
    btAT->setFixedWidth(87);
    setTextColor(btAT, colors::kBlue);
    auto* censusRow = new QHBoxLayout;
    censusRow->addWidget(btAT, 0, Qt::AlignTop);
    censusRow->addWidget(buildCensusPanel(), 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(nifRow);
    // Stretches 2 and 3 give the result area 2/5 and the census area 3/5 of the spare height.
    layout->addLayout(viesRow, 2);
    layout->addLayout(censusRow, 3);

    setTabOrder(ePais, eNIF);
    setTabOrder(eNIF, btComprobar);
    setTabOrder(btComprobar, mResultado);
    setTabOrder(mResultado, btAT);
    // eNIFC is made by buildCensusPanel, which ran above when the census row was built; this call
    // needs it to exist already.
    setTabOrder(btAT, eNIFC);
    return page;
}
