#pragma once
// The stored layout of a table data packet, shared by its reader and writer. All integers are
// little-endian.
#include <QString>
#include <optional>

struct PacketField;
struct TablePacket;

namespace TablePacketLayout {
inline constexpr unsigned char Magic[4] = {0x96, 0x19, 0xE0, 0xBD};
inline constexpr quint16 Version = 1;
inline constexpr quint16 SubVersion = 0;
inline constexpr int HeaderSize = 24;
inline constexpr int FirstRowOffsetPosition = 22;
inline constexpr int ArrayCountSize = 4;
inline constexpr quint8 UnchangedRow = 0; // status byte of a row stored as it was loaded
inline constexpr quint8 NoMissingValues = 0;
} // namespace TablePacketLayout

enum class ValueEncoding {
    Integer,      // `size` bytes
    Text,         // a length of `size` bytes, then the characters
    IntegerArray, // a 4-byte count, then that many integers of `size` bytes
};

// How a value of this type code and size is stored; none when the layout has no such value.
std::optional<ValueEncoding> valueEncoding(quint16 type, quint16 size);

// A type code as error texts show it, such as 0x0049.
QString typeCodeText(quint16 type);

// Whether an integer of this type code is signed.
bool isSignedInteger(quint16 type);

// Whether the value fits in an integer of this type code and size.
bool integerFits(qint64 value, quint16 type, quint16 size);

// Rules of the stored form beyond its layout, kept by the writer and checked by the reader. Each
// answers why the description breaks the rule, or nothing when it keeps it.
std::optional<QString> widthProblem(const PacketField& field);
std::optional<QString> valueLengthProblem(const PacketField& field, qsizetype length);
std::optional<QString> defaultOrderProblem(const TablePacket& packet);
