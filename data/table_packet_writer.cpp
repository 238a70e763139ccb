/*
 * Builds the stored bytes of a TablePacket in the order the reader expects: the header, the
 * fields, the packet properties and then the rows. Each rule is checked before the bytes of its
 * item are appended. Any failure throws NifError, so no partial bytes are ever returned. The
 * header's first-row offset is written as zero and patched once the descriptors are complete,
 * because only then is it known.
 */
#include "data/table_packet_writer.h"

#include "data/table_packet_layout.h"
#include "platform/nif_error.h"
#include "platform/windows1252.h"

namespace {
// Every refusal goes through here with the same prefix. It never returns.
[[noreturn]] void refuse(const QString& reason)
{
    throw NifError(QStringLiteral("Cannot write the table data packet: %1").arg(reason));
}

// Refuses what the code page cannot hold, rather than letting it turn into "?".
QByteArray storedText(const QString& text, const QString& what)
{
    const QByteArray bytes = toWindows1252(text);
    // A round trip shows the loss: a character without a Windows-1252 code comes back different,
    // so the comparison catches it.
    if (fromWindows1252(bytes) != text)
        refuse(QStringLiteral("%1 has characters outside Windows-1252").arg(what));
    return bytes;
}

class PacketBuilder {
public:
    void putUnsigned(quint64 value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes_.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    void putBytes(const QByteArray& bytes) { bytes_.append(bytes); }

    void putCounted(const QByteArray& bytes, int lengthSize, const QString& what)
    {
        // A 1-byte length allows up to 255 bytes, so 256 bytes are refused; a 2-byte length allows
        // up to 65535.
        if (quint64(bytes.size()) >= quint64(1) << (8 * lengthSize))
            refuse(QStringLiteral("%1 is longer than its %2-byte length can say")
                       .arg(what, QString::number(lengthSize)));
        putUnsigned(bytes.size(), lengthSize);
        putBytes(bytes);
    }

    void putInteger(qint64 value, quint16 type, quint16 size, const QString& what)
    {
        // The callers reach this only after valueEncoding has accepted the size, so integerFits
        // sees 1, 2 or 4.
        if (!integerFits(value, type, size))
            refuse(QStringLiteral("%1 (%2) does not fit in %3 bytes")
                       .arg(what, QString::number(value), QString::number(size)));
        putUnsigned(static_cast<quint64>(value), size);
    }

    // This overwrites bytes already appended, so offset + width must lie within what has been
    // built.
    void patchUnsigned(qsizetype offset, quint64 value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes_[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    qsizetype size() const { return bytes_.size(); }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void checkCount(qsizetype count, int width, const QString& what)
{
    // The same bound as putCounted: a 2-byte count holds at most 65535 and a 4-byte count at most
    // 2^32 - 1.
    if (quint64(count) >= quint64(1) << (8 * width))
        refuse(QStringLiteral("there are too many %1 (%2)").arg(what, QString::number(count)));
}

void writeHeader(PacketBuilder& builder, const TablePacket& packet)
{
    using namespace TablePacketLayout;
    checkCount(packet.fields.size(), 2, QStringLiteral("fields"));
    checkCount(packet.rows.size(), 4, QStringLiteral("rows"));
    builder.putBytes(QByteArray(reinterpret_cast<const char*>(Magic), sizeof Magic));
    builder.putUnsigned(Version, 2);
    builder.putUnsigned(SubVersion, 2);
    builder.putUnsigned(HeaderSize, 4);
    builder.putUnsigned(packet.fields.size(), 2);
    builder.putUnsigned(packet.rows.size(), 4);
    builder.putUnsigned(packet.attributes, 4);
    // A placeholder that writeTablePacket overwrites after the packet properties.
    builder.putUnsigned(0, 2); // the first row's offset, known once the fields are written
}

void writePropertyValue(PacketBuilder& builder, const PacketProperty& property, const QString& what)
{
    const std::optional<ValueEncoding> encoding = valueEncoding(property.type, property.size);
    const auto* integer = std::get_if<qint64>(&property.value);
    const auto* text = std::get_if<QString>(&property.value);
    const auto* array = std::get_if<QList<qint64>>(&property.value);
    // Each encoding needs the matching variant alternative. A mismatch, or a type and size with no
    // encoding, is refused.
    if (encoding == ValueEncoding::Integer && integer) {
        builder.putInteger(*integer, property.type, property.size, what);
    } else if (encoding == ValueEncoding::Text && text) {
        // The zero is appended after conversion and counted in the length, which matches the
        // reader's check. With a 1-byte size, a 255-byte text is therefore refused, because it
        // becomes 256 bytes.
        builder.putCounted(storedText(*text, what) + '\0', property.size, what);
    } else if (encoding == ValueEncoding::IntegerArray && array) {
        checkCount(array->size(), TablePacketLayout::ArrayCountSize, what);
        builder.putUnsigned(array->size(), TablePacketLayout::ArrayCountSize);
        for (qint64 element : *array)
            builder.putInteger(element, property.type, property.size, what);
    } else {
        refuse(QStringLiteral("the value of %1 does not match its type %2 and size %3")
                   .arg(what, typeCodeText(property.type), QString::number(property.size)));
    }
}

void writeProperties(PacketBuilder& builder, const QList<PacketProperty>& properties,
                     const QString& owner)
{
    checkCount(properties.size(), 2, QStringLiteral("properties of ") + owner);
    builder.putUnsigned(properties.size(), 2);
    for (const PacketProperty& property : properties) {
        const QString what = QStringLiteral("property %1 of %2").arg(property.name, owner);
        builder.putCounted(storedText(property.name, what), 1, what);
        builder.putUnsigned(property.size, 2);
        builder.putUnsigned(property.type, 2);
        writePropertyValue(builder, property, what);
    }
}

void writeField(PacketBuilder& builder, const PacketField& field)
{
    const QString what = QStringLiteral("field ") + field.name;
    const auto type = static_cast<quint16>(field.type);
    // This refuses a value size other than 1, 2 or 4, and any field type that is not the
    // varying-text code.
    if (valueEncoding(type, field.size) != ValueEncoding::Text)
        refuse(
            QStringLiteral("%1 cannot have value size %2").arg(what, QString::number(field.size)));
    if (const std::optional<QString> problem = widthProblem(field))
        refuse(*problem);
    builder.putCounted(storedText(field.name, what), 1, what);
    builder.putUnsigned(field.size, 2);
    builder.putUnsigned(type, 2);
    builder.putUnsigned(field.attributes, 2);
    writeProperties(builder, field.properties, what);
}

void writeRow(PacketBuilder& builder, const QList<PacketField>& fields, const QStringList& row,
              qsizetype number)
{
    if (row.size() != fields.size())
        refuse(QStringLiteral("row %1 has %2 values for %3 fields")
                   .arg(number)
                   .arg(row.size())
                   .arg(fields.size()));
    builder.putUnsigned(TablePacketLayout::UnchangedRow, 1);
    builder.putUnsigned(TablePacketLayout::NoMissingValues, 1);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString what = QStringLiteral("the value of %1 in row %2")
                                 .arg(fields[i].name, QString::number(number));
        // The length is checked in characters before conversion. After storedText it is the same
        // number of bytes, since every Windows-1252 character takes one byte.
        if (const std::optional<QString> problem = valueLengthProblem(fields[i], row[i].size()))
            refuse(QStringLiteral("%1: %2").arg(what, *problem));
        builder.putCounted(storedText(row[i], what), fields[i].size, what);
    }
}
} // namespace

QByteArray writeTablePacket(const TablePacket& packet)
{
    // The default order is checked before any bytes are built.
    if (const std::optional<QString> problem = defaultOrderProblem(packet))
        refuse(*problem);
    PacketBuilder builder;
    writeHeader(builder, packet);
    for (const PacketField& field : packet.fields)
        writeField(builder, field);
    writeProperties(builder, packet.properties, QStringLiteral("the packet"));
    // The descriptors must end within 65535 bytes, because the header holds the first-row offset
    // in 2 bytes.
    checkCount(builder.size(), 2, QStringLiteral("bytes before the first row"));
    // The offset is patched only after the packet properties, which are the last bytes before the
    // rows.
    builder.patchUnsigned(TablePacketLayout::FirstRowOffsetPosition, builder.size(), 2);
    // The rows are numbered from 1 in refusal texts.
    for (qsizetype number = 1; number <= packet.rows.size(); ++number)
        writeRow(builder, packet.fields, packet.rows[number - 1], number);
    return builder.bytes();
}
