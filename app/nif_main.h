#pragma once
// The program's one window: the identifier checks, the two online checks and the reference
// tables. It only places controls and routes their events; every decision lives in the libraries.
#include <QWidget>

class GradientHeader;
class ImageButton;
class LinkLabel;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfNIFMain : public QWidget {
    Q_OBJECT
public:
    explicit TfNIFMain(QWidget* parent = nullptr);
    ~TfNIFMain() override;

    // Event handlers, named after their control and event.
    void FormShow();
    void btCloseClick();
    void imLogoMoravelClick();
    void lEmailClick();
    void ePaisChange();
    void eNIFChange();
    void eNSSChange();
    void btVNCBClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    QWidget* buildAboutPage();
    QWidget* buildVerifyPages();
    QWidget* buildVerifyPage();
    QWidget* buildCensusPanel();
    QWidget* buildMemberStatesPage();
    QWidget* buildEntityLettersPage();
    QWidget* buildHelpPage();
    QWidget* buildOtherChecksPage();
    QWidget* buildSocialSecurityBox();
    QWidget* buildBankAccountBox();
    void connectHandlers();
    void centreOnScreen();

    bool shownBefore_ = false;

    QTabWidget* pcConsulta = nullptr;
    QPushButton* btClose = nullptr;
    QTabWidget* pcVerificar = nullptr;

    PictureBox* imLogoMoravel = nullptr;
    LinkLabel* Label34 = nullptr;
    LinkLabel* lEmail = nullptr;

    QLineEdit* ePais = nullptr;
    QLineEdit* eNIF = nullptr;
    QLabel* lVNif = nullptr;
    ImageButton* btComprobar = nullptr;
    PictureBox* Image1 = nullptr;
    QLabel* lResultado = nullptr;
    QPlainTextEdit* mResultado = nullptr;
    ImageButton* btAT = nullptr;

    QLineEdit* eNIFC = nullptr;
    QLineEdit* eNombre = nullptr;
    ImageButton* btComprobarNIFCenso = nullptr;
    GradientHeader* ghRespuesta = nullptr;
    QLineEdit* eNIFRespuesta = nullptr;
    QLineEdit* eNombreRespuesta = nullptr;

    QLineEdit* eReferencia = nullptr;
    QLineEdit* eBuscado = nullptr;

    QLineEdit* eNSS = nullptr;
    QLabel* lVNSS = nullptr;
    QLineEdit* eEntidad = nullptr;
    QLineEdit* eSucursal = nullptr;
    QLineEdit* eDC = nullptr;
    QLineEdit* eNCB = nullptr;
    QPushButton* btVNCB = nullptr;
    QLabel* lVNCB = nullptr;
    QLabel* lIBAN = nullptr;
};
