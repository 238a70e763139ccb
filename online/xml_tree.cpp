/*
 * Builds an XmlTree from a byte array in one streaming pass and gives back the XML text of any of
 * its elements. parse keeps a stack of pointers to the open elements and numbers every element in
 * document order. outerXml reads the stored source again and copies out the element with the same
 * number, so it expects an element of this same tree.
 */
#include "online/xml_tree.h"

#include "platform/nif_error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Deeper documents are refused: no reply of ours nests more than a few levels, and the tree is
// freed recursively.
constexpr int kMaxDepth = 64;

const QString kSchemaInstanceNamespace =
    QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

[[noreturn]] void raiseParseError(const QXmlStreamReader& reader, const QString& message)
{
    // Line and column are where the reader stands when the error is raised.
    throw NifError(QStringLiteral("XML error at line %1, column %2: %3")
                       .arg(reader.lineNumber())
                       .arg(reader.columnNumber())
                       .arg(message));
}

XmlElement startedElement(const QXmlStreamReader& reader, int ordinal)
{
    XmlElement element;
    element.namespaceUri = reader.namespaceUri().toString();
    element.localName = reader.name().toString();
    // Only the literal "true" marks an element nil; "1" does not.
    element.nil =
        reader.attributes().value(kSchemaInstanceNamespace, QLatin1String("nil")) == u"true";
    element.ordinal = ordinal;
    return element;
}

} // namespace

XmlTree XmlTree::parse(const QByteArray& source)
{
    XmlTree tree;
    tree.source_ = source;
    QXmlStreamReader reader(source);
    // The pointers stay valid because only the top element's children vector grows, and none of
    // its children is on the stack while it grows.
    std::vector<XmlElement*> open;
    int ordinal = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Up to 64 elements may be open at once; the 65th start element raises.
            if (open.size() >= kMaxDepth)
                raiseParseError(reader, QStringLiteral("elements nested too deeply"));
            XmlElement element = startedElement(reader, ordinal++);
            if (open.empty()) {
                tree.root_ = std::move(element);
                open.push_back(&*tree.root_);
            } else {
                open.back()->hasChildNodes = true;
                open.push_back(&open.back()->children.emplace_back(std::move(element)));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            // Characters tokens are joined, CDATA included, so text split around child elements or
            // chunks ends up in one string. Blank text does not count as a child node.
            open.back()->text += reader.text();
            open.back()->hasChildNodes |= !reader.isWhitespace();
        } else if ((token == QXmlStreamReader::Comment ||
                    token == QXmlStreamReader::ProcessingInstruction) &&
                   !open.empty()) {
            open.back()->hasChildNodes = true;
        } else if (token == QXmlStreamReader::EntityReference) {
            // The reader hands back a reference it could not resolve as a token of its own; it is
            // refused here rather than dropped without notice.
            raiseParseError(
                reader,
                QStringLiteral("entity '%1' is not declared").arg(reader.name().toString()));
        }
    }
    // An empty source, or one with only a prolog, ends before any element; it gives a tree without
    // root instead of an error.
    const bool noRoot =
        !tree.root_ && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    if (reader.hasError() && !noRoot)
        raiseParseError(reader, reader.errorString());
    return tree;
}

QString XmlTree::outerXml(const XmlElement& element) const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    QXmlStreamReader reader(source_);
    // Starts at -1 so that the first start element counts as 0, the same as in parse.
    int ordinal = -1;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const bool starts = token == QXmlStreamReader::StartElement;
        // The counter only moves on start elements at depth 0. With a root numbered 0 and its
        // child numbered 1, asking for the child skips the root's start tag and copies from the
        // child's start tag to its matching end tag. An ordinal that is never found gives an empty
        // string.
        if (depth == 0 && !(starts && ++ordinal == element.ordinal))
            continue;
        writer.writeCurrentToken(reader);
        if (starts)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && --depth == 0)
            break;
    }
    return xml;
}
