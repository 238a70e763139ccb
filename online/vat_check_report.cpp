/*
 * Turns one VIES checkVat call into the report the main window shows. CheckVatNumber gets a proxy
 * from the given factory, sends the country code and number, and hands the reply to replyReport
 * for the verdict and aligned lines. Any std::exception thrown along the way, from building the
 * proxy to reading the reply, goes to errorReport instead, so the caller always receives a report.
 */
#include "online/vat_check_report.h"

#include <exception>

namespace {

// Shown under every error message, one line per fault code the service can send, so the user can
// match the code inside the message to its meaning.
const QStringList kFaultLegend = {
    QStringLiteral("- INVALID_INPUT: El código de páis es inválido o el número de IVA está vacío"),
    QStringLiteral("- SERVICE_UNAVAILABLE: El servicio SOAP no está disponible, probar mas tarde"),
    QStringLiteral("- MS_UNAVAILABLE: El servicio del estado miembro no está disponible, probar "
                   "mas tarde o con otro estado miembro"),
    QStringLiteral("- TIMEOUT: El servicio del estado miembro no responde a tiempo, probar mas "
                   "tarde o con otro estado miembro"),
    QStringLiteral("- SERVER_BUSY: El servicio no puede procesar la petición. Probar mas tarde"),
    QStringLiteral("- GLOBAL_MAX_CONCURRENT_REQ: Superado el número de peticiones concurrentes "
                   "para el país"),
};

VatCheckReport replyReport(const checkVatResponse& reply)
{
    VatCheckReport report;
    // The kind alone decides the colour of the verdict: Valid paints green, Invalid and Error
    // paint red.
    report.kind = reply.valid ? VatVerdictKind::Valid : VatVerdictKind::Invalid;
    report.verdict = reply.valid ? QStringLiteral("Número de IVA VÁLIDO")
                                 : QStringLiteral("Número de IVA INVALIDO");
    // Labels are padded to 19 characters so that the values line up in the fixed-pitch text.
    report.lines = {
        QStringLiteral("Número de IVA      ") + reply.countryCode + u' ' + reply.vatNumber,
        QStringLiteral("Estado Miembro     ") + reply.countryCode,
        QStringLiteral("Nombre             ") + reply.name_.value(),
        QStringLiteral("Domicilio          ") + reply.address.value(),
    };
    return report;
}

VatCheckReport errorReport(const QString& message)
{
    // The verdict "ERROR", then the message, a blank line and the six legend lines; a message
    // "TIMEOUT" gives eight lines in all.
    return {QStringLiteral("ERROR"), VatVerdictKind::Error,
            QStringList{message, QString()} + kFaultLegend};
}

} // namespace

std::unique_ptr<checkVatPortType> DefaultCheckVatProxy()
{
    // Takes NewCheckVatProxy's defaults, so the request goes straight to the service's endpoint.
    return NewCheckVatProxy();
}

VatCheckReport CheckVatNumber(const QString& countryCode, const QString& vatNumber,
                              const CheckVatProxyFactory& newProxy)
{
    // Creating the proxy sits inside the try as well, so a factory that throws a std::exception is
    // reported like a failed call.
    try {
        const std::unique_ptr<checkVatPortType> proxy = newProxy();
        checkVat request;
        request.countryCode = countryCode;
        request.vatNumber = vatNumber;
        const std::unique_ptr<checkVatResponse> reply = proxy->checkVat(request);
        return replyReport(*reply);
    } catch (const std::exception& error) {
        // Read as UTF-8, the encoding NifError stores its text in, so accented messages come back
        // intact.
        return errorReport(QString::fromUtf8(error.what()));
    }
}
