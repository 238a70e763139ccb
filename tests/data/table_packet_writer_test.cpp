/*
 * Checks that writeTablePacket turns a packet into exactly the bytes of its stored layout, and
 * that readTablePacket turns those bytes back into an equal packet. It then checks that each
 * packet the layout cannot hold is refused with a NifError. smallPacket() and smallPacketBytes()
 * describe the same packet in two forms. Each refusal case damages a fresh copy of smallPacket()
 * in one way, so every refusal comes from a single fault.
 */
#include "data/table_packet_writer.h"

#include "data/table_packet_reader.h"
#include "platform/nif_error.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Two fields (a fixed-length code, and a name with a 2-byte length and a negative property), a
// default order by both, and two rows, one with a non-ASCII character and one with an empty value.
TablePacket smallPacket()
{
    TablePacket packet;
    packet.attributes = 7;
    packet.fields = {
        {"K",
         PacketFieldType::String,
         1,
         PacketFieldAttribute::Required,
         {{"SUBTYPE", 2, PacketType::VaryingText, QString("FixedChar")},
          {"WIDTH", 2, PacketType::UnsignedInteger, qint64(2)}}},
        {"NOMBRE",
         PacketFieldType::String,
         2,
         PacketFieldAttribute::ReadOnly,
         {{"OFFSET", 4, PacketType::SignedInteger, qint64(-2)}}},
    };
    // ArrayFlag together with UnsignedInteger makes the value a list. The order {2, 1} names
    // fields by their 1-based position, which is why the DefaultOrderNamingNoField case rejects 3
    // when there are 2 fields.
    packet.properties = {{"DEFAULT_ORDER", 2, PacketType::ArrayFlag | PacketType::UnsignedInteger,
                          QList<qint64>{2, 1}}};
    // España contains ñ, which Windows-1252 can hold, so this row must be written rather than
    // refused; the empty name of EL checks a zero-length value.
    packet.rows = {{"ES", "España"}, {"EL", ""}};
    return packet;
}

// smallPacket() as stored, written out by hand.
QByteArray smallPacketBytes()
{
    // QByteArray::fromHex skips the spaces inside each literal, so they only group bytes for
    // reading. Further down, the ñ literal is split as "Espa\xF1" "a" because "\xF1a" would
    // otherwise be read as one longer hex escape.
    return QByteArray::fromHex("9619E0BD 0100 0000 18000000 0200 02000000 07000000 8000") +
           // field K: name, value size, type, attributes, two properties
           QByteArray::fromHex("01") + "K" + QByteArray::fromHex("0100 4900 0400 0200") +
           QByteArray::fromHex("07") + "SUBTYPE" + QByteArray::fromHex("0200 4900 0A00") +
           "FixedChar" + QByteArray::fromHex("00") + //
           QByteArray::fromHex("05") + "WIDTH" + QByteArray::fromHex("0200 0200 0200") +
           // field NOMBRE, one property
           QByteArray::fromHex("06") + "NOMBRE" + QByteArray::fromHex("0200 4900 0200 0100") +
           QByteArray::fromHex("06") + "OFFSET" + QByteArray::fromHex("0400 0100 FEFFFFFF") +
           // packet properties
           QByteArray::fromHex("0100 0D") + "DEFAULT_ORDER" +
           QByteArray::fromHex("0200 8200 02000000 0200 0100") +
           // rows, from offset 128
           QByteArray::fromHex("0000 02") + "ES" + QByteArray::fromHex("0600") +
           "Espa\xF1"
           "a" +
           QByteArray::fromHex("0000 02") + "EL" + QByteArray::fromHex("0000");
}
} // namespace

TEST(TablePacketWriter, WritesTheStoredLayoutAndReadsItBack)
{
    const QByteArray expected = smallPacketBytes();
    // Guards the hand-written bytes themselves. The rows start at offset 128; the ES row takes 13
    // bytes (3, the 2-byte code, 2, then the six Windows-1252 bytes of España) and the EL row
    // takes 7. A miscount above therefore fails here, before the comparison.
    ASSERT_EQ(expected.size(), 128 + 13 + 7);

    // Hex strings with a space between bytes are compared so that a failure shows where the two
    // byte runs part.
    EXPECT_EQ(writeTablePacket(smallPacket()).toHex(' '), expected.toHex(' '));
    // The round trip needs TablePacket to be comparable with ==, and the packet read back must
    // equal the one built by hand.
    EXPECT_EQ(readTablePacket(expected), smallPacket());
}

namespace {
// One refusal case: a label used as the test name, a change that makes smallPacket() unwritable,
// and the message expected after the common prefix.
struct Refusal {
    const char* name;
    std::function<void(TablePacket&)> damage;
    const char* expected;
};

// gtest finds this PrintTo by argument-dependent lookup and uses it to print the parameter, so a
// failing case shows its name instead of raw object bytes.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class TablePacketWriterRefuses : public ::testing::TestWithParam<Refusal> {};
} // namespace

TEST_P(TablePacketWriterRefuses, WhatCannotBeStored)
{
    // Each case starts from a fresh smallPacket(), so one case's damage never carries into
    // another.
    TablePacket packet = smallPacket();
    GetParam().damage(packet);
    try {
        // If the write returns, the writer accepted the damaged packet. An exception of any type
        // other than NifError escapes the catch and fails the test as well.
        writeTablePacket(packet);
        ADD_FAILURE() << "written without error";
    } catch (const NifError& error) {
        // The whole message is compared, so both the fixed prefix and the per-case detail must
        // match character for character.
        EXPECT_EQ(std::string(error.what()),
                  std::string("Cannot write the table data packet: ") + GetParam().expected);
    }
}

// The last argument names each generated test after its case, so every name must be a valid gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, TablePacketWriterRefuses,
    ::testing::Values(
        Refusal{"RowWithTooFewValues", [](TablePacket& p) { p.rows[1] = {"EL"}; },
                "row 2 has 1 values for 2 fields"},
        Refusal{"ValueWiderThanItsField", [](TablePacket& p) { p.rows[0][0] = "ESP"; },
                "the value of K in row 1: a value of 3 characters is longer than the width 2 of "
                "field K"},
        Refusal{"TextOutsideWindows1252", [](TablePacket& p) { p.rows[0][1] = "Łódź"; },
                "the value of NOMBRE in row 1 has characters outside Windows-1252"},
        Refusal{"TextLongerThanItsLengthCanSay",
                [](TablePacket& p) {
                    // With a 1-byte length, 256 characters exceeds anything a single byte can
                    // count.
                    p.fields[1].size = 1;
                    p.rows[0][1] = QString(256, u'a');
                },
                "the value of NOMBRE in row 1 is longer than its 1-byte length can say"},
        Refusal{"IntegerTooLargeForItsSize",
                [](TablePacket& p) { p.fields[0].properties[1].value = qint64(70000); },
                "property WIDTH of field K (70000) does not fit in 2 bytes"},
        Refusal{"ValueOfAnotherKindThanItsType",
                [](TablePacket& p) { p.fields[1].properties[0].value = QString("-2"); },
                "the value of property OFFSET of field NOMBRE does not match its type 0x0001 and "
                "size 4"},
        Refusal{"UnsupportedValueSize", [](TablePacket& p) { p.fields[1].size = 3; },
                "field NOMBRE cannot have value size 3"},
        Refusal{"DefaultOrderNamingNoField",
                [](TablePacket& p) { p.properties[0].value = QList<qint64>{3}; },
                "the default order names field 3, but there are 2 fields"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });
