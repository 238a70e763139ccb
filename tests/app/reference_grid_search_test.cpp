// The search dialog over the member-state grid of the window: the walk through the country names
// moves the grid and the country code, a filter typed in the window is switched off with a
// warning, and the read-only table refuses replace and append.
#include "grid/CDSGrid.h"
#include "grid/search_dialog_fixture.h"
#include "main_window_fixture.h"

#include <QAbstractItemModel>

using namespace search_dialog;

// Drives the search dialog over the member-state grid cdsgDatos of the main window.
class ReferenceGridSearchTest : public MainWindowTest {
protected:
    TClientDataSetGrid* states() const { return control<TClientDataSetGrid>("cdsgDatos"); }

    // The country name in the grid's current row.
    QString currentName() const
    {
        // Column 2 holds the Spanish country name; the row is read through the grid's model.
        const QModelIndex current = states()->currentIndex();
        return states()->model()->index(current.row(), 2).data().toString();
    }

    void selectNameColumn() const
    {
        // Keeps the row and moves to column 2, so BuscarEnCampoSel searches the names.
        states()->setCurrentIndex(states()->model()->index(states()->currentIndex().row(), 2));
    }
};

TEST_F(ReferenceGridSearchTest, SearchingNamesForAnStepsThroughTheCountriesHoldingIt)
{
    // The grid starts in stored order, which is by ISO code. That is why the hits come as DE, FI,
    // FR, GB, IE rather than alphabetically by name.
    selectNameColumn();
    QStringList visited;
    QString nextAtTheEnd;
    // The first lambda opens the dialog; the second works it while that call is still waiting on
    // it.
    whileModal<TfCDSBuscar>([&] { states()->BuscarEnCampoSel(); },
                            [&](TfCDSBuscar& dialog) {
                                search_dialog::type(dialog, "eBuscar", "an");
                                // Each Next press moves the grid to the next name holding "an" and
                                // writes that row's EU code into ePais. Five presses reach
                                // Irlanda, and one Prior press goes back to Gran Bretaña.
                                for (int press = 0; press < 5; ++press) {
                                    QTest::mouseClick(button(dialog, "tbNext"), Qt::LeftButton);
                                    visited << currentName() + u' ' + edit("ePais")->text();
                                }
                                QTest::mouseClick(button(dialog, "tbPrior"), Qt::LeftButton);
                                visited << currentName();
                                nextAtTheEnd = looks(button(dialog, "tbNext"));
                                // Escape closes the dialog, so the call that opened it can return.
                                pressEscape(dialog);
                            });
    EXPECT_EQ(visited, QStringList({"Alemania DE", "Finlandia FI", "Francia FR", "Gran Bretaña GB",
                                    "Irlanda IE", "Gran Bretaña"}));
    EXPECT_EQ(nextAtTheEnd, "&Siguiente#1");
    EXPECT_TRUE(ui.boxes.empty());
}

// "IA" typed into eBuscado filters the grid by name, and Holanda is not among the rows that
// remain.
TEST_F(ReferenceGridSearchTest, AFilterTypedInTheWindowIsSwitchedOffWithAWarning)
{
    type("eBuscado", "IA");
    // The test stops here if the filter did not cut the 27 rows, because the warning and the row
    // count below depend on it.
    ASSERT_LT(states()->model()->rowCount(), 27);
    selectNameColumn();
    whileModal<TfCDSBuscar>([&] { states()->BuscarEnCampoSel(); },
                            [&](TfCDSBuscar& dialog) {
                                search_dialog::type(dialog, "eBuscar", "holanda");
                                QTest::mouseClick(button(dialog, "tbNext"), Qt::LeftButton);
                                pressEscape(dialog);
                            });
    // The search for a name hidden by the filter raises exactly one warning, turns the filter off
    // so all 27 rows are back, and lands on Holanda.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, "warning");
    EXPECT_EQ(ui.boxes[0].text, "Filtro desactivado!!\nEsta acción desactiva el filtro actual!!");
    EXPECT_EQ(states()->model()->rowCount(), 27);
    EXPECT_EQ(currentName(), "Holanda");
}

TEST_F(ReferenceGridSearchTest, TheReadOnlyTableRefusesReplaceAndAppendOnceTheirTextsAreGiven)
{
    selectNameColumn();
    whileModal<TfCDSBuscar>([&] { states()->BuscarEnCampoSel(); },
                            [&](TfCDSBuscar& dialog) {
                                // Tab 1 holds replace and tab 2 holds append. Each action is
                                // clicked once before its texts are filled in, and once after.
                                auto* pages =
                                    search_dialog::control<QTabWidget>(dialog, "pcBuscar");
                                pages->setCurrentIndex(1);
                                clickCaption(dialog, "Reemplazar texto");
                                // Replacing ñ with n would change España if the table accepted it;
                                // the last check shows row 8 unchanged.
                                search_dialog::type(dialog, "eTextoBuscado", "ñ");
                                search_dialog::type(dialog, "eTextoNuevo", "n");
                                clickCaption(dialog, "Reemplazar texto");
                                pages->setCurrentIndex(2);
                                clickCaption(dialog, "Añadir texto");
                                search_dialog::type(dialog, "eAppendTFin", "!");
                                clickCaption(dialog, "Añadir texto");
                                pressEscape(dialog);
                            });
    QStringList texts;
    for (const auto& box : ui.boxes)
        texts << box.text;
    // The boxes come in click order: a missing text is reported before the read-only refusal.
    EXPECT_EQ(texts, QStringList({"Determina el texto a buscar!!", "Dataset en modo solo lectura!!",
                                  "Determina el texto a añadir al principio o al final!!",
                                  "Dataset en modo solo lectura!!"}));
    EXPECT_EQ(states()->model()->index(8, 2).data().toString(), "España");
}
