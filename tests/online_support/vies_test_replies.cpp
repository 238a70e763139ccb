/*
 * Builds SOAP bodies shaped like the VIES check-VAT service's. viesFields strings together
 * viesField elements in the order countryCode, vatNumber, requestDate, valid, name, address.
 * viesReply wraps them in the checkVatResponse envelope, where the ns2 prefix is declared.
 * viesFault makes a server fault whose text is the given code. viesErrorLines gives the lines
 * expected for a VIES error message, followed by a fixed legend.
 */
#include "vies_test_replies.h"

std::string viesReply(const std::string& fields)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><ns2:checkVatResponse "
           "xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">" +
           fields + "</ns2:checkVatResponse></env:Body></env:Envelope>";
}

std::string viesField(const std::string& name, const std::string& value)
{
    // viesField("valid", "true") gives "<ns2:valid>true</ns2:valid>", which only resolves inside
    // viesReply, where ns2 is declared.
    return "<ns2:" + name + ">" + value + "</ns2:" + name + ">";
}

std::string viesFields(const std::string& countryCode, const std::string& vatNumber, bool valid,
                       const std::string& name, const std::string& address)
{
    return viesField("countryCode", countryCode) + viesField("vatNumber", vatNumber) +
           viesField("requestDate", "2024-01-15+01:00") +
           viesField("valid", valid ? "true" : "false") + viesField("name", name) +
           viesField("address", address);
}

std::string viesFault(const std::string& code)
{
    // The fault code is always env:Server; the code argument becomes the faultstring, such as
    // "MS_UNAVAILABLE".
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><env:Fault><faultcode>env:Server</faultcode><faultstring>" +
           code + "</faultstring></env:Fault></env:Body></env:Envelope>";
}

QStringList viesErrorLines(const QString& message)
{
    static const QStringList legend = {
        "- INVALID_INPUT: El código de páis es inválido o el número de IVA está vacío",
        "- SERVICE_UNAVAILABLE: El servicio SOAP no está disponible, probar mas tarde",
        "- MS_UNAVAILABLE: El servicio del estado miembro no está disponible, probar mas tarde o "
        "con "
        "otro estado miembro",
        "- TIMEOUT: El servicio del estado miembro no responde a tiempo, probar mas tarde o con "
        "otro "
        "estado miembro",
        "- SERVER_BUSY: El servicio no puede procesar la petición. Probar mas tarde",
        "- GLOBAL_MAX_CONCURRENT_REQ: Superado el número de peticiones concurrentes para el país"};
    // The message, an empty line, then the six legend lines: eight lines in all.
    return QStringList{message, QString()} + legend;
}
