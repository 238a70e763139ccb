/*
 * Tests that pick out link fields, the link key, yes/no constraints and yes text, and turns a link
 * field's value into the target to open and the message for when opening fails.
 */
#include "grid/field_behaviours.h"

#include <QStringList>

bool isLinkFieldName(const QString& fieldName)
{
    return fieldName == u"EMAIL" || fieldName == u"WEB";
}

bool isLinkKey(const QString& typedText)
{
    return typedText == u"*";
}

bool isYesNoConstraint(const QString& customConstraint)
{
    static const QStringList yesNoForms = {
        "X = 0 OR X = 1",         "X = 0 OR X = 1 OR X IS NULL",
        "X = 'S' OR X = 'N'",     "X = 'S' OR X = 'N' OR X IS NULL",
        "VALOR = 0 OR VALOR = 1", "VALOR = 0 OR VALOR = 1 OR VALOR IS NULL"};
    // Only the whole upper-cased text is compared, so other spacing, such as "X=0 OR X=1", is not
    // a yes/no constraint.
    return yesNoForms.contains(customConstraint.toUpper());
}

bool isYesText(const QString& text)
{
    // Case matters: "s" is not yes.
    return text == u"1" || text == u"S";
}

namespace {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

std::optional<LinkRequest> linkRequestForValue(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (value.contains(u'@')) {
        const QString target = "mailto:" + value;
        return LinkRequest{target, "Error al enviar correo a: " + quoted(target)};
    }
    QString target = value;
    // The schemes are looked for anywhere in the value, not only at its start.
    if (!target.contains("http://") && !target.contains("https://"))
        target.prepend("http://");
    return LinkRequest{target, "Error al mostrar: " + quoted(target)};
}
