/*
 * Turns an HTTP reply into the SOAP reply object, in order. checkHttpReply screens the status, an
 * empty body and plain or HTML media types, and the body is then parsed. envelopeOf accepts a SOAP
 * 1.1 or 1.2 Envelope root, and bodyOf requires a single Body with at least one child. A first
 * child named Fault raises SoapFaultError; any other first child is the result.
 */
#include "online/soap_reply.h"

#include "online/soap_envelope.h"
#include "online/soap_fault_error.h"

#include <algorithm>

QString httpStatusMessage(const HttpReply& reply, const QString& address)
{
    // Example: statusText "Not Found", code 404 and address "svc" give "Not Found (404) - 'svc'".
    return QStringLiteral("%1 (%2) - '%3'")
        .arg(reply.statusText)
        .arg(reply.statusCode)
        .arg(address);
}

namespace {

void checkHttpReply(const HttpReply& reply, const QString& endpoint)
{
    // SOAP 1.1 sends faults with status 500: such a reply is read like any other.
    if (reply.statusCode >= 300 && reply.statusCode != 500)
        throw NifError(httpStatusMessage(reply, endpoint));
    // An empty body is refused before any parsing is tried.
    if (reply.body.isEmpty())
        throw NifError(QStringLiteral("Invalid HTTP Response: Length is 0"));
    // Only text/plain and text/html are refused; any other type, an empty one included, goes on to
    // parsing.
    const QString mediaType = reply.mediaType();
    if (mediaType.compare(u"text/plain", Qt::CaseInsensitive) == 0 ||
        mediaType.compare(u"text/html", Qt::CaseInsensitive) == 0)
        throw NifError(QStringLiteral("Received content of invalid Content-Type setting: %1 - SOAP "
                                      "expects \"text/xml\"")
                           .arg(mediaType));
}

const XmlElement& envelopeOf(const XmlTree& tree)
{
    const XmlElement* root = tree.root();
    if (!root)
        throw NifError(QStringLiteral("Invalid SOAP Response"));
    // Both envelope namespaces pass, although the message names only the SOAP 1.1 one.
    const bool isEnvelope =
        root->localName == u"Envelope" && (root->namespaceUri == kSoap11EnvelopeNamespace ||
                                           root->namespaceUri == kSoap12EnvelopeNamespace);
    if (!isEnvelope)
        throw NifError(QStringLiteral("DocumentElement %1:%2 expected, %3:%4 found")
                           .arg(kSoap11EnvelopeNamespace, QStringLiteral("Envelope"),
                                root->namespaceUri, root->localName));
    return *root;
}

// Header entries are not read further: no service of ours sends headers we understand.
const XmlElement& bodyOf(const XmlElement& envelope)
{
    if (!envelope.hasChildNodes)
        throw NifError(QStringLiteral("Invalid SOAP request"));
    const auto& children = envelope.children;
    const auto named = [](QStringView name) {
        return [name](const XmlElement& child) { return child.localName == name; };
    };
    // Duplicate Header or Body elements are counted by local name alone, whatever their namespace.
    if (std::count_if(children.begin(), children.end(), named(u"Header")) > 1 ||
        std::count_if(children.begin(), children.end(), named(u"Body")) > 1)
        throw NifError(QStringLiteral("Invalid SOAP response"));
    const auto body = std::find_if(children.begin(), children.end(), named(u"Body"));
    // Without a body there is no answer at all, which must not pass for one.
    if (body == children.end() || body->children.empty())
        throw NifError(QStringLiteral("Invalid SOAP response"));
    return *body;
}

const XmlElement* faultChild(const XmlElement& fault, QStringView name)
{
    // Matching is case-insensitive and the first match wins, so "FaultString" is found too.
    for (const XmlElement& child : fault.children)
        if (child.localName.compare(name, Qt::CaseInsensitive) == 0)
            return &child;
    return nullptr;
}

[[noreturn]] void raiseFault(const XmlTree& tree, const XmlElement& fault)
{
    const XmlElement* code = faultChild(fault, u"faultcode");
    const XmlElement* text = faultChild(fault, u"faultstring");
    const XmlElement* actor = faultChild(fault, u"faultactor");
    const XmlElement* detail = faultChild(fault, u"detail");
    const QString detailXml = detail ? tree.outerXml(*detail) : QString();
    // The message comes from faultstring, then the detail's XML, then the whole fault's XML,
    // whichever is the first non-empty one.
    QString message = text ? text->text : QString();
    if (message.isEmpty())
        message = detailXml.isEmpty() ? tree.outerXml(fault) : detailXml;
    throw SoapFaultError(message, code ? code->text : QString(), actor ? actor->text : QString(),
                         detailXml);
}

} // namespace

XmlElement soapReplyObject(const HttpReply& reply, const QString& endpoint)
{
    checkHttpReply(reply, endpoint);
    const XmlTree tree = XmlTree::parse(reply.body);
    const XmlElement& body = bodyOf(envelopeOf(tree));
    // The body has at least one child here, because bodyOf refused an empty one.
    const XmlElement& object = body.children.front();
    if (object.localName == u"Fault")
        raiseFault(tree, object);
    return object;
}
