/*
 * Parses stored packet bytes into a TablePacket in a single forward pass: the header, each field
 * descriptor with its properties, the packet properties, and then the rows. One PacketCursor
 * carries the offset through every step. Each read checks first that its bytes are present, so a
 * truncated packet raises NifError naming the offset instead of reading past the end. Checks that
 * span several items run as soon as their data is complete: widths, the default order, the
 * first-row offset, whether the rows fit, and trailing bytes. The first failure throws, and no
 * partial packet is returned.
 */
#include "data/table_packet_reader.h"

#include "data/table_packet_layout.h"
#include "platform/nif_error.h"
#include "platform/windows1252.h"

#include <algorithm>
#include <cstring>

namespace {
// Every failure goes through here, so each error text has the same prefix and the byte offset
// where the bad item starts. It never returns, which lets callers go on as if each check had
// passed.
[[noreturn]] void fail(qsizetype offset, const QString& reason)
{
    throw NifError(
        QStringLiteral("Damaged table data packet at offset %1: %2").arg(offset).arg(reason));
}

// Reads the packet front to back; every read checks first that its bytes are there.
class PacketCursor {
public:
    // The cursor holds only a reference, so the byte array must outlive it; readTablePacket keeps
    // both within one call.
    explicit PacketCursor(const QByteArray& bytes) : bytes_(bytes) {}

    qsizetype offset() const { return offset_; }
    qsizetype remaining() const { return bytes_.size() - offset_; }

    // The count is a qint64 so that callers can pass products such as a row count times a row size
    // without overflow. The check only throws and never moves the offset.
    void require(qint64 count, const QString& what) const
    {
        if (count > remaining())
            fail(offset_, QStringLiteral("the packet ends before %1 (%2 bytes needed, %3 left)")
                              .arg(what, QString::number(count), QString::number(remaining())));
    }

    // Because require ran first, exactly count bytes are taken and the offset advances by that
    // amount.
    QByteArray take(qsizetype count, const QString& what)
    {
        require(count, what);
        const QByteArray taken = bytes_.mid(offset_, count);
        offset_ += count;
        return taken;
    }

    // Little-endian: byte i is shifted left by 8*i, so the bytes 34 12 give 0x1234. Callers pass
    // widths of 1, 2 or 4, which fit a quint32.
    quint32 takeUnsigned(int width, const QString& what)
    {
        require(width, what);
        quint32 value = 0;
        for (int i = 0; i < width; ++i)
            value |= quint32(static_cast<unsigned char>(bytes_[offset_ + i])) << (8 * i);
        offset_ += width;
        return value;
    }

    qint64 takeInteger(quint16 type, quint16 size, const QString& what)
    {
        const qint64 value = takeUnsigned(size, what);
        const qint64 signBit = qint64(1) << (8 * size - 1);
        // Sign extension for signed types. With size 1 the sign bit is 0x80, so a stored 0xFF
        // becomes 255 - 256 = -1; an unsigned type keeps 255.
        return isSignedInteger(type) && (value & signBit) ? value - 2 * signBit : value;
    }

    // A length of lengthSize bytes, then that many bytes.
    QByteArray takeCounted(int lengthSize, const QString& what)
    {
        // The length is read first, and take then checks that that many bytes follow. A damaged
        // length therefore fails here instead of reading beyond the packet.
        const quint32 length = takeUnsigned(lengthSize, QStringLiteral("the length of ") + what);
        return take(length, what);
    }

private:
    const QByteArray& bytes_;
    qsizetype offset_ = 0;
};

struct Header {
    quint16 fieldCount = 0;
    quint32 rowCount = 0;
    quint32 attributes = 0;
    quint16 firstRowOffset = 0;
};

Header readHeader(PacketCursor& cursor)
{
    using namespace TablePacketLayout;
    // The whole 24-byte header is checked at once, so the takes below, which carry empty
    // descriptions, cannot fail with an unhelpful text.
    cursor.require(HeaderSize, QStringLiteral("the header"));
    // The offsets given to fail are the fixed header positions: the magic number at 0, the version
    // at 4 and the header length at 8.
    if (std::memcmp(cursor.take(4, QString()).constData(), Magic, sizeof Magic) != 0)
        fail(0, QStringLiteral("this is not a table data packet (wrong magic number)"));
    const quint16 version = cursor.takeUnsigned(2, QString());
    const quint16 subVersion = cursor.takeUnsigned(2, QString());
    if (version != Version || subVersion != SubVersion)
        fail(4, QStringLiteral("version %1.%2 is not supported").arg(version).arg(subVersion));
    const quint32 headerSize = cursor.takeUnsigned(4, QString());
    if (headerSize != HeaderSize)
        fail(8, QStringLiteral("header length %1 is not %2").arg(headerSize).arg(HeaderSize));
    Header header;
    header.fieldCount = cursor.takeUnsigned(2, QString());
    header.rowCount = cursor.takeUnsigned(4, QString());
    header.attributes = cursor.takeUnsigned(4, QString());
    // These reads end at byte 24, the header size. The first-row offset occupies bytes 22 and 23,
    // the position that FirstRowOffsetPosition names.
    header.firstRowOffset = cursor.takeUnsigned(2, QString());
    return header;
}

// A field or property name. Control characters mean the length before it is damaged, and would
// garble the error texts that quote the name.
QString readName(PacketCursor& cursor, const QString& what)
{
    // The offset is taken before the length byte is read, so an error points at the start of the
    // name.
    const qsizetype offset = cursor.offset();
    const QString name = fromWindows1252(cursor.takeCounted(1, what));
    // A one-byte length limits a name to 255 bytes; a length of 0 gives an empty name, which is
    // rejected here.
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return c < u' '; }))
        fail(offset, QStringLiteral("%1 is empty or holds control characters").arg(what));
    return name;
}

PacketPropertyValue readPropertyValue(PacketCursor& cursor, ValueEncoding encoding,
                                      const PacketProperty& property, const QString& what)
{
    switch (encoding) {
    case ValueEncoding::Integer:
        return cursor.takeInteger(property.type, property.size,
                                  QStringLiteral("the value of ") + what);
    case ValueEncoding::Text: {
        const qsizetype offset = cursor.offset();
        const QByteArray text =
            cursor.takeCounted(property.size, QStringLiteral("the text of ") + what);
        // A stored text counts its terminating zero in its length, so "ab" is stored with length 3
        // and the zero is dropped from the value. A length of 0 also fails here, because an empty
        // array has no final zero.
        if (!text.endsWith('\0'))
            fail(offset, QStringLiteral("the text of %1 lacks its terminating zero").arg(what));
        return fromWindows1252(text.chopped(1));
    }
    case ValueEncoding::IntegerArray: {
        const quint32 count = cursor.takeUnsigned(TablePacketLayout::ArrayCountSize,
                                                  QStringLiteral("the count of ") + what);
        // Checked as a whole first, so that a damaged count cannot start a long loop.
        cursor.require(qint64(count) * property.size, QStringLiteral("the array of ") + what);
        QList<qint64> values;
        for (quint32 i = 0; i < count; ++i)
            values.append(cursor.takeInteger(property.type, property.size, what));
        return values;
    }
    }
    // Every ValueEncoding returns above; this marks the end of the switch, which has no default
    // case.
    Q_UNREACHABLE();
}

PacketProperty readProperty(PacketCursor& cursor, const QString& owner)
{
    PacketProperty property;
    property.name = readName(cursor, QStringLiteral("the name of a property of ") + owner);
    const QString what = QStringLiteral("property %1 of %2").arg(property.name, owner);
    property.size = cursor.takeUnsigned(2, QStringLiteral("the value size of ") + what);
    const qsizetype typeOffset = cursor.offset();
    property.type = cursor.takeUnsigned(2, QStringLiteral("the value type of ") + what);
    // The encoding is settled before the value is read, so an unsupported type stops reading here
    // instead of guessing how long its value is.
    const std::optional<ValueEncoding> encoding = valueEncoding(property.type, property.size);
    if (!encoding)
        fail(typeOffset,
             QStringLiteral("%1 has value type %2 with size %3, which is not supported")
                 .arg(what, typeCodeText(property.type), QString::number(property.size)));
    property.value = readPropertyValue(cursor, *encoding, property, what);
    return property;
}

QList<PacketProperty> readProperties(PacketCursor& cursor, const QString& owner)
{
    const quint16 count = cursor.takeUnsigned(2, QStringLiteral("the property count of ") + owner);
    QList<PacketProperty> properties;
    for (quint16 i = 0; i < count; ++i)
        properties.append(readProperty(cursor, owner));
    return properties;
}

PacketField readField(PacketCursor& cursor, int number)
{
    const qsizetype fieldOffset = cursor.offset();
    PacketField field;
    field.name = readName(cursor, QStringLiteral("the name of field %1").arg(number));
    const QString what = QStringLiteral("field %1 (%2)").arg(number).arg(field.name);
    field.size = cursor.takeUnsigned(2, QStringLiteral("the value size of ") + what);
    const qsizetype typeOffset = cursor.offset();
    const quint16 type = cursor.takeUnsigned(2, QStringLiteral("the type of ") + what);
    // A field must carry exactly the varying-text type code, not merely the text base with extra
    // bits. Its size must be 1, 2 or 4.
    if (type != quint16(PacketFieldType::String) ||
        valueEncoding(type, field.size) != ValueEncoding::Text)
        fail(typeOffset, QStringLiteral("%1 has type %2 with value size %3, which is not supported")
                             .arg(what, typeCodeText(type), QString::number(field.size)));
    field.attributes = cursor.takeUnsigned(2, QStringLiteral("the attributes of ") + what);
    field.properties = readProperties(cursor, what);
    // The width is checked only after the properties are read, because WIDTH is one of them. The
    // error points at the start of the field.
    if (const std::optional<QString> problem = widthProblem(field))
        fail(fieldOffset, *problem);
    return field;
}

void checkRowsFit(const PacketCursor& cursor, const TablePacket& packet, quint32 rowCount)
{
    // Each row holds at least its status, its missing-value flags and one length per field.
    qint64 smallestRow = 2;
    for (const PacketField& field : packet.fields)
        smallestRow += field.size;
    // The check runs before any row is read, so a damaged row count fails at once instead of
    // starting a long loop. For example, 2 fields of size 1 give a smallest row of 4 bytes, so
    // 1000 rows need at least 4000 bytes.
    cursor.require(rowCount * smallestRow, QStringLiteral("%1 rows").arg(rowCount));
}

QString readValue(PacketCursor& cursor, const PacketField& field, const QString& what)
{
    const qsizetype offset = cursor.offset();
    const QByteArray value = cursor.takeCounted(field.size, what);
    // The length compared here is in bytes. Windows-1252 stores one byte per character, so this
    // equals the character count.
    if (const std::optional<QString> problem = valueLengthProblem(field, value.size()))
        fail(offset, QStringLiteral("%1: %2").arg(what, *problem));
    return fromWindows1252(value);
}

QStringList readRow(PacketCursor& cursor, const QList<PacketField>& fields, qint64 number)
{
    const QString row = QStringLiteral("row %1").arg(number);
    const qsizetype statusOffset = cursor.offset();
    const quint32 status = cursor.takeUnsigned(1, QStringLiteral("the status of ") + row);
    // Only rows stored unchanged, with a zero missing-value byte, are accepted; any other status
    // or flag byte stops the read.
    if (status != TablePacketLayout::UnchangedRow)
        fail(statusOffset, QStringLiteral("%1 has status %2; only unchanged rows (0) are supported")
                               .arg(row)
                               .arg(status));
    const qsizetype flagsOffset = cursor.offset();
    const quint32 missing = cursor.takeUnsigned(1, QStringLiteral("the missing values of ") + row);
    if (missing != TablePacketLayout::NoMissingValues)
        fail(flagsOffset,
             QStringLiteral("%1 marks missing values (%2); every value must be present")
                 .arg(row, QString::number(missing)));
    QStringList values;
    for (const PacketField& field : fields)
        values.append(readValue(cursor, field, QStringLiteral("%1 of %2").arg(field.name, row)));
    return values;
}
} // namespace

TablePacket readTablePacket(const QByteArray& bytes)
{
    PacketCursor cursor(bytes);
    const Header header = readHeader(cursor);
    TablePacket packet;
    packet.attributes = header.attributes;
    for (int number = 1; number <= header.fieldCount; ++number)
        packet.fields.append(readField(cursor, number));
    const qsizetype propertiesOffset = cursor.offset();
    packet.properties = readProperties(cursor, QStringLiteral("the packet"));
    // The default order can be checked only here, once both the fields and the packet properties
    // are known. The error points at the start of the packet properties.
    if (const std::optional<QString> problem = defaultOrderProblem(packet))
        fail(propertiesOffset, *problem);
    // The first-row offset from the header must equal the point where the descriptors end. The
    // error points at the offset's own position in the header.
    if (cursor.offset() != header.firstRowOffset)
        fail(TablePacketLayout::FirstRowOffsetPosition,
             QStringLiteral("the rows are said to start at offset %1, but the fields end at %2")
                 .arg(header.firstRowOffset)
                 .arg(cursor.offset()));
    checkRowsFit(cursor, packet, header.rowCount);
    // The rows are numbered from 1 in error texts.
    for (qint64 number = 1; number <= header.rowCount; ++number)
        packet.rows.append(readRow(cursor, packet.fields, number));
    // Bytes after the last row mean the packet is damaged, so they are rejected.
    if (cursor.remaining() != 0)
        fail(cursor.offset(),
             QStringLiteral("%1 bytes follow the last row").arg(cursor.remaining()));
    return packet;
}
