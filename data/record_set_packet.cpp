/*
 * Turns a table data packet into a record set's fields and rows. Field definitions come first,
 * then the rows, then the default order, which the packet gives as 1-based field numbers and the
 * record set takes as a semicolon list of names.
 */
#include "data/record_set_packet.h"

#include "data/record_set.h"
#include "platform/nif_error.h"

#include <QVariant>

namespace {
FieldDef fieldDefOf(const PacketField& field)
{
    FieldDef def;
    def.name = field.name;
    // Every field is a string; a missing width gives size 0, which storableValue treats as no
    // length limit.
    def.dataType = FieldDataType::String;
    def.size = field.width().value_or(0);
    def.required = field.isRequired();
    def.readOnly = field.isReadOnly();
    def.fixedLength = field.isFixedLength();
    return def;
}

QString fieldListOf(const TablePacket& packet, const QList<int>& fieldNumbers)
{
    QStringList names;
    for (int number : fieldNumbers) {
        // Numbers are 1-based: with fields A, B, C, the order [2, 1] becomes "B;A", and 0 or 4
        // throws.
        if (number < 1 || number > packet.fields.size())
            throw NifError(QStringLiteral("The packet's default order names field %1, which it "
                                          "does not have")
                               .arg(number));
        names << packet.fields.at(number - 1).name;
    }
    return names.join(';');
}
} // namespace

void loadPacket(RecordSet& recordSet, const TablePacket& packet)
{
    std::vector<FieldDef> defs;
    for (const PacketField& field : packet.fields)
        defs.push_back(fieldDefOf(field));
    recordSet.setFieldDefs(defs);
    recordSet.reserveRows(static_cast<int>(packet.rows.size()));
    for (const QStringList& row : packet.rows)
        recordSet.appendRow(QVariantList(row.cbegin(), row.cend()));
    const QList<int> order = packet.defaultOrder();
    if (!order.isEmpty())
        recordSet.setDefaultOrder(fieldListOf(packet, order));
}
