// The VIES check from the window: the service played on 127.0.0.1 under its real host name, the
// verdict and lines the user reads, and the window usable after every failure.
#include "local_test_server.h"
#include "main_window_fixture.h"
#include "online/soap_http_proxy.h"
#include "vies_test_replies.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <mutex>

using namespace std::chrono_literals;

// Plays the VIES service on a local server and drives the check from the main window.
class ViesWindowTest : public MainWindowTest {
protected:
    // The handler replies with whatever status and body answer last set. The lock covers the
    // server reading them while the test changes them.
    LocalTestServer server{[this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        response.status = status;
        response.set_content(body, "text/xml;charset=UTF-8");
    }};
    std::mutex mutex;
    int status = 200;
    std::string body;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        const int port = server.port();
        // A fresh SoapHttpProxy is made for each check. Its 2-second timeouts keep a hung request
        // short, and the resolve override sends the service's real host name, at the server's
        // port, to 127.0.0.1.
        window->setCheckVatProxyFactory([port] {
            auto transport = std::make_unique<SoapHttpProxy>();
            transport->httpClient().setTimeouts(2s, 2s, 2s);
            transport->httpClient().setResolveOverrides(
                {QStringLiteral("ec.europa.eu:%1:127.0.0.1").arg(port)});
            // The address keeps the real host name so the request looks like one to the real
            // service; only name resolution is redirected.
            const QString address = QStringLiteral("http://ec.europa.eu:%1").arg(port) +
                                    QString::fromStdString(kViesPath);
            return NewCheckVatProxy(false, address, std::move(transport));
        });
    }

    void answer(int replyStatus, const std::string& replyBody)
    {
        const std::lock_guard lock(mutex);
        status = replyStatus;
        body = replyBody;
    }

    // Types the country and the number, then presses the check button.
    void check(const char* country, const char* number)
    {
        type("ePais", country);
        type("eNIF", number);
        QTest::mouseClick(control<QPushButton>("btComprobar"), Qt::LeftButton);
    }

    QStringList resultLines() const
    {
        // Splitting on '\n' turns a trailing newline into a final empty entry.
        return control<QPlainTextEdit>("mResultado")->toPlainText().split('\n');
    }
};

TEST_F(ViesWindowTest, AValidNumberShowsTheGreenVerdictAndTheRegisteredDetails)
{
    answer(200, viesReply(viesFields("FR", "40303265045", true, "SA SODIMAS",
                                     "11 RUE AMPERE \n26600 PONT DE L ISERE\n")));
    check("FR", "40303265045");
    EXPECT_EQ(label("lResultado")->text(), "Número de IVA VÁLIDO");
    EXPECT_EQ(textColor(label("lResultado")), QColor(0, 128, 0));
    // The address's embedded newline splits it over two lines, and its closing newline leaves the
    // empty last entry.
    EXPECT_EQ(resultLines(),
              QStringList({"Número de IVA      FR 40303265045", "Estado Miembro     FR",
                           "Nombre             SA SODIMAS", "Domicilio          11 RUE AMPERE ",
                           "26600 PONT DE L ISERE", ""}));
}

TEST_F(ViesWindowTest, AnInvalidNumberWithoutNameAndAddressShowsTheBareLabels)
{
    answer(200,
           viesReply(viesField("countryCode", "ES") + viesField("vatNumber", "B12345678") +
                     viesField("requestDate", "2024-01-15+01:00") + viesField("valid", "false")));
    check("ES", "B12345678");
    EXPECT_EQ(label("lResultado")->text(), "Número de IVA INVALIDO");
    EXPECT_EQ(textColor(label("lResultado")), QColor(255, 0, 0));
    // Without name and address fields, both labels stay with empty values and no extra line
    // follows.
    EXPECT_EQ(resultLines(),
              QStringList({"Número de IVA      ES B12345678", "Estado Miembro     ES",
                           "Nombre             ", "Domicilio          "}));
}

TEST_F(ViesWindowTest, AFaultShowsErrorItsTextAndTheLegendWhateverTheStatus)
{
    // A fault reply shows the same ERROR verdict and lines whether it comes with HTTP 200 or 500.
    for (int replyStatus : {200, 500}) {
        answer(replyStatus, viesFault("MS_MAX_CONCURRENT_REQ"));
        check("DE", "");
        EXPECT_EQ(label("lResultado")->text(), "ERROR");
        EXPECT_EQ(textColor(label("lResultado")), QColor(255, 0, 0));
        EXPECT_EQ(resultLines(), viesErrorLines("MS_MAX_CONCURRENT_REQ"));
    }
}

TEST_F(ViesWindowTest, ANetworkFailureShowsItsMessageAndLeavesTheWindowUsable)
{
    const int closedPort = closedLocalPort();
    // The factory is replaced by one pointing at a port where nothing listens, so the request
    // fails to connect.
    window->setCheckVatProxyFactory([closedPort] {
        auto transport = std::make_unique<SoapHttpProxy>();
        transport->httpClient().setTimeouts(2s, 2s, 2s);
        return NewCheckVatProxy(
            false, QStringLiteral("http://127.0.0.1:%1/checkVatService").arg(closedPort),
            std::move(transport));
    });
    check("ES", "B12345678");
    EXPECT_EQ(label("lResultado")->text(), "ERROR");
    // The message text is not fixed, so the first line is taken as the message and the rest must
    // be the usual error lines around it.
    EXPECT_FALSE(resultLines()[0].isEmpty());
    EXPECT_EQ(resultLines(), viesErrorLines(resultLines()[0]));
    EXPECT_TRUE(ui.boxes.empty());

    // The local NIF check still works after the failure, which shows the window was left usable.
    type("eNIF", "12345678Z");
    EXPECT_EQ(label("lVNif")->text(), "ES: NIF de persona física correcto");
}

TEST_F(ViesWindowTest, ThePictureOpensTheViesPageOrSaysWhyNot)
{
    answer(200, viesReply(viesFields("FR", "1", true, "X", "Y")));
    check("FR", "1");
    // Opening the page is made to fail, so the window must report it in a box and leave the
    // verdict as it was.
    ui.openSucceeds = false;
    QTest::mouseClick(control("Image1"), Qt::LeftButton);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Error al mostrar: \"http://ec.europa.eu/taxation_customs/vies/"
                                "lang.do?fromWhichPage=vieshome&selectedLanguage=ES\"");
    EXPECT_EQ(label("lResultado")->text(), "Número de IVA VÁLIDO");
}
