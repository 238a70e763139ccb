/*
 * Reads the two committed packet files with readTablePacket and checks their fields, properties
 * and rows, then damages them: every truncated prefix, every byte inverted in turn, trailing
 * bytes, and a table of single-byte changes, each with the exact error it must raise. The fixture
 * asserts the file sizes first, because the fixed offsets in the damage table assume the committed
 * bytes. readError turns a thrown NifError into its message so that the expected texts compare
 * directly.
 */
#include "data/table_packet_reader.h"

#include "data/table_packet_files.h"
#include "platform/nif_error.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A read that succeeds yields a marker text, so a damage that goes unnoticed shows up plainly in
// the comparison.
std::string readError(const QByteArray& bytes)
{
    try {
        readTablePacket(bytes);
    } catch (const NifError& error) {
        return error.what();
    }
    return "(read without error)";
}

class StoredPackets : public ::testing::Test {
protected:
    void SetUp() override
    {
        letters = storedPacket(letterPacketFile);
        memberStates = storedPacket(memberStatePacketFile);
        // A missing file reads as empty and fails here.
        ASSERT_EQ(letters.size(), 765);
        ASSERT_EQ(memberStates.size(), 1429);
    }

    QByteArray letters;
    QByteArray memberStates;
};
} // namespace

TEST_F(StoredPackets, ReadsTheLetterTableWithItsFieldsPropertiesAndRows)
{
    const TablePacket packet = readTablePacket(letters);

    EXPECT_EQ(packet.attributes, 3u);
    ASSERT_EQ(packet.fields.size(), 2);
    const PacketField& letter = packet.fields[0];
    EXPECT_EQ(letter.name, "ID_LETRA_ENT_JUR");
    EXPECT_EQ(letter.type, PacketFieldType::String);
    EXPECT_TRUE(letter.isRequired());
    EXPECT_FALSE(letter.isReadOnly());
    EXPECT_TRUE(letter.isFixedLength());
    EXPECT_EQ(letter.width(), 1);
    const PacketField& kind = packet.fields[1];
    EXPECT_EQ(kind.name, "TIPO_ENTIDAD_JURIDICA");
    EXPECT_TRUE(kind.isRequired());
    EXPECT_FALSE(kind.isFixedLength());
    EXPECT_EQ(kind.width(), 100);

    EXPECT_EQ(packet.defaultOrder(), QList<int>{1});
    const PacketProperty* locale = findPacketProperty(packet.properties, u"LCID");
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->size, 4);
    EXPECT_EQ(locale->value, PacketPropertyValue(qint64(0)));

    ASSERT_EQ(packet.rows.size(), 17);
    EXPECT_EQ(packet.rows.first(), (QStringList{"A", "Sociedades Anónimas"}));
    EXPECT_EQ(
        packet.rows[13],
        (QStringList{"S", "Órganos de la Administración del Estado y Comunidades Autónomas"}));
    EXPECT_EQ(packet.rows.last().first(), "W");
}

TEST_F(StoredPackets, ReadsTheMemberStateTableWithGreeceStoredByItsIsoCode)
{
    const TablePacket packet = readTablePacket(memberStates);

    ASSERT_EQ(packet.fields.size(), 4);
    QStringList names;
    for (const PacketField& field : packet.fields) {
        names.append(field.name);
        // The streamed name marks which field failed.
        EXPECT_TRUE(field.attributes & 0x0010) << field.name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"ID_PAIS_UE", "ID_PAIS_CODE2", "AYUDA_CIF", "NOMBRE_PAIS_ES"}));
    EXPECT_TRUE(packet.fields[1].isFixedLength());
    EXPECT_FALSE(packet.fields[2].isRequired());
    EXPECT_TRUE(packet.fields[3].isReadOnly());
    EXPECT_EQ(packet.fields[3].width(), 50);
    EXPECT_TRUE(packet.defaultOrder().isEmpty());

    ASSERT_EQ(packet.rows.size(), 27);
    EXPECT_EQ(packet.rows[11][0], "GB");
    // The row with EL lies between GB and HU, where GR sorts, and keeps GR as its second code.
    EXPECT_EQ(packet.rows[12], (QStringList{"EL", "GR", "9 caracteres numéricos", "Grecia"}));
    EXPECT_EQ(packet.rows[13][0], "HU");
}

TEST_F(StoredPackets, EveryTruncationRaisesAnErrorWithItsOffset)
{
    for (const QByteArray& packet : {letters, memberStates}) {
        // Every proper prefix, the empty one included, must fail with an offset in its message.
        for (qsizetype length = 0; length < packet.size(); ++length) {
            const std::string error = readError(packet.left(length));
            EXPECT_TRUE(error.starts_with("Damaged table data packet at offset "))
                << length << ": " << error;
        }
    }
}

TEST_F(StoredPackets, EveryFlippedByteReadsOrRaisesTheProgramsError)
{
    for (const QByteArray& packet : {letters, memberStates}) {
        for (qsizetype offset = 0; offset < packet.size(); ++offset) {
            QByteArray damaged = packet;
            // XOR with 0xFF inverts each bit of one byte, and the packet is copied fresh for every
            // offset.
            damaged[offset] = static_cast<char>(damaged[offset] ^ 0xFF);
            try {
                readTablePacket(damaged);
            } catch (const NifError&) {
                // The reader noticed; any other exception, or a crash, fails the test.
            }
        }
    }
}

TEST_F(StoredPackets, TrailingBytesAreReported)
{
    // 765 is the length of the letters packet, so the offset is the first extra byte.
    EXPECT_EQ(readError(letters + "xy"),
              "Damaged table data packet at offset 765: 2 bytes follow the last row");
}

namespace {
struct Damage {
    const char* name;
    // Computed from the intact letters packet, so damage can be placed relative to a text found in
    // it.
    std::function<qsizetype(const QByteArray&)> offset;
    unsigned char byte;
    const char* expected;
};

// Where a piece of text starts in the packet, plus a distance from there.
std::function<qsizetype(const QByteArray&)> after(const char* text, qsizetype distance)
{
    // For example, after("WIDTH", 9) is nine bytes past the first "WIDTH", where ZeroWidth writes
    // 0.
    return [=](const QByteArray& bytes) { return bytes.indexOf(text) + distance; };
}

std::function<qsizetype(const QByteArray&)> fixed(qsizetype offset)
{
    return [=](const QByteArray&) { return offset; };
}

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

// The fixture's letters packet is damaged once per case.
class DamagedLetterPacket : public StoredPackets, public ::testing::WithParamInterface<Damage> {};
} // namespace

TEST_P(DamagedLetterPacket, SaysWhatIsWrongAndWhere)
{
    const Damage& damage = GetParam();
    QByteArray damaged = letters;
    // The offset is taken from the intact packet and the byte is written into the copy.
    damaged[damage.offset(letters)] = static_cast<char>(damage.byte);
    EXPECT_EQ(readError(damaged), damage.expected);
}

// Some errors are reported where the reader finds them, not at the changed byte. A row count too
// low stops reading at 705 with 60 bytes left, and 705 + 60 = 765. A zero width is blamed on
// offset 24, where field 1's name begins, as FieldNameLength shows. RowCountTooHigh's message
// counts 4 bytes per row, 4278190097 × 4 = 17112760388, against 765 − 168 = 597 left after the
// fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLetterPacket,
    ::testing::Values(
        Damage{"Magic", fixed(0), 0x97,
               "Damaged table data packet at offset 0: this is not a table data packet (wrong "
               "magic number)"},
        Damage{"Version", fixed(4), 2,
               "Damaged table data packet at offset 4: version 2.0 is not supported"},
        Damage{"HeaderLength", fixed(8), 25,
               "Damaged table data packet at offset 8: header length 25 is not 24"},
        Damage{"FirstRowOffset", fixed(22), 169,
               "Damaged table data packet at offset 22: the rows are said to start at offset "
               "169, but the fields end at 168"},
        Damage{"RowCountTooLow", fixed(14), 16,
               "Damaged table data packet at offset 705: 60 bytes follow the last row"},
        Damage{"RowCountTooHigh", fixed(17), 0xFF,
               "Damaged table data packet at offset 168: the packet ends before 4278190097 rows "
               "(17112760388 bytes needed, 597 left)"},
        Damage{"FieldType", after("ID_LETRA_ENT_JUR", 18), 0x4A,
               "Damaged table data packet at offset 43: field 1 (ID_LETRA_ENT_JUR) has type "
               "0x004a with value size 1, which is not supported"},
        Damage{"FieldNameLength", fixed(24), 0xFF,
               "Damaged table data packet at offset 24: the name of field 1 is empty or holds "
               "control characters"},
        Damage{"PropertyType", after("WIDTH", 7), 0x03,
               "Damaged table data packet at offset 81: property WIDTH of field 1 "
               "(ID_LETRA_ENT_JUR) has value type 0x0003 with size 2, which is not supported"},
        Damage{"MissingTextZero", after("FixedChar", 9), 'x',
               "Damaged table data packet at offset 61: the text of property SUBTYPE of field 1 "
               "(ID_LETRA_ENT_JUR) lacks its terminating zero"},
        Damage{"ZeroWidth", after("WIDTH", 9), 0,
               "Damaged table data packet at offset 24: the width of field ID_LETRA_ENT_JUR is "
               "not a positive integer"},
        Damage{"DefaultOrderOutOfRange", after("DEFAULT_ORDER", 21), 3,
               "Damaged table data packet at offset 127: the default order names field 3, but "
               "there are 2 fields"},
        Damage{"RowStatus", fixed(168), 4,
               "Damaged table data packet at offset 168: row 1 has status 4; only unchanged rows "
               "(0) are supported"},
        Damage{"MissingValueFlags", fixed(169), 1,
               "Damaged table data packet at offset 169: row 1 marks missing values (1); every "
               "value must be present"},
        Damage{"ValueWiderThanField", fixed(170), 2,
               "Damaged table data packet at offset 170: ID_LETRA_ENT_JUR of row 1: a value of 2 "
               "characters is longer than the width 1 of field ID_LETRA_ENT_JUR"}),
    [](const ::testing::TestParamInfo<Damage>& row) { return std::string(row.param.name); });
