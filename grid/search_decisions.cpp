/*
 * Turns a field type and a typed value into the search dialog's decisions. Every function here is
 * a pure mapping, except that searchCondition and withTwoDecimals read the decimal separator from
 * the format settings on each call. Numeric values all go through numberOf, so each one is read
 * the same way before it is written out again.
 */
#include "grid/search_decisions.h"

#include "platform/format_settings.h"

#include <cmath>

namespace {
const QString kReadOnly = QStringLiteral("Dataset en modo solo lectura!!");

QString quoted(QString text)
{
    // Doubles each single quote and wraps the text in single quotes: O'Hara becomes 'O''Hara'.
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

double numberOf(QString text, QChar decimalSeparator)
{
    text.replace(decimalSeparator, u'.');
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}
} // namespace

std::optional<TTipoFiltro> searchKindOf(FieldDataType type)
{
    switch (type) {
    case FieldDataType::String:
    case FieldDataType::WideString:
        return TTipoFiltro::tfTexto;
    case FieldDataType::SmallInt:
    case FieldDataType::Integer:
    case FieldDataType::Word:
        return TTipoFiltro::tfEntero;
    case FieldDataType::Float:
    case FieldDataType::Currency:
    case FieldDataType::BCD:
        return TTipoFiltro::tfDecimal;
    default:
        return std::nullopt;
    }
}

QString searchCondition(const QString& fieldName, TTipoFiltro kind, const QString& value)
{
    const QChar decimalSeparator = formatSettings().decimalSeparator;
    switch (kind) {
    case TTipoFiltro::tfTexto:
        return QStringLiteral("upper(") + fieldName + QStringLiteral(") like ") +
               quoted(u'%' + value + u'%');
    case TTipoFiltro::tfEntero:
        // No decimals: "12,7" with a comma separator is written as 13.
        return fieldName + QStringLiteral(" = ") +
               QString::number(numberOf(value, decimalSeparator), 'f', 0);
    case TTipoFiltro::tfDecimal:
        return fieldName + QStringLiteral(" = ") + withTwoDecimals(value);
    }
    return {};
}

QString withTwoDecimals(const QString& value)
{
    const QChar decimalSeparator = formatSettings().decimalSeparator;
    return QString::number(numberOf(value, decimalSeparator), 'f', 2)
        .replace(u'.', decimalSeparator);
}

QChar searchValueCharacter(QChar typed, QChar decimalSeparator)
{
    return typed == u'.' && decimalSeparator == u',' ? QChar(u',') : typed;
}

QString replaceRefusal(TTipoFiltro kind, const QString& findText, bool readOnly)
{
    // The checks run in this order and the first that fails gives the message, so a number search
    // is refused before an empty find text is.
    if (kind != TTipoFiltro::tfTexto)
        return QStringLiteral("Solo se puede sustituir texto!!");
    if (findText.isEmpty())
        return kNoFindText;
    return readOnly ? kReadOnly : QString();
}

QString appendRefusal(TTipoFiltro kind, const QString& atStart, const QString& atEnd, bool readOnly)
{
    // Unlike the replace check, missing texts are reported before the kind of search.
    if (atStart.isEmpty() && atEnd.isEmpty())
        return kNoAppendText;
    if (kind != TTipoFiltro::tfTexto)
        return QStringLiteral("Solo se puede añadir texto!!");
    return readOnly ? kReadOnly : QString();
}
