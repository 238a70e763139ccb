#pragma once
// A parsed XML document as a small element tree, for reading SOAP replies by local name. Entities
// are expanded only within QXmlStreamReader's limits and never from outside the document.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct XmlElement {
    QString namespaceUri;
    QString localName;
    QString text;               // the text directly inside the element
    bool nil = false;           // marked xsi:nil="true"
    bool hasChildNodes = false; // elements, comments or text other than blanks
    int ordinal = 0;            // position among the document's elements, from 0
    std::vector<XmlElement> children;
};

class XmlTree {
public:
    // Throws NifError with the parser's message and position when source is not well formed,
    // other than for a document with no root element, which gives a tree without root.
    static XmlTree parse(const QByteArray& source);

    const XmlElement* root() const { return root_ ? &*root_ : nullptr; }
    // The element written out again as XML, its descendants included.
    QString outerXml(const XmlElement& element) const;

private:
    QByteArray source_;
    std::optional<XmlElement> root_;
};
