/*
 * Decides how each value type code and size is stored, and checks the rules beyond the layout that
 * both the reader and the writer apply: integer ranges, field widths, value lengths and the
 * default order. The reader uses the checks to reject a damaged packet; the writer uses them to
 * refuse a description it cannot store. Each check returns the reason text and leaves the choice
 * of error prefix to its caller.
 */
#include "data/table_packet_layout.h"

#include "data/table_packet.h"

#include <limits>

namespace {
// Integers and text lengths are stored in 1, 2 or 4 bytes; wider ones never occur in the program's
// packets and would not fit the values the description holds.
bool isStoredWidth(quint16 size)
{
    return size == 1 || size == 2 || size == 4;
}

bool isIntegerBase(quint16 base)
{
    return base == PacketType::SignedInteger || base == PacketType::UnsignedInteger;
}
} // namespace

// The size is checked first, so every encoding returned has a width of 1, 2 or 4. For example,
// type 0x0049 (Text with the varying flag) and size 1 give Text, and 0x00C9 (the array flag as
// well) gives none. The masks ignore bits above the low byte, so 0x0101 with size 2 is still an
// Integer.
std::optional<ValueEncoding> valueEncoding(quint16 type, quint16 size)
{
    if (!isStoredWidth(size))
        return std::nullopt;
    const quint16 base = type & PacketType::BaseMask;
    const bool varying = type & PacketType::VaryingFlag;
    const bool array = type & PacketType::ArrayFlag;
    if (base == PacketType::Text && varying && !array)
        return ValueEncoding::Text;
    if (isIntegerBase(base) && !varying)
        return array ? ValueEncoding::IntegerArray : ValueEncoding::Integer;
    return std::nullopt;
}

QString typeCodeText(quint16 type)
{
    return QStringLiteral("0x%1").arg(type, 4, 16, QLatin1Char('0'));
}

bool isSignedInteger(quint16 type)
{
    return (type & PacketType::BaseMask) == PacketType::SignedInteger;
}

// With size 2, a signed type allows -32768 to 32767 and an unsigned one allows 0 to 65535. The
// callers pass sizes that valueEncoding has accepted, so the shifts stay well below 64 bits.
bool integerFits(qint64 value, quint16 type, quint16 size)
{
    const int bits = 8 * size;
    if (isSignedInteger(type))
        return value >= -(qint64(1) << (bits - 1)) && value < (qint64(1) << (bits - 1));
    return value >= 0 && value < (qint64(1) << bits);
}

std::optional<QString> widthProblem(const PacketField& field)
{
    const PacketProperty* width = findPacketProperty(field.properties, PacketPropertyName::Width);
    if (!width)
        return std::nullopt;
    const auto* value = std::get_if<qint64>(&width->value);
    // An absent WIDTH keeps the rule. A present one must be an integer from 1 to the largest int,
    // which keeps the cast in PacketField::width exact.
    if (value && *value >= 1 && *value <= std::numeric_limits<int>::max())
        return std::nullopt;
    return QStringLiteral("the width of field %1 is not a positive integer").arg(field.name);
}

std::optional<QString> valueLengthProblem(const PacketField& field, qsizetype length)
{
    const std::optional<int> width = field.width();
    // Without a width, any length passes. A value exactly as long as the width is allowed; one
    // character more is reported.
    if (!width || length <= *width)
        return std::nullopt;
    return QStringLiteral("a value of %1 characters is longer than the width %2 of field %3")
        .arg(length)
        .arg(*width)
        .arg(field.name);
}

std::optional<QString> defaultOrderProblem(const TablePacket& packet)
{
    // Field numbers count from 1, so with 3 fields both 0 and 4 are rejected. Only the first bad
    // number is reported.
    for (int number : packet.defaultOrder())
        if (number < 1 || number > packet.fields.size())
            return QStringLiteral("the default order names field %1, but there are %2 fields")
                .arg(number)
                .arg(packet.fields.size());
    return std::nullopt;
}
