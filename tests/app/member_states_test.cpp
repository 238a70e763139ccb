// The member-state table and the check page: the filter strip, the country code the current row
// writes into ePais, and the look-up of a code typed into ePais.
#include "main_window_fixture.h"

#include <QApplication>

class MemberStatesTest : public MainWindowTest {
protected:
    // Base colour of ePais's own palette: the tests expect magenta after an unknown code, and
    // windowColour otherwise.
    QColor countryBackground() const { return edit("ePais")->palette().color(QPalette::Base); }
    // The Base colour the application palette gives this widget, which is what ePais shows when no
    // code has been marked unknown.
    QColor windowColour() const
    {
        return QApplication::palette(edit("ePais")).color(QPalette::Base);
    }
    // Focus comes first because only a code the user types is looked up; a code written without
    // focus leaves the colour as it was.
    void typeCountry(const char* code)
    {
        edit("ePais")->setFocus();
        type("ePais", code);
    }
};

TEST_F(MemberStatesTest, FilterEditsPutTheFirstPassingRowsCodeIntoEPais)
{
    // Each row gives the code typed into eReferencia, the name pasted into eBuscado, and the code
    // expected in ePais. For example, "GR" matches the ISO column of Greece, whose EU code EL is
    // written. "ESP" matches no row, so ePais is emptied.
    const struct {
        const char* code;
        const char* name;
        const char* pais;
    } cases[] = {
        {"E", "", "EE"},    {"", "", "AT"},  {"G", "", "GB"}, {"GR", "", "EL"}, {"", "BÉL", "BE"},
        {"E", "GRE", "EL"}, {"ESP", "", ""}, {"'", "", ""},   {"", "'", ""},
    };
    for (const auto& c : cases) {
        type("eReferencia", QString::fromUtf8(c.code));
        // Key events carry ASCII only: the accented name is pasted.
        edit("eBuscado")->selectAll();
        edit("eBuscado")->insert(QString::fromUtf8(c.name));
        EXPECT_EQ(edit("ePais")->text(), c.pais) << c.code << " / " << c.name;
    }
    // Quote inputs leave no message box, since the filter doubles them.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MemberStatesTest, ACodeTypedIntoEPaisIsLookedUpByItsEuCodeOnly)
{
    // GR is Greece's ISO code, but only the EU code column is searched, so it stays magenta until
    // EL is typed.
    typeCountry("XX");
    EXPECT_EQ(countryBackground(), QColor(255, 0, 255));
    typeCountry("DE");
    EXPECT_EQ(countryBackground(), windowColour());
    typeCountry("GR");
    EXPECT_EQ(countryBackground(), QColor(255, 0, 255));
    typeCountry("EL");
    EXPECT_EQ(countryBackground(), windowColour());
    EXPECT_EQ(edit("ePais")->text(), "EL");
}

TEST_F(MemberStatesTest, AStateHiddenByTheFilterIsNotFound)
{
    // setText gives no focus, so only the filter changes; the typed DE then lies outside the F
    // rows and is not found.
    edit("eReferencia")->setText("F");
    typeCountry("DE");
    EXPECT_EQ(countryBackground(), QColor(255, 0, 255));
}

TEST_F(MemberStatesTest, ACodeWrittenByTheProgramKeepsTheColourAndRechecksTheNif)
{
    type("eNIF", "12345678Z");
    typeCountry("XX");
    // With the focus on eNIF, the code written into ePais from the filtered grid counts as the
    // program's. The colour stays magenta, but the NIF is checked again against ES, and FR clears
    // the verdict.
    edit("eNIF")->setFocus();
    edit("eReferencia")->setText("ES");
    EXPECT_EQ(edit("ePais")->text(), "ES");
    EXPECT_EQ(countryBackground(), QColor(255, 0, 255));
    EXPECT_EQ(label("lVNif")->text(), "ES: NIF de persona física correcto");
    edit("eReferencia")->setText("FR");
    EXPECT_EQ(label("lVNif")->text(), "");
}
