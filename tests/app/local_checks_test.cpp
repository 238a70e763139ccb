// The local checks as the user meets them: typing into the fields, pressing "Verificar".
#include "main_window_fixture.h"

#include <QPushButton>

namespace {
// The verdict colours shared by the checks below: good input, bad input, and input of the wrong
// length or with missing parts.
const QColor kGreen(0, 128, 0), kRed(255, 0, 0), kMaroon(128, 0, 0);
}

// Eight digits give no verdict yet; the ninth key, the letter, brings the verdict in green. A NIE
// with a wrong letter is shown in red and names the letter that would be right.
TEST_F(MainWindowTest, TheNifVerdictFollowsEveryKeystrokeWhileTheCountryIsSpain)
{
    type("eNIF", "12345678");
    EXPECT_EQ(label("lVNif")->text(), "");
    QTest::keyClick(edit("eNIF"), Qt::Key_Z);
    EXPECT_EQ(label("lVNif")->text(), "ES: NIF de persona física correcto");
    EXPECT_EQ(textColor(label("lVNif")), kGreen);

    type("eNIF", "X1234567A");
    EXPECT_EQ(label("lVNif")->text(),
              "ES: NIE de persona física extranjera incorrecto, letra correcta L");
    EXPECT_EQ(textColor(label("lVNif")), kRed);

    type("eNIF", "B12345674");
    EXPECT_EQ(label("lVNif")->text(), "ES: NIF de persona jurídica correcto");
}

// Going back to ES works out the verdict again from the NIF still in the field, with no retyping.
TEST_F(MainWindowTest, AnotherCountryEmptiesTheNifVerdictAndSpainBringsItBack)
{
    type("eNIF", "12345678Z");
    type("ePais", "FR");
    EXPECT_EQ(label("lVNif")->text(), "");
    type("ePais", "ES");
    EXPECT_EQ(label("lVNif")->text(), "ES: NIF de persona física correcto");
    EXPECT_EQ(textColor(label("lVNif")), kGreen);
}

TEST_F(MainWindowTest, TheSocialSecurityVerdictFollowsEveryKeystroke)
{
    const struct {
        const char* typed;
        const char* caption;
        QColor color;
    } cases[] = {
        {"281234567840", "Número correcto", kGreen}, {"281234567841", "Número NO Válido", kRed},
        {"410095952008", "Número correcto", kGreen}, // serial below ten million
        {"2812345678", "Faltan dígitos", kMaroon},   {"2812345678401", "Sobran dígitos", kMaroon},
    };
    // Twelve digits get checked; ten or thirteen digits get a length verdict in maroon instead.
    for (const auto& c : cases) {
        type("eNSS", c.typed);
        EXPECT_EQ(label("lVNSS")->text(), QString::fromUtf8(c.caption)) << c.typed;
        EXPECT_EQ(textColor(label("lVNSS")), c.color) << c.typed;
    }
    // An empty field empties the verdict.
    type("eNSS", "");
    EXPECT_EQ(label("lVNSS")->text(), "");
}

class BankAccountTest : public MainWindowTest {
protected:
    // Fills the four parts of the account key by key, then clicks btVNCB.
    void check(const char* bank, const char* branch, const char* control, const char* account)
    {
        type("eEntidad", bank);
        type("eSucursal", branch);
        type("eDC", control);
        type("eNCB", account);
        QTest::mouseClick(verifyButton(), Qt::LeftButton);
    }
    QPushButton* verifyButton() const { return control<QPushButton>("btVNCB"); }
};

// A correct control pair gives the green verdict and the IBAN. A wrong pair names the right one
// and empties the IBAN. A three-digit bank gives Faltan datos in maroon.
TEST_F(BankAccountTest, VerifyShowsTheVerdictAndTheIban)
{
    check("1234", "5678", "06", "1234567890");
    EXPECT_EQ(label("lVNCB")->text(), "Dígito de control correcto para número de cuenta");
    EXPECT_EQ(textColor(label("lVNCB")), kGreen);
    EXPECT_EQ(label("lIBAN")->text(), "ES6812345678061234567890");

    check("1234", "5678", "60", "1234567890");
    EXPECT_EQ(label("lVNCB")->text(),
              "Dígito de control NO correcto para número de cuenta, correcto: \"06\"");
    EXPECT_EQ(textColor(label("lVNCB")), kRed);
    EXPECT_EQ(label("lIBAN")->text(), "");

    check("123", "5678", "06", "1234567890");
    EXPECT_EQ(label("lVNCB")->text(), "Faltan datos");
    EXPECT_EQ(textColor(label("lVNCB")), kMaroon);
}

// A letter among the digits raises the error box, under the application title, with the conversion
// message, and the labels keep the earlier result.
TEST_F(BankAccountTest, ANonDigitShowsTheErrorBoxAndKeepsTheLabels)
{
    check("1234", "5678", "06", "1234567890");
    check("12A4", "5678", "06", "1234567890");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, "error");
    EXPECT_EQ(ui.boxes[0].title,
              "Moravel NIF: Verificador de NIF español y número de IVA comunitario");
    EXPECT_EQ(ui.boxes[0].text, "'A' is not a valid integer value.");
    EXPECT_EQ(label("lVNCB")->text(), "Dígito de control correcto para número de cuenta");
    EXPECT_EQ(label("lIBAN")->text(), "ES6812345678061234567890");
    EXPECT_TRUE(window->isVisible());
}
