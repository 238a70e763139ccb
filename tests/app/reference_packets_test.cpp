#include "app/reference_table_contents.h"

#include "data/table_packet_files.h"
#include "data/table_packet_reader.h"
#include "data/table_packet_writer.h"
#include "platform/nif_error.h"

#include <gtest/gtest.h>

namespace {
struct StoredTable {
    const char* name;
    const ReferenceTable& (*table)();
    TablePacket (*contents)();
    QString fileName;
    qsizetype size;
    int firstRowOffset;
    qsizetype rowCount;
};

void PrintTo(const StoredTable& table, std::ostream* out)
{
    *out << table.name;
}

class ReferencePacket : public ::testing::TestWithParam<StoredTable> {};

int firstRowOffset(const QByteArray& packet)
{
    return static_cast<unsigned char>(packet[22]) | static_cast<unsigned char>(packet[23]) << 8;
}
} // namespace

TEST_P(ReferencePacket, IsWhatTheWriterMakesOfTheContentsByteForByte)
{
    const QByteArray written = writeTablePacket(GetParam().contents());

    EXPECT_EQ(written.size(), GetParam().size);
    EXPECT_EQ(firstRowOffset(written), GetParam().firstRowOffset);
    EXPECT_TRUE(written == storedPacket(GetParam().fileName))
        << "the stored packet differs from the contents; write it anew";
}

TEST_P(ReferencePacket, ReadsBackToTheContents)
{
    const TablePacket stored = readStoredPacket(
        {GetParam().name, storedPacketPath(GetParam().fileName), GetParam().table().fieldTitles});

    EXPECT_EQ(stored, GetParam().contents());
    EXPECT_EQ(stored.rows.size(), GetParam().rowCount);
    EXPECT_EQ(GetParam().table().fieldTitles.size(), stored.fields.size());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ReferencePacket,
    ::testing::Values(StoredTable{"cdsLetraNIFPerJur", legalEntityLetterTable,
                                  legalEntityLetterPacketContents, letterPacketFile, 765, 168, 17},
                      StoredTable{"cdsDatos", memberStateTable, memberStatePacketContents,
                                  memberStatePacketFile, 1429, 258, 27}),
    [](const ::testing::TestParamInfo<StoredTable>& row) { return std::string(row.param.name); });

TEST(ReferenceTables, FieldsCarryTheFlagsAndTitlesOfTheTables)
{
    const TablePacket letters = legalEntityLetterPacketContents();
    EXPECT_TRUE(letters.fields[0].isFixedLength());
    EXPECT_TRUE(letters.fields[0].isRequired() && letters.fields[1].isRequired());
    EXPECT_EQ(letters.defaultOrder(), QList<int>{1});
    EXPECT_EQ(legalEntityLetterTable().fieldTitles,
              (QStringList{"Letra", "Tipo de Entidad Jurídica"}));

    const TablePacket states = memberStatePacketContents();
    EXPECT_TRUE(states.fields[0].isFixedLength() && states.fields[1].isFixedLength());
    EXPECT_FALSE(states.fields[2].isRequired());
    EXPECT_TRUE(states.fields[3].isReadOnly());
    EXPECT_TRUE(states.defaultOrder().isEmpty());
    EXPECT_EQ(
        memberStateTable().fieldTitles,
        (QStringList{"Cód. UE", "Cód. Pais", "Ayuda en CIF comunitario", "Nombre de País (ES)"}));
}

TEST(ReferenceTables, MemberStatesAreStoredByIsoCodeWithGreeceAsElGr)
{
    QStringList isoCodes;
    for (const QStringList& row : memberStatePacketContents().rows) {
        isoCodes.append(row[1]);
        EXPECT_EQ(row[0], row[1] == "GR" ? "EL" : row[1]);
    }
    QStringList sorted = isoCodes;
    sorted.sort();
    EXPECT_EQ(isoCodes, sorted);
    EXPECT_EQ(isoCodes.indexOf("GR"), isoCodes.indexOf("GB") + 1);
    EXPECT_EQ(isoCodes.indexOf("HU"), isoCodes.indexOf("GR") + 1);
}

TEST(ReferenceTables, AMissingPacketResourceRaisesAnErrorNamingTheTable)
{
    const ReferenceTable missing{"cdsNada", ":/cdsNada.packet", {}};
    try {
        readStoredPacket(missing);
        ADD_FAILURE() << "read without error";
    } catch (const NifError& error) {
        EXPECT_TRUE(error.text().startsWith("Cannot open the packet of table cdsNada"))
            << error.what();
    }
}
