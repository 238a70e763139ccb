#pragma once
// The program's one window: the identifier checks, the two online checks and the reference
// tables. It only places controls and routes their events; every decision lives in the libraries.
#include "online/vat_check_report.h"

#include <QIcon>
#include <QList>
#include <QWidget>
#include <memory>

class CensusCheck;
class DataSource;
class RecordSet;
class TClientDataSetGrid;
struct CensusOutcome;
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
class TPFocusHelper;
class TAltRepaintFix;
class TKeysOnForm;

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
    void btComprobarClick();
    void Image1Click();
    void btComprobarNIFCensoClick();
    void btATClick();
    void eReferenciaChange();
    void dsDatosDataChange();

    // Where the online checks go; the program's own addresses unless a test points them elsewhere.
    void setCheckVatProxyFactory(CheckVatProxyFactory factory);
    CensusCheck& censusCheck() { return *IdHTTPWS; }
    void useCertificateFolder(const QString& folder);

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
    void createReferenceTables();
    void openReferenceTables();
    void createFormHelpers();
    TClientDataSetGrid* buildMemberStatesGrid();
    TClientDataSetGrid* buildEntityLettersGrid();
    void connectHandlers();
    void lookUpMemberState();
    void centreOnScreen();

    std::unique_ptr<CensusCheck> makeCensusCheck(const QString& certificateFolder) const;
    void showVatCheckReport(const VatCheckReport& report);
    void showCensusOutcome(const CensusOutcome& outcome);

    const QList<QIcon> ilImagenes;
    bool shownBefore_ = false;
    CheckVatProxyFactory newCheckVatProxy_ = DefaultCheckVatProxy;
    std::unique_ptr<CensusCheck> IdHTTPWS;
    std::unique_ptr<RecordSet> cdsDatos;
    std::unique_ptr<RecordSet> cdsLetraNIFPerJur;
    DataSource* dsDatos = nullptr;
    DataSource* dsLetraNIFPerJur = nullptr;

    // Declared after the record sets, so that the pages, and the grids on them, go before the
    // record sets that the grids show.
    std::unique_ptr<QTabWidget> pcConsulta;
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

    TClientDataSetGrid* cdsgDatos = nullptr;
    TClientDataSetGrid* cdsgLetraNIFPerJur = nullptr;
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

    TPFocusHelper* PFocusHelper1 = nullptr;
    TKeysOnForm* KeysOnForm1 = nullptr;
    TAltRepaintFix* AltRepaintFix1 = nullptr;
};
