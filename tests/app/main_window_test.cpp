/*
 * Checks the main window as first shown and as the user handles it: its titles, pages, texts,
 * sizes, fonts and colours, and the lookup of every control by name. It also covers the placement
 * of Salir beside the tabs, the key filters and capitals of the edits, the Tab order and the about
 * links. Each test gets a fresh window from the MainWindowTest fixture, and boxes and opened
 * addresses land in the recording double rather than on the desktop.
 */
#include "app/app_texts.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

// The first page tab is six spaces, and the ampersands mark mnemonics. Every verdict label starts
// empty and the census strip starts hidden.
TEST_F(MainWindowTest, StartsOnTheVerifyPageWithItsInitialTexts)
{
    EXPECT_EQ(window->windowTitle(),
              "Moravel NIF: Verificador de NIF español y número de IVA comunitario (1.25.1.0)");
    EXPECT_EQ(QApplication::applicationName(), kApplicationTitle);
    EXPECT_EQ(window->size(), QSize(781, 532));

    auto* pcConsulta = control<QTabWidget>("pcConsulta");
    auto* pcVerificar = control<QTabWidget>("pcVerificar");
    EXPECT_EQ(pcConsulta->currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(pcVerificar->currentWidget()->objectName(), "TabSheet3");
    const QStringList pages = {"      ", "&Verificar NIF", "&Otras verificaciones"};
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pcConsulta->tabText(i), pages[i]);
    const QStringList subPages = {"Ve&rificar", "Países U.E.",
                                  "&Códigos personas jurídicas en España",
                                  "&NIF personas físicas y NIE en España"};
    for (int i = 0; i < subPages.size(); ++i)
        EXPECT_EQ(pcVerificar->tabText(i), subPages[i]);

    // ePais starts as ES, the country whose NIFs get a verdict as they are typed.
    EXPECT_EQ(edit("ePais")->text(), "ES");
    EXPECT_EQ(edit("eNIF")->text(), "");
    for (const char* verdict : {"lVNif", "lVNSS", "lVNCB", "lIBAN"})
        EXPECT_EQ(label(verdict)->text(), "") << verdict;
    EXPECT_EQ(label("lResultado")->text(), "RESULTADO");
    EXPECT_TRUE(control<QPlainTextEdit>("mResultado")->toPlainText().isEmpty());
    EXPECT_FALSE(control("ghRespuesta")->isVisible());
    EXPECT_EQ(control<QPushButton>("btClose")->text(), "&Salir");
    EXPECT_EQ(control<QPushButton>("btClose")->size(), QSize(107, 28));
}

// control() records a failure that names each control it cannot find, so the loop needs no
// assertion of its own.
TEST_F(MainWindowTest, EveryControlIsFoundByItsName)
{
    for (const char* name : {"TabSheet2",
                             "TabSheet1",
                             "TabSheet5",
                             "TabSheet3",
                             "TabSheet6",
                             "tsCodPerJurES",
                             "TabSheet4",
                             "imLogoMoravel",
                             "Label34",
                             "lEmail",
                             "ePais",
                             "eNIF",
                             "btComprobar",
                             "mResultado",
                             "btAT",
                             "pNIFCenso",
                             "Label2",
                             "lVNif",
                             "Image1",
                             "lResultado",
                             "gbCensoDatos",
                             "lblNIF",
                             "eNIFC",
                             "lblNombre",
                             "eNombre",
                             "btComprobarNIFCenso",
                             "gbRespuesta",
                             "l1",
                             "eNIFRespuesta",
                             "Label14",
                             "eNombreRespuesta",
                             "ghRespuesta",
                             "gbFiltro",
                             "Label8",
                             "eReferencia",
                             "Label7",
                             "eBuscado",
                             "cdsgDatos",
                             "cdsgLetraNIFPerJur",
                             "GroupBox1",
                             "Label9",
                             "eNSS",
                             "lVNSS",
                             "Label13",
                             "Label12",
                             "GroupBox2",
                             "eEntidad",
                             "Label3",
                             "eSucursal",
                             "lSucursal",
                             "eDC",
                             "Label10",
                             "eNCB",
                             "Label11",
                             "btVNCB",
                             "lVNCB",
                             "lIBAN",
                             "btClose"})
        control(name);
}

// Widths of the edits, pixel font sizes and text colours as laid out. The last loop requires every
// widget, named or not, to have no tooltip.
TEST_F(MainWindowTest, ControlsHaveTheirSizesFontsAndColours)
{
    const std::pair<const char*, int> widths[] = {
        {"ePais", 30}, {"eNIF", 107}, {"eNSS", 98},        {"eEntidad", 44}, {"eSucursal", 44},
        {"eDC", 25},   {"eNCB", 84},  {"eReferencia", 38}, {"eBuscado", 106}};
    for (const auto& [name, width] : widths)
        EXPECT_EQ(control(name)->width(), width) << name;
    EXPECT_EQ(control("btComprobar")->size(), QSize(87, 64));
    EXPECT_EQ(control("Image1")->size(), QSize(16, 11));
    EXPECT_EQ(control("gbFiltro")->height(), 45);

    // The seven entry fields share a 13-pixel font and green text.
    for (const char* name : {"ePais", "eNIF", "eNSS", "eEntidad", "eSucursal", "eDC", "eNCB"}) {
        EXPECT_EQ(edit(name)->font().pixelSize(), 13) << name;
        EXPECT_EQ(edit(name)->palette().color(QPalette::Text), QColor(0, 128, 0)) << name;
    }
    EXPECT_EQ(QFontInfo(window->font()).family(), "Tahoma");
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_EQ(textColor(control("TabSheet3")), QColor(0, 64, 128));
    EXPECT_EQ(textColor(control("gbCensoDatos")), QColor(0, 102, 153));
    EXPECT_TRUE(control("gbRespuesta")->font().bold());
    EXPECT_EQ(textColor(label("Label34")), QColor(17, 102, 170));
    EXPECT_EQ(label("Label34")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label("lResultado")->font().pixelSize(), 19);
    EXPECT_TRUE(label("lResultado")->font().bold());
    EXPECT_EQ(control("mResultado")->font().pixelSize(), 12);
    EXPECT_EQ(control("ghRespuesta")->height(), 31);
    for (QWidget* w : window->findChildren<QWidget*>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << qPrintable(w->objectName());
}

// btClose must start on the first pixel after the drawn end of the last tab, at the top, and stay
// inside the window. This must hold under the window's own look and under three more style and
// font pairs.
TEST_F(MainWindowTest, SalirSitsRightOfTheTabsWhateverTheirStyleAndFont)
{
    auto* tabs = control<QTabWidget>("pcConsulta");
    auto* close = control<QPushButton>("btClose");
    // Where the last tab ends as the bar draws it; the bar itself may be wider.
    const auto tabsEnd = [&] {
        QTabBar* bar = tabs->tabBar();
        // topRight() is the tab's last pixel, so one is added: a last tab ending at x 250 puts
        // Salir at 251.
        return bar->mapTo(window.get(), bar->tabRect(bar->count() - 1).topRight()).x() + 1;
    };
    EXPECT_EQ(close->x(), tabsEnd());
    EXPECT_EQ(close->y(), 0);
    EXPECT_LE(close->geometry().right(), window->width() - 1);

    struct Look {
        const char* style;
        int pixelSize;
    };
    for (const Look& look : {Look{"Fusion", 16}, Look{"Windows", 11}, Look{"Windows", 20}}) {
        // The style lives only for this pass, so the bar is handed back to the default style
        // before the style is destroyed at the end of the loop body.
        std::unique_ptr<QStyle> style(QStyleFactory::create(look.style));
        ASSERT_NE(style, nullptr) << look.style;
        tabs->tabBar()->setStyle(style.get());
        QFont font = tabs->font();
        font.setPixelSize(look.pixelSize);
        tabs->setFont(font);
        // The relayout follows the style and font change through events, hence the wait rather
        // than a direct comparison.
        EXPECT_TRUE(QTest::qWaitFor([&] { return close->x() == tabsEnd(); }))
            << look.style << " " << look.pixelSize << ": Salir at " << close->x()
            << ", tabs end at " << tabsEnd();
        tabs->tabBar()->setStyle(nullptr);
    }
}

// eNIF drops hyphens, dots, slashes and blanks but keeps commas, and eNIFC also drops commas,
// backslashes and underscores. eNSS drops slashes, blanks and hyphens, and eEntidad filters
// nothing.
TEST_F(MainWindowTest, KeyFiltersDropSeparatorsOnlyWhereTheyApply)
{
    type("eNIF", "1234-5.6/7 8");
    EXPECT_EQ(edit("eNIF")->text(), "12345678");
    type("eNIFC", "1234-5.6/7 8,\\_");
    EXPECT_EQ(edit("eNIFC")->text(), "12345678");
    type("eEntidad", "1234-5.6/7 8");
    EXPECT_EQ(edit("eEntidad")->text(), "1234-5.6/7 8");
    type("eNIF", "1,2");
    EXPECT_EQ(edit("eNIF")->text(), "1,2");
    type("eNSS", "28/1234 5678-40");
    EXPECT_EQ(edit("eNSS")->text(), "281234567840");
}

// Capitals also come to text inserted without key events, as in ePais; eNombre keeps lower case.
TEST_F(MainWindowTest, UpperCaseFieldsTurnTypedAndPastedLettersIntoCapitals)
{
    type("eNIF", "x1234567l");
    EXPECT_EQ(edit("eNIF")->text(), "X1234567L");
    edit("ePais")->selectAll();
    edit("ePais")->insert("fr");
    EXPECT_EQ(edit("ePais")->text(), "FR");
    type("eNombre", "Garcia Lopez");
    EXPECT_EQ(edit("eNombre")->text(), "Garcia Lopez");
}

// Five Tabs from btComprobar go through the result box into the census area without typing a tab
// into mResultado. Two Backtabs from btComprobarNIFCenso land on eNIFC.
TEST_F(MainWindowTest, TabWalksFromTheVatCheckThroughTheResultToTheCensusArea)
{
    QWidget* start = control("btComprobar");
    ASSERT_TRUE(focusOn(start));
    QStringList walk;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, QStringList({"mResultado", "btAT", "eNIFC", "eNombre", "btComprobarNIFCenso"}));
    EXPECT_TRUE(control<QPlainTextEdit>("mResultado")->toPlainText().isEmpty())
        << "Tab must not be typed into the result";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "eNIFC");
}

TEST_F(MainWindowTest, SalirClosesTheWindow)
{
    // Salir hides the window, which the fixture still owns.
    QTest::mouseClick(control<QPushButton>("btClose"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// The logo and Label34 both open the maker's web address, and lEmail opens a mailto address. When
// opening fails, each of the two labels shows its own message quoting the target.
TEST_F(MainWindowTest, AboutLinksOpenTheMakersAddressesOrSayWhyNot)
{
    QTest::mouseClick(control("imLogoMoravel"), Qt::LeftButton);
    QTest::mouseClick(label("Label34"), Qt::LeftButton);
    QTest::mouseClick(label("lEmail"), Qt::LeftButton);
    EXPECT_EQ(ui.openedTargets,
              QStringList({kMakerWebAddress, kMakerWebAddress, "mailto:" + kMakerEmail}));
    EXPECT_TRUE(ui.boxes.empty());

    ui.openSucceeds = false;
    QTest::mouseClick(label("Label34"), Qt::LeftButton);
    QTest::mouseClick(label("lEmail"), Qt::LeftButton);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].kind, "message");
    EXPECT_EQ(ui.boxes[0].text, "Error al mostrar: \"" + kMakerWebAddress + "\"");
    EXPECT_EQ(ui.boxes[1].text, "Error al enviar email a: \"mailto:" + kMakerEmail + "\"");
}
