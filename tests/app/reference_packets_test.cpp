/*
 * Checks the stored packets of the two reference tables. Each packet must match, byte for byte,
 * what writeTablePacket makes of the table's contents, and must read back to those contents
 * through readStoredPacket. A parameterised suite runs both checks once for each StoredTable row.
 * A fixture then checks the fields, flags and row counts of the record sets the window loads
 * through its data sources. Plain tests cover the member-state row order and the error raised for
 * a missing packet resource.
 */
#include "app/reference_table_contents.h"
#include "data/data_source.h"
#include "data/record_field.h"
#include "data/record_set.h"
#include "main_window_fixture.h"

#include "data/table_packet_files.h"
#include "data/table_packet_reader.h"
#include "data/table_packet_writer.h"
#include "platform/nif_error.h"

#include <gtest/gtest.h>

namespace {
// One table under test: its record-set name, the accessors for its description and contents, and
// the expected packet size, first-row offset and row count.
struct StoredTable {
    const char* name;
    const ReferenceTable& (*table)();
    TablePacket (*contents)();
    QString fileName;
    qsizetype size;
    int firstRowOffset;
    qsizetype rowCount;
};

// Lets gtest name a failing parameter by its table name instead of dumping the struct's bytes.
void PrintTo(const StoredTable& table, std::ostream* out)
{
    *out << table.name;
}

class ReferencePacket : public ::testing::TestWithParam<StoredTable> {};

int firstRowOffset(const QByteArray& packet)
{
    // A little-endian 16-bit value at bytes 22 and 23. The casts to unsigned char keep bytes above
    // 127 from sign-extending. For example, bytes 0xA8 and 0x00 give 168.
    return static_cast<unsigned char>(packet[22]) | static_cast<unsigned char>(packet[23]) << 8;
}
} // namespace

TEST_P(ReferencePacket, IsWhatTheWriterMakesOfTheContentsByteForByte)
{
    const QByteArray written = writeTablePacket(GetParam().contents());

    EXPECT_EQ(written.size(), GetParam().size);
    EXPECT_EQ(firstRowOffset(written), GetParam().firstRowOffset);
    // The whole byte arrays are compared, so any change to the contents shows up here until the
    // stored packet is written again.
    EXPECT_TRUE(written == storedPacket(GetParam().fileName))
        << "the stored packet differs from the contents: run scripts/write-reference-packets";
}

TEST_P(ReferencePacket, ReadsBackToTheContents)
{
    // The ReferenceTable is built from the parameter's name, the stored packet's path and the
    // table's own field titles.
    const TablePacket stored = readStoredPacket(
        {GetParam().name, storedPacketPath(GetParam().fileName), GetParam().table().fieldTitles});

    EXPECT_EQ(stored, GetParam().contents());
    EXPECT_EQ(stored.rows.size(), GetParam().rowCount);
    EXPECT_EQ(GetParam().table().fieldTitles.size(), stored.fields.size());
}

// The last argument names each instance after the table, for example
// Tables/ReferencePacket.ReadsBackToTheContents/cdsDatos.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReferencePacket,
    ::testing::Values(StoredTable{"cdsLetraNIFPerJur", legalEntityLetterTable,
                                  legalEntityLetterPacketContents, letterPacketFile, 765, 168, 17},
                      StoredTable{"cdsDatos", memberStateTable, memberStatePacketContents,
                                  memberStatePacketFile, 1429, 258, 27}),
    [](const ::testing::TestParamInfo<StoredTable>& row) { return std::string(row.param.name); });

namespace {
// The record sets as the window loads them, reached through its data sources.
class LoadedReferenceTables : public MainWindowTest {
protected:
    RecordSet& loaded(const char* sourceName) const
    {
        // The data source is found by object name, and it must not switch to editing by itself.
        auto* source = window->findChild<DataSource*>(QString::fromLatin1(sourceName));
        EXPECT_NE(source, nullptr) << sourceName;
        EXPECT_FALSE(source->autoEdit()) << sourceName;
        return *source->dataSet();
    }
};

// The properties a loaded field is expected to carry, in the order expectFields checks them.
struct LoadedField {
    QString name;
    QString title;
    int size;
    bool fixedLength;
    bool required;
    bool readOnly;
};

void expectFields(const RecordSet& table, const std::vector<LoadedField>& expected)
{
    // An ASSERT in a void helper returns only from the helper, so a count mismatch skips the
    // per-field checks and the test goes on.
    ASSERT_EQ(table.fieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < table.fieldCount(); ++i) {
        const RecordField& field = table.field(i);
        const LoadedField& want = expected[static_cast<size_t>(i)];
        EXPECT_EQ(field.fieldName(), want.name);
        EXPECT_EQ(field.displayLabel(), want.title) << want.name.toStdString();
        EXPECT_EQ(field.size(), want.size) << want.name.toStdString();
        EXPECT_EQ(field.fixedLength(), want.fixedLength) << want.name.toStdString();
        EXPECT_EQ(field.required(), want.required) << want.name.toStdString();
        EXPECT_EQ(field.readOnly(), want.readOnly) << want.name.toStdString();
    }
}
} // namespace

TEST_F(LoadedReferenceTables, CarryTheFieldsFlagsAndTitlesTheWindowShows)
{
    const RecordSet& letters = loaded("dsLetraNIFPerJur");
    expectFields(letters,
                 {{"ID_LETRA_ENT_JUR", "Letra", 1, true, true, false},
                  {"TIPO_ENTIDAD_JURIDICA", "Tipo de Entidad Jurídica", 100, false, true, false}});
    EXPECT_TRUE(letters.readOnly());
    // 17 rows, the last of which shows W in its letter field.
    EXPECT_EQ(letters.recordCount(), 17);
    EXPECT_EQ(letters.displayText(16, 0), "W");

    const RecordSet& states = loaded("dsDatos");
    // The record set keeps AYUDA_CIF before NOMBRE_PAIS_ES, while the grid shows the name as its
    // third column. The name field is read-only on its own, and the whole set is read-only too.
    expectFields(states, {{"ID_PAIS_UE", "Cód. UE", 2, true, true, false},
                          {"ID_PAIS_CODE2", "Cód. Pais", 2, true, true, false},
                          {"AYUDA_CIF", "Ayuda en CIF comunitario", 50, false, false, false},
                          {"NOMBRE_PAIS_ES", "Nombre de País (ES)", 50, false, false, true}});
    EXPECT_TRUE(states.readOnly());
    EXPECT_EQ(states.recordCount(), 27);
}

TEST(ReferenceTables, MemberStatesAreStoredByIsoCodeWithGreeceAsElGr)
{
    QStringList isoCodes;
    // Each EU code equals its ISO code, with the single exception of GR, stored as EL.
    for (const QStringList& row : memberStatePacketContents().rows) {
        isoCodes.append(row[1]);
        EXPECT_EQ(row[0], row[1] == "GR" ? "EL" : row[1]);
    }
    QStringList sorted = isoCodes;
    sorted.sort();
    // Sorting by ISO code puts Greece between GB and HU, where EL would not sort.
    EXPECT_EQ(isoCodes, sorted);
    EXPECT_EQ(isoCodes.indexOf("GR"), isoCodes.indexOf("GB") + 1);
    EXPECT_EQ(isoCodes.indexOf("HU"), isoCodes.indexOf("GR") + 1);
}

TEST(ReferenceTables, AMissingPacketResourceRaisesAnErrorNamingTheTable)
{
    // A path with no packet behind it; the table name cdsNada must appear in the error text.
    const ReferenceTable missing{"cdsNada", ":/cdsNada.packet", {}};
    try {
        readStoredPacket(missing);
        ADD_FAILURE() << "read without error";
    } catch (const NifError& error) {
        EXPECT_TRUE(error.text().startsWith("Cannot open the packet of table cdsNada"))
            << error.what();
    }
}
