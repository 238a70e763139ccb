/*
 * Checks that loadPacket turns a table packet built in memory into a record set's fields and rows.
 * A SUBTYPE of FixedChar makes LETRA fixed-length, and a WIDTH property of 30 gives TIPO its size
 * in place of the packet's 1. DEFAULT_ORDER {1} sorts the rows so that A is presented before the
 * stored B, while a default order naming field 3 of two makes loading throw.
 */
#include "data/record_set.h"
#include "data/record_set_packet.h"
#include "platform/nif_error.h"

#include <gtest/gtest.h>

namespace {
PacketProperty width(qint64 characters)
{
    return {"WIDTH", 2, PacketType::UnsignedInteger, characters};
}

TablePacket lettersPacket()
{
    TablePacket packet;
    PacketField letter{"LETRA",
                       PacketFieldType::String,
                       1,
                       PacketFieldAttribute::Required,
                       {{"SUBTYPE", 2, PacketType::VaryingText, QString("FixedChar")}, width(1)}};
    PacketField kind{
        "TIPO", PacketFieldType::String, 1, PacketFieldAttribute::ReadOnly, {width(30)}};
    packet.fields = {letter, kind};
    packet.rows = {{"B", "Limitada"}, {"A", "Anónima"}};
    packet.properties = {{"DEFAULT_ORDER", 4, PacketType::UnsignedInteger | PacketType::ArrayFlag,
                          QList<qint64>{1}}};
    return packet;
}
} // namespace

TEST(RecordSetPacket, LoadsFieldsRowsAndTheDefaultOrder)
{
    RecordSet letters;
    loadPacket(letters, lettersPacket());
    letters.open();

    ASSERT_EQ(letters.fieldCount(), 2);
    const RecordField& letter = letters.field(0);
    EXPECT_EQ(letter.fieldName(), "LETRA");
    EXPECT_EQ(letter.dataType(), FieldDataType::String);
    EXPECT_EQ(letter.size(), 1);
    EXPECT_TRUE(letter.required());
    EXPECT_TRUE(letter.fixedLength());
    EXPECT_TRUE(letters.field(1).readOnly());
    EXPECT_EQ(letters.field(1).size(), 30);

    ASSERT_EQ(letters.recordCount(), 2);
    EXPECT_EQ(letters.displayText(0, 0), "A");
    EXPECT_EQ(letters.displayText(0, 1), "Anónima");
    EXPECT_EQ(letters.displayText(1, 0), "B");
}

TEST(RecordSetPacket, ADefaultOrderNamingAMissingFieldIsAnError)
{
    TablePacket packet = lettersPacket();
    // Replaces the value of DEFAULT_ORDER, the packet's only property.
    packet.properties[0].value = QList<qint64>{3};
    RecordSet letters;
    EXPECT_THROW(loadPacket(letters, packet), NifError);
}
