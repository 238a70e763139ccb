// The census check from the window: a certificate folder, the tax agency's service played by a TLS
// server on 127.0.0.1 under its real host name, and the strip, edits and boxes the user sees.
#include "census_test_replies.h"
#include "census_test_server.h"
#include "certificate_test_folder.h"
#include "main_window_fixture.h"
#include "online/census_check.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>

// The members are built in declaration order, so authority must stay above client and server: both
// are issued by it, and the server is also handed it.
class CensusWindowTest : public MainWindowTest {
protected:
    TestAuthority authority{"Moravel Test CA"};
    IssuedCertificate client = authority.issueClient("ASESORIA EJEMPLO SL");
    CensusTestServer server{authority.issueServer(kCensusHost), authority};
    TestCertificateFolder folder;

    // Fills the folder with the client's key, its certificate and the authority certificate, then
    // points the window at that folder. It aims the census check at the local server: the address
    // keeps the real host name the server certificate was issued for, while the resolve override
    // sends that host and port to 127.0.0.1.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The key is stored under the same pass phrase that the recorded user gives back at the
        // password box below.
        folder.write("asesor.key.pem", client.keyPem("clave secreta"));
        folder.write("asesor.crt.pem", client.certificatePem());
        folder.write("asesor.ca.pem", authority.certificatePem());
        window->useCertificateFolder(folder.path());
        const QString port = QString::number(server.port());
        window->censusCheck().setServiceAddress("https://" + kCensusHost + ":" + port +
                                                kCensusPath);
        window->censusCheck().setResolveOverride(kCensusHost + ":" + port + ":127.0.0.1");
        // One queued answer, since the first test expects the password box only once in a window.
        ui.textAnswers << "clave secreta";
    }

    // The NIF goes in key by key, so the field's key filter applies to it; the name is set
    // directly, with no keystrokes.
    void check(const char* nif, const char* name)
    {
        type("eNIFC", nif);
        edit("eNombre")->setText(QString::fromUtf8(name));
        QTest::mouseClick(control<QPushButton>("btComprobarNIFCenso"), Qt::LeftButton);
    }

    QWidget* strip() const { return control("ghRespuesta"); }
    // Reads the colour the strip's gradient begins with, through the property the strip exposes.
    QColor stripStart() const { return strip()->property("startColor").value<QColor>(); }
};

// The reply's name comes with an escaped ampersand and trailing blanks, and the window shows it
// unescaped and trimmed. The name sent out is escaped in the request body.
TEST_F(CensusWindowTest, AnIdentifiedHolderShowsTheGreenStripAndTheCensusAnswer)
{
    server.setReply(CannedReply(
        200, censusReply({{"B12345674", "EMPRESA &amp; HIJOS SL      ", "IDENTIFICADO"}})));
    check("B12345674", "Empresa & Hijos");

    EXPECT_TRUE(strip()->isVisible());
    EXPECT_EQ(strip()->property("text").toString(), "IDENTIFICADO");
    EXPECT_EQ(textColor(strip()), QColor(0, 128, 0));
    EXPECT_EQ(stripStart(), QColor(179, 255, 179));
    EXPECT_EQ(edit("eNIFRespuesta")->text(), "B12345674");
    EXPECT_EQ(edit("eNombreRespuesta")->text(), "EMPRESA & HIJOS SL");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].body.find("<vnif:Nombre>Empresa &amp; Hijos</vnif:Nombre>"),
              std::string::npos);

    // The pass phrase was asked once, masked, and is not asked again.
    server.setReply(CannedReply(200, censusReply({{"B12345674", "X", "NO IDENTIFICADO"}})));
    // A second check in the same window must not ask for the pass phrase again; the single box
    // checked below is the one from the first check.
    check("B12345674", "Otra");
    EXPECT_EQ(strip()->property("text").toString(), "NO IDENTIFICADO");
    EXPECT_EQ(textColor(strip()), QColor(255, 0, 0));
    EXPECT_EQ(stripStart(), QColor(255, 170, 255));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, "input");
    EXPECT_EQ(ui.boxes[0].title, "Password");
    EXPECT_EQ(ui.boxes[0].text, "Password de certificado");
    EXPECT_TRUE(ui.boxes[0].masked);
}

// A fault reply puts its string in the red strip exactly as received, entity included, and clears
// the name. The NIF edit keeps the NIF from the last good answer, not the shorter one just sent.
TEST_F(CensusWindowTest, AFaultShowsItsTextInTheRedStripAndKeepsTheEarlierNif)
{
    server.setReply(CannedReply(200, censusReply({{"B12345674", "EMPRESA SL", "IDENTIFICADO"}})));
    check("B12345674", "Empresa");
    server.setReply(CannedReply(200, censusFault("env:Client", "Codigo[1304].texto &lt;")));
    check("B1234567", "Empresa");

    EXPECT_EQ(strip()->property("text").toString(), "Codigo[1304].texto &lt;");
    EXPECT_EQ(textColor(strip()), QColor(255, 0, 0));
    EXPECT_EQ(edit("eNIFRespuesta")->text(), "B12345674");
    EXPECT_EQ(edit("eNombreRespuesta")->text(), "");
}

// Each failure in turn. A missing NIF or name stops before any request and moves the focus to the
// empty field. An HTTP 500 is reported by its status line, not the fault text in its body, and
// hides the strip. A folder without the authority certificate gives the not-found message.
TEST_F(CensusWindowTest, FailuresShowTheirMessageAndMoveTheFocus)
{
    check("", "Empresa");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.back().text, "¡Determina el NIF que comprobar!");
    EXPECT_TRUE(edit("eNIFC")->hasFocus());

    check("B12345674", "");
    EXPECT_EQ(ui.boxes.back().text, "¡Determina el Nombre que comprobar!");
    EXPECT_TRUE(edit("eNombre")->hasFocus());

    server.setReply(CannedReply(500, censusFault("env:Server", "Error interno")));
    check("B12345674", "Empresa");
    EXPECT_EQ(ui.boxes.back().text, "Error: HTTP/1.1 500 Internal Server Error");
    EXPECT_FALSE(strip()->isVisible());

    // The removal is followed by pointing the window at the folder again, as SetUp did.
    folder.remove("asesor.ca.pem");
    window->useCertificateFolder(folder.path());
    check("B12345674", "Empresa");
    EXPECT_EQ(ui.boxes.back().text,
              "¡No se han encontrado los certificados de la empresa ni de asesor!");
    EXPECT_TRUE(window->isVisible());
}

// Repeats the failures above and checks every box the recorded user saw, in order. None may appear
// while the wait cursor is set, and no override cursor may be left at the end. The pass phrase box
// comes once, at the first check that gets past the field checks.
TEST_F(CensusWindowTest, NoBoxOfTheCensusAreaAppearsUnderTheHourglass)
{
    check("", "Empresa");
    check("B12345674", "");
    server.setReply(CannedReply(500, censusFault("env:Server", "Error interno")));
    check("B12345674", "Empresa");
    folder.remove("asesor.ca.pem");
    window->useCertificateFolder(folder.path());
    check("B12345674", "Empresa");

    QStringList shown;
    for (const RecordingUiEffects::Box& box : ui.boxes) {
        shown << box.kind + ": " + box.text;
        EXPECT_FALSE(box.underWaitCursor) << box.text.toStdString();
    }
    EXPECT_EQ(shown, QStringList({"message: ¡Determina el NIF que comprobar!",
                                  "message: ¡Determina el Nombre que comprobar!",
                                  "input: Password de certificado",
                                  "message: Error: HTTP/1.1 500 Internal Server Error",
                                  "message: ¡No se han encontrado los certificados de la empresa "
                                  "ni de asesor!"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Opening the census page goes through the recorded desktop; when opening fails, a message quotes
// the address that could not be shown.
TEST_F(CensusWindowTest, CensoAeatOpensTheCensusPageOrSaysWhyNot)
{
    QTest::mouseClick(control<QPushButton>("btAT"), Qt::LeftButton);
    EXPECT_EQ(ui.openedTargets,
              QStringList({"https://www1.agenciatributaria.gob.es/wlpl/BUGC-JDIT/Cnec"}));
    ui.openSucceeds = false;
    QTest::mouseClick(control<QPushButton>("btAT"), Qt::LeftButton);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Error al mostrar: \"https://www1.agenciatributaria.gob.es/wlpl/BUGC-JDIT/Cnec\"");
}
