/*
 * Builds one-line SOAP envelopes like the census service's. A reply lists each row as a
 * Contribuyente with Nif, Nombre and Resultado under the chosen prefix. A fault carries a platform
 * code and text. Values go into the XML as given, with no escaping.
 */
#include "census_test_replies.h"

std::string censusReply(const std::vector<CensusRow>& rows, const std::string& prefix)
{
    // With prefix "p", element("Nif", "X") gives "<p:Nif>X</p:Nif>", and nested calls build a row.
    // With no rows the VNifV2Sal element is left empty.
    auto element = [&prefix](const std::string& name, const std::string& content) {
        return "<" + prefix + ":" + name + ">" + content + "</" + prefix + ":" + name + ">";
    };
    std::string contribuyentes;
    for (const CensusRow& row : rows)
        contribuyentes +=
            element("Contribuyente", element("Nif", row.nif) + element("Nombre", row.name) +
                                         element("Resultado", row.verdict));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope "
           "xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><env:Body><" +
           prefix + ":VNifV2Sal xmlns:" + prefix +
           "=\"http://www2.agenciatributaria.gob.es/static_files/common/internet/dep/"
           "aplicaciones/es/aeat/burt/jdit/ws/VNifV2Sal.xsd\">" +
           contribuyentes + "</" + prefix + ":VNifV2Sal></env:Body></env:Envelope>";
}

// Unlike censusReply, this puts a newline after the XML declaration and leaves faultcode and
// faultstring without a prefix.
std::string censusFault(const std::string& code, const std::string& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope "
           "xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body><env:Fault>"
           "<faultcode>" +
           code + "</faultcode><faultstring>" + text +
           "</faultstring></env:Fault></env:Body></env:Envelope>";
}
