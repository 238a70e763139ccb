// The search and replace dialog driven as a user drives it, on a writable grid of countries with
// Spanish settings: the search walk, the filter warning, number fields, the replace and append
// commands with their messages, and how it opens and closes.
#include "data/record_set.h"
#include "grid/field_defs.h"
#include "grid/grid_fixture.h"
#include "grid/search_dialog_fixture.h"
#include "platform/format_settings.h"

using namespace search_dialog;

namespace {
// A grid of four countries on Spanish settings, shown before each test. The settings go in before
// the base SetUp runs.
class SearchDialogTest : public GridTest {
protected:
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        GridTest::SetUp();
        show();
    }

    // The dialog over a field, shown as the grid shows it but without its modal loop.
    std::unique_ptr<TfCDSBuscar> openOn(const char* fieldName)
    {
        // CreateBuscar returns null for a refused field, as the date test below shows, so the
        // window is awaited only when a dialog came back. The caller owns it.
        auto dialog = TfCDSBuscar::CreateBuscar(&grid, records.fieldByName(fieldName));
        if (dialog) {
            dialog->show();
            // Typed keys, focus checks and the storing of edits below act as for a user only once
            // the dialog is the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        }
        return dialog;
    }

    // CODE of the record set's current record.
    QString currentCode() const { return records.fieldByName("CODE").asString(); }

    // The names as the grid shows them, in the order it shows the records.
    QStringList shownNames() const
    {
        QStringList names;
        // Reads displayText row by row, so the list follows the record set's current order and
        // shows the text as displayed.
        for (int row = 0; row < records.recordCount(); ++row)
            names << records.displayText(row, records.fieldByName("NAME").index());
        return names;
    }

    // Joins the recorded boxes as "kind:text" with '|' between them; for example, two read-only
    // refusals give "message:…|message:…".
    QString messages() const
    {
        QStringList texts;
        for (const auto& box : effects.boxes)
            texts << box.kind + u':' + box.text;
        return texts.join(u'|');
    }
};

// After each caption, the number following '#' is the ImageIndex property, and a trailing '-'
// marks a disabled button. Both search buttons start disabled while the value edit is empty.
TEST_F(SearchDialogTest, OpensOnTheSearchPageWithTheButtonsDisabledAndTheValueFocused)
{
    auto dialog = openOn("NAME");
    EXPECT_EQ(dialog->windowTitle(), "Buscar y reemplazar ?");
    EXPECT_EQ(dialog->font().family(), "Tahoma");
    EXPECT_EQ(dialog->font().pointSize(), 8);
    EXPECT_EQ(dialog->size(), QSize(374, 155));
    EXPECT_EQ(dialog->tipo(), TTipoFiltro::tfTexto);
    auto* pages = control<QTabWidget>(*dialog, "pcBuscar");
    EXPECT_EQ(pages->currentIndex(), 0);
    QStringList captions;
    for (int page = 0; page < pages->count(); ++page)
        captions << pages->tabText(page) + (pages->isTabVisible(page) ? "" : " (hidden)");
    EXPECT_EQ(captions, QStringList({"Buscar", "Reemplazar texto", "Añadir Texto"}));
    EXPECT_EQ(dialog->focusWidget(), edit(*dialog, "eBuscar"));
    EXPECT_EQ(edit(*dialog, "eBuscar")->font().pixelSize(), 16);
    EXPECT_EQ(edit(*dialog, "eBuscar")->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_FALSE(control<QWidget>(*dialog, "tbBuscar")->isEnabled());
    EXPECT_EQ(looks(button(*dialog, "tbNext")), "&Busqueda#2-");
    EXPECT_EQ(looks(button(*dialog, "tbPrior")), "&Anterior#0-");
    EXPECT_EQ(button(*dialog, "tbNext")->iconSize(), QSize(22, 22));
}

// AN is in Alemania and Francia, not in España (Ñ is no N) nor in Austria.
TEST_F(SearchDialogTest, TheSearchWalkStepsFromMatchToMatchAndStopsAtEachEnd)
{
    // Typing "an" shows "AN", because the edit upper-cases what it takes. Only the search button
    // is enabled, since there is no match to go back to yet.
    auto dialog = openOn("NAME");
    type(*dialog, "eBuscar", "an");
    EXPECT_EQ(edit(*dialog, "eBuscar")->text(), "AN");
    EXPECT_EQ(looks(button(*dialog, "tbNext")), "&Busqueda#2");
    EXPECT_EQ(looks(button(*dialog, "tbPrior")), "&Anterior#0-");

    struct Step {
        const char* press;
        const char* current;
        const char* next;
        const char* prior;
    };
    // Each step is a click with the record and button looks expected after it. The first Next goes
    // to Alemania and turns the caption into Siguiente with picture 1. Next again goes to Francia.
    // A Next at the last match stays there and disables Siguiente, and a Prior back at the first
    // match disables Anterior.
    for (const Step& step : {Step{"tbNext", "DE", "&Siguiente#1", "&Anterior#0-"},
                             Step{"tbNext", "FR", "&Siguiente#1", "&Anterior#0"},
                             Step{"tbNext", "FR", "&Siguiente#1-", "&Anterior#0"},
                             Step{"tbPrior", "DE", "&Siguiente#1", "&Anterior#0"},
                             Step{"tbPrior", "DE", "&Siguiente#1", "&Anterior#0-"},
                             Step{"tbNext", "FR", "&Siguiente#1", "&Anterior#0"}}) {
        SCOPED_TRACE(std::string(step.press) + " to " + step.current);
        QTest::mouseClick(button(*dialog, step.press), Qt::LeftButton);
        EXPECT_EQ(currentCode(), step.current);
        // The grid's selected row follows the record set's current row after every move.
        EXPECT_EQ(grid.currentIndex().row(), records.currentRow());
        EXPECT_EQ(looks(button(*dialog, "tbNext")), step.next);
        EXPECT_EQ(looks(button(*dialog, "tbPrior")), step.prior);
    }
    // The search leaves the condition as the filter text but with filtering off, so all four
    // records stay shown; the walk goes by the record set's find calls.
    EXPECT_EQ(records.filterText(), "upper(NAME) like '%AN%'");
    EXPECT_FALSE(records.filtered());
    EXPECT_EQ(records.recordCount(), 4);

    // A new value starts a new search after the current record, Francia: Austria holds "US".
    type(*dialog, "eBuscar", "us");
    // A changed value puts both buttons back in their starting state.
    EXPECT_EQ(looks(button(*dialog, "tbNext")), "&Busqueda#2");
    EXPECT_EQ(looks(button(*dialog, "tbPrior")), "&Anterior#0-");
    QTest::mouseClick(button(*dialog, "tbNext"), Qt::LeftButton);
    // The walk starts after Francia, and the first record holding US from there is Austria.
    EXPECT_EQ(currentCode(), "AT");
    EXPECT_EQ(records.filterText(), "upper(NAME) like '%US%'");

    // Emptying the value disables the tool bar.
    type(*dialog, "eBuscar", "");
    EXPECT_FALSE(button(*dialog, "tbNext")->isEnabled());
    // No message box came up during the whole walk.
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(SearchDialogTest, ASearchOnAFilteredRecordSetWarnsAndShowsEveryRecordAgain)
{
    // Only two of the four records pass this filter before the dialog opens.
    records.setFilterText("ACTIVO = 'S'");
    records.setFiltered(true);
    ASSERT_EQ(records.recordCount(), 2);
    auto dialog = openOn("NAME");
    type(*dialog, "eBuscar", "a");
    QTest::mouseClick(button(*dialog, "tbNext"), Qt::LeftButton);

    // The warning's title and text come as one string split by a newline, under the kind
    // "warning".
    EXPECT_EQ(messages(), "warning:Filtro desactivado!!\nEsta acción desactiva el filtro actual!!");
    EXPECT_FALSE(records.filtered());
    EXPECT_EQ(shownCodes(), "ES DE FR AT");
    EXPECT_EQ(currentCode(), "DE"); // the first record after España, where filtering off left it
}

TEST_F(SearchDialogTest, AFullStopTypesTheCommaWhereTheCommaSeparatesDecimals)
{
    // Spanish settings separate decimals by a comma, so the full-stop key enters a comma, even on
    // a text field.
    auto dialog = openOn("NAME");
    type(*dialog, "eBuscar", "1.5");
    EXPECT_EQ(edit(*dialog, "eBuscar")->text(), "1,5");

    // The settings change while the dialog is open, and the next keys follow them, so the
    // separator is read per keystroke. Spanish is restored for what follows.
    FormatSettings english = FormatSettings::spanish();
    english.decimalSeparator = u'.';
    english.thousandSeparator = u',';
    setFormatSettings(english);
    type(*dialog, "eBuscar", "1.5");
    EXPECT_EQ(edit(*dialog, "eBuscar")->text(), "1.5");
    setFormatSettings(FormatSettings::spanish());
}

TEST_F(SearchDialogTest, ReplacingEnyeByNChangesAndStoresOnlyTheRecordsHoldingIt)
{
    // Adds a fifth record whose name holds two Ñ, and sorts by NAME. Every replacement then
    // changes a sort key while the command walks the records.
    records.append();
    records.fieldByName("CODE").setAsString("XX");
    records.fieldByName("NAME").setAsString("ÑANDÚ Y MAÑANA");
    records.post();
    records.setIndexFieldNames("NAME");
    auto dialog = openOn("NAME");

    // Page 1 holds the replace edits; the push button clicked carries the same caption as the tab.
    control<QTabWidget>(*dialog, "pcBuscar")->setCurrentIndex(1);
    type(*dialog, "eTextoBuscado", "ñ");
    type(*dialog, "eTextoNuevo", "n");
    clickCaption(*dialog, "Reemplazar texto");

    EXPECT_TRUE(effects.boxes.empty());
    // Each Ñ becomes the typed n, and Ú is left as it is. España turns into Espana, and the new
    // record's name now sorts last.
    EXPECT_EQ(shownNames(),
              QStringList({"Alemania", "Austria", "Espana", "Francia", "nANDÚ Y MAnANA"}));
    // The command ends on the last row in order. The Browse state shows every change was posted.
    EXPECT_EQ(records.currentRow(), records.recordCount() - 1);
    EXPECT_EQ(records.state(), RecordState::Browse);
}

// Ordered by the field it changes, every record gets the texts exactly once.
TEST_F(SearchDialogTest, AppendingPutsTheTextsOnceOnEveryRecordEvenOrderedByTheField)
{
    // The index is on the very field being changed, so a record can move in the order while it is
    // being rewritten. Each still gets the prefix and suffix only once.
    records.setIndexFieldNames("NAME");
    auto dialog = openOn("NAME");
    control<QTabWidget>(*dialog, "pcBuscar")->setCurrentIndex(2);
    type(*dialog, "eAppendTInicio", "Z-");
    type(*dialog, "eAppendTFin", "'");
    clickCaption(*dialog, "Añadir texto");

    // The order by NAME is unchanged: the same prefix on every name keeps the relative order.
    EXPECT_EQ(shownCodes(), "DE AT ES FR");
    EXPECT_EQ(shownNames(), QStringList({"Z-Alemania'", "Z-Austria'", "Z-España'", "Z-Francia'"}));
    // The command ends on the last record in the NAME order.
    EXPECT_EQ(currentCode(), "FR");
}

TEST_F(SearchDialogTest, ReplaceAndAppendRefuseWithTheirMessagesAndChangeNothing)
{
    // The refusals come in the order a user meets them: append with no texts, replace with no find
    // text, then read-only for both.
    auto dialog = openOn("NAME");
    auto* pages = control<QTabWidget>(*dialog, "pcBuscar");
    pages->setCurrentIndex(2);
    clickCaption(*dialog, "Añadir texto");
    EXPECT_EQ(messages(), "message:Determina el texto a añadir al principio o al final!!");
    // After a refusal, the focus goes to the edit that needs filling; for append, that is the
    // start text.
    EXPECT_EQ(dialog->focusWidget(), edit(*dialog, "eAppendTInicio"));

    effects.boxes.clear();
    pages->setCurrentIndex(1);
    type(*dialog, "eTextoNuevo", "x");
    clickCaption(*dialog, "Reemplazar texto");
    EXPECT_EQ(messages(), "message:Determina el texto a buscar!!");
    EXPECT_EQ(dialog->focusWidget(), edit(*dialog, "eTextoBuscado"));

    effects.boxes.clear();
    // Read-only is set after the dialog opened, so it is checked when the button is clicked, not
    // when the dialog opens.
    records.setReadOnly(true);
    type(*dialog, "eTextoBuscado", "a");
    clickCaption(*dialog, "Reemplazar texto");
    pages->setCurrentIndex(2);
    type(*dialog, "eAppendTFin", "x");
    clickCaption(*dialog, "Añadir texto");
    EXPECT_EQ(messages(),
              "message:Dataset en modo solo lectura!!|message:Dataset en modo solo lectura!!");
    // Neither command changed anything: the order and the current record's name are as at the
    // start.
    EXPECT_EQ(shownCodes(), "ES DE FR AT");
    EXPECT_EQ(records.fieldByName("NAME").asString(), "España");
}

TEST_F(SearchDialogTest, EscClosesTheDialogWhenTheKeyComesUp)
{
    // Only the release of Esc closes the dialog; the press alone leaves it shown.
    auto dialog = openOn("NAME");
    QLineEdit* value = edit(*dialog, "eBuscar");
    QTest::keyPress(value, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyRelease(value, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// The grid's command on the selected column: a dialog over a text column that runs until Esc, no
// dialog over a memo column.
TEST_F(SearchDialogTest, TheGridOpensItOverTheSelectedFieldUntilItCloses)
{
    // Column 1 is NAME. BuscarEnCampoSel runs the dialog modally, so whileModal drives it from its
    // timer, and the command returns after Esc closes it.
    grid.setCurrentIndex(model()->index(0, 1)); // NAME
    QString title;
    whileModal<TfCDSBuscar>([&] { grid.BuscarEnCampoSel(); },
                            [&](TfCDSBuscar& dialog) {
                                // campo() gives the field the dialog was opened over.
                                title = dialog.campo().fieldName();
                                type(dialog, "eBuscar", "fr");
                                QTest::mouseClick(button(dialog, "tbNext"), Qt::LeftButton);
                                pressEscape(dialog);
                            });
    EXPECT_EQ(title, "NAME");
    // The search moved the current record, and it stays there after the dialog closed.
    EXPECT_EQ(currentCode(), "FR");
    // No modal window is left once the command has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A memo column gets a refusal box and no dialog, so the command is called directly and
    // returns at once.
    grid.setCurrentIndex(model()->index(0, 5)); // NOTES, a memo
    ASSERT_EQ(grid.selectedField()->fieldName(), "NOTES");
    grid.BuscarEnCampoSel();
    EXPECT_EQ(messages(), "message:La busqueda de este tipo de campo no esta soportada!!");
}

// Whole numbers and decimals: only the search page, and the value edit takes only numbers.
class NumberSearchTest : public ::testing::Test {
protected:
    // A record set of its own, without a grid, for dialogs with no parent. The rows give no value
    // for ALTA.
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        records.setFieldDefs({fieldDef("NOMBRE", FieldDataType::String, 20),
                              fieldDef("CUENTA", FieldDataType::SmallInt),
                              fieldDef("TIPO", FieldDataType::Currency),
                              fieldDef("ALTA", FieldDataType::Date)});
        records.appendRow({"uno", 7, 1.5});
        records.appendRow({"dos", 8, 2.25});
        records.appendRow({"tres", 7, 1.5});
        records.appendRow({"cuatro", 7, 1.5});
        records.open();
    }

    RecordingUiEffects effects;
    RecordSet records;
};

TEST_F(NumberSearchTest, NumberFieldsSearchOnlyByValueTypedAsANumber)
{
    struct Case {
        const char* field;
        TTipoFiltro kind;
        const char* typed;
        const char* shown;
        const char* condition;
    };
    // The whole-number edit drops letters, full stops and commas ("7a.,5" shows "75") but keeps a
    // leading minus. The decimal edit turns '.' into ',' and drops 'x'; its condition shows two
    // places.
    for (const Case& row : {Case{"CUENTA", TTipoFiltro::tfEntero, "7a.,5", "75", "CUENTA = 75"},
                            Case{"CUENTA", TTipoFiltro::tfEntero, "-7", "-7", "CUENTA = -7"},
                            Case{"TIPO", TTipoFiltro::tfDecimal, "1.5x", "1,5", "TIPO = 1,50"}}) {
        SCOPED_TRACE(row.typed);
        auto dialog = TfCDSBuscar::CreateBuscar(nullptr, records.fieldByName(row.field));
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(dialog->tipo(), row.kind);
        auto* pages = control<QTabWidget>(*dialog, "pcBuscar");
        // Number kinds show only the search page; replace and append stay hidden.
        EXPECT_TRUE(pages->isTabVisible(0));
        EXPECT_FALSE(pages->isTabVisible(1));
        EXPECT_FALSE(pages->isTabVisible(2));
        type(*dialog, "eBuscar", row.typed);
        EXPECT_EQ(edit(*dialog, "eBuscar")->text(), row.shown);
        QTest::mouseClick(button(*dialog, "tbNext"), Qt::LeftButton);
        EXPECT_EQ(records.filterText(), row.condition);
    }
}

// Three of the four records hold 1.5 in TIPO: uno, tres and cuatro.
TEST_F(NumberSearchTest, NumberSearchFindsEveryRecordOfTheValueInTurn)
{
    auto dialog = TfCDSBuscar::CreateBuscar(nullptr, records.fieldByName("TIPO"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    type(*dialog, "eBuscar", "1,5");
    QStringList visited;
    // The walk starts after the current record, uno, so it finds tres and then cuatro. The third
    // press finds nothing, stays on cuatro and disables Next.
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(button(*dialog, "tbNext"), Qt::LeftButton);
        visited << records.fieldByName("NOMBRE").asString();
    }
    EXPECT_EQ(visited, QStringList({"tres", "cuatro", "cuatro"}));
    EXPECT_FALSE(button(*dialog, "tbNext")->isEnabled());

    // Enter shows the two decimals without ending the search.
    QTest::keyClick(edit(*dialog, "eBuscar"), Qt::Key_Return);
    // Enter reformats "1,5" as "1,50", while the button keeps its Siguiente caption, still
    // disabled, and the dialog stays open.
    EXPECT_EQ(edit(*dialog, "eBuscar")->text(), "1,50");
    EXPECT_EQ(looks(button(*dialog, "tbNext")), "&Siguiente#1-");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NumberSearchTest, ADateFieldGetsTheRefusalAndNoDialog)
{
    // A date field gets a single refusal box, and CreateBuscar returns null.
    EXPECT_EQ(TfCDSBuscar::CreateBuscar(nullptr, records.fieldByName("ALTA")), nullptr);
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "message");
    EXPECT_EQ(effects.boxes[0].text, "La busqueda de este tipo de campo no esta soportada!!");
}
} // namespace
