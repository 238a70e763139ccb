#pragma once
// A table data packet as plain values, apart from any record set: the fields with their stored
// descriptors and properties, the packet's own properties and the rows. table_packet_reader and
// table_packet_writer translate between this and the stored bytes.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// Value type codes of fields and properties: a base kind in the low six bits, plus layout flags.
// Bits above the low byte do not change how a value is stored and are kept as they are.
namespace PacketType {
inline constexpr quint16 SignedInteger = 0x0001;
inline constexpr quint16 UnsignedInteger = 0x0002;
inline constexpr quint16 Text = 0x0009; // 8-bit characters, Windows-1252
inline constexpr quint16 BaseMask = 0x003F;
inline constexpr quint16 VaryingFlag = 0x0040; // a length of `size` bytes, then that many bytes
inline constexpr quint16 ArrayFlag = 0x0080;   // a 4-byte count, then elements of `size` bytes
inline constexpr quint16 VaryingText = Text | VaryingFlag;
} // namespace PacketType

// An integer, a text, or an array of integers, as the property's type says.
using PacketPropertyValue = std::variant<qint64, QString, QList<qint64>>;

// A named value attached to a field or to the packet. A text value is stored with a terminating
// zero byte, which is not part of `value`.
struct PacketProperty {
    QString name;
    quint16 size = 0; // bytes of an integer, of an array element, or of a text's length
    quint16 type = 0; // a PacketType code
    PacketPropertyValue value;

    bool operator==(const PacketProperty&) const = default;
};

// Properties that mean something to a record set.
namespace PacketPropertyName {
inline constexpr QStringView SubType = u"SUBTYPE"; // text; "FixedChar" for fixed-length strings
inline constexpr QStringView Width = u"WIDTH";     // integer; a field's maximum length
inline constexpr QStringView DefaultOrder = u"DEFAULT_ORDER"; // array of field numbers from 1
} // namespace PacketPropertyName
inline constexpr QStringView FixedCharSubType = u"FixedChar";

// The one field type the program stores: a variable-length 8-bit string, which a record set holds
// as its string field.
enum class PacketFieldType : quint16 { String = PacketType::VaryingText };

namespace PacketFieldAttribute {
inline constexpr quint16 ReadOnly = 0x0002;
inline constexpr quint16 Required = 0x0004;
} // namespace PacketFieldAttribute

struct PacketField {
    QString name;
    PacketFieldType type = PacketFieldType::String;
    quint16 size = 1;       // bytes of the length that precedes each value
    quint16 attributes = 0; // PacketFieldAttribute bits, and any others stored with the field
    QList<PacketProperty> properties;

    bool isReadOnly() const { return attributes & PacketFieldAttribute::ReadOnly; }
    bool isRequired() const { return attributes & PacketFieldAttribute::Required; }
    // Whether the field holds fixed-length strings (property SUBTYPE "FixedChar").
    bool isFixedLength() const;
    // The maximum length of a value in characters (property WIDTH), when given.
    std::optional<int> width() const;

    bool operator==(const PacketField&) const = default;
};

struct TablePacket {
    quint32 attributes = 0; // the header's packet attributes
    QList<PacketField> fields;
    QList<PacketProperty> properties;
    QList<QStringList> rows; // in stored order; one value per field, in field order

    // Field numbers, counted from 1, of the packet's default order (property DEFAULT_ORDER);
    // empty when it names none.
    QList<int> defaultOrder() const;

    bool operator==(const TablePacket&) const = default;
};

// The property of that name, or null.
const PacketProperty* findPacketProperty(const QList<PacketProperty>& properties, QStringView name);
