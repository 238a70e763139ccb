// The window's side of the two online checks: run them, blocking, with the hourglass over the
// network exchange, and show what they answer.
#include "app/desktop_open.h"
#include "app/gradient_header.h"
#include "app/nif_main.h"
#include "app/widget_style.h"
#include "online/census_check.h"
#include "online/census_service.h"
#include "platform/ui/ui_effects.h"
#include "platform/ui/wait_cursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QColor kSuccessStripStart(179, 255, 179);
const QColor kFailureStripStart(255, 170, 255);
} // namespace

void TfNIFMain::setCheckVatProxyFactory(CheckVatProxyFactory factory)
{
    newCheckVatProxy_ = std::move(factory);
}

void TfNIFMain::btComprobarClick()
{
    WaitCursor hourglass;
    showVatCheckReport(CheckVatNumber(ePais->text(), eNIF->text(), newCheckVatProxy_));
}

void TfNIFMain::showVatCheckReport(const VatCheckReport& report)
{
    setTextColor(lResultado, report.kind == VatVerdictKind::Valid ? colors::kGreen : colors::kRed);
    lResultado->setText(report.verdict);
    mResultado->clear();
    for (const QString& line : report.lines)
        mResultado->appendPlainText(line);
}

void TfNIFMain::Image1Click()
{
    openWithDesktop(kViesWebPageAddress, kShowFailureLead);
}

std::unique_ptr<CensusCheck> TfNIFMain::makeCensusCheck(const QString& certificateFolder) const
{
    // The pass phrase is typed into a masked box: it unlocks the user's signing key.
    auto ask = [](const QString& caption, const QString& prompt) {
        return uiEffects().askText(caption, prompt, QString(), true);
    };
    auto check = std::make_unique<CensusCheck>(ask, certificateFolder);
    // The hourglass covers the exchange alone: the check's input boxes and the messages come
    // before and after it under the ordinary cursor.
    check->setExchangeRunner([](const std::function<void()>& exchange) {
        WaitCursor hourglass;
        exchange();
    });
    return check;
}

void TfNIFMain::useCertificateFolder(const QString& folder)
{
    IdHTTPWS = makeCensusCheck(folder);
}

void TfNIFMain::btComprobarNIFCensoClick()
{
    eNombreRespuesta->clear();
    ghRespuesta->hide();
    showCensusOutcome(IdHTTPWS->check(eNIFC->text(), eNombre->text()));
}

void TfNIFMain::showCensusOutcome(const CensusOutcome& outcome)
{
    if (outcome.nifAnswer)
        eNIFRespuesta->setText(*outcome.nifAnswer);
    if (outcome.nameAnswer)
        eNombreRespuesta->setText(*outcome.nameAnswer);
    if (outcome.showStrip) {
        const bool success = outcome.stripColours == CensusStripColours::Success;
        ghRespuesta->setText(outcome.stripCaption);
        ghRespuesta->setStartColor(success ? kSuccessStripStart : kFailureStripStart);
        ghRespuesta->setCaptionColor(success ? colors::kGreen : colors::kRed);
        ghRespuesta->show();
    }
    if (!outcome.message.isEmpty()) {
        uiEffects().showMessage(outcome.message);
        if (outcome.focus == CensusFocus::Nif)
            eNIFC->setFocus();
        else if (outcome.focus == CensusFocus::Name)
            eNombre->setFocus();
    }
}

void TfNIFMain::btATClick()
{
    openWithDesktop(kCensusWebPageAddress, kShowFailureLead);
}
