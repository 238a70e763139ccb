// The replace and append walks straight on a record set: letter case, the empty replacement, the
// records left alone, the pending record, and a failure that keeps what was stored.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/field_defs.h"
#include "grid/field_text_walks.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Five records, each with CODIGO "2", hold names with ñ and Ñ in different letter cases, plus an
// empty one. CODIGO is a required text of 4. NOMBRE is a wide text of 12, and that size is the
// limit the append test cuts to.
class FieldTextWalksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        records.setFieldDefs({fieldDef("CODIGO", FieldDataType::String, 4, true),
                              fieldDef("NOMBRE", FieldDataType::WideString, 12)});
        // The literals hold ñ, so they are read as UTF-8.
        for (const char* name : {"Niño", "NIÑA", "Peña Ñ", "Casa", ""})
            records.appendRow({"2", QString::fromUtf8(name)});
        source.setDataSet(&records);
        records.open();
    }

    // Reads the display text of column 1 (NOMBRE) of every record, in record order.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < records.recordCount(); ++row)
            shown << records.displayText(row, 1);
        return shown;
    }

    RecordSet records;
    DataSource source;
};

TEST_F(FieldTextWalksTest, ReplaceFindsEveryOccurrenceInAnyLetterCase)
{
    struct Case {
        const char* find;
        const char* replacement;
        QStringList names;
    };
    // The search ignores letter case, and the replacement goes in as written. "ñ" also matches
    // "Ñ", so NIÑA becomes NInA. "N" matches only the capital in Niño, because ñ is a different
    // letter. "ÑO" matches the "ño" of Niño and gives NiÑOS.
    for (const Case& row : {Case{"ñ", "n", {"Nino", "NInA", "Pena n", "Casa", ""}},
                            Case{"N", "", {"iño", "IÑA", "Peña Ñ", "Casa", ""}},
                            Case{"ÑO", "ÑOS", {"NiÑOS", "NIÑA", "Peña Ñ", "Casa", ""}}}) {
        SCOPED_TRACE(row.find);
        // Closes the record set and runs SetUp again, so each case starts from the five starting
        // names that its expectation lists.
        records.close();
        SetUp();
        replaceTextInField(records.fieldByName("NOMBRE"), QString::fromUtf8(row.find),
                           QString::fromUtf8(row.replacement));
        EXPECT_EQ(names(), row.names);
    }
}

TEST_F(FieldTextWalksTest, ReplaceLeavesTheRecordsItDoesNotChangeAndEndsOnTheLast)
{
    // Record 1 is left in edit with "Añil" not yet stored.
    records.setCurrentRow(1);
    records.edit();
    records.fieldByName("NOMBRE").setAsString("Añil");
    QSignalSpy reread(&source, &DataSource::dataSetChanged);
    replaceTextInField(records.fieldByName("NOMBRE"), "Casa", "Hogar");
    // The pending edit was stored first, and the only change is Casa.
    EXPECT_EQ(names(), QStringList({"Niño", "Añil", "Peña Ñ", "Hogar", ""}));
    // Five records, so the walk ends on row 4.
    EXPECT_EQ(records.currentRow(), 4);
    // The whole walk is expected to raise dataSetChanged exactly once.
    EXPECT_EQ(reread.count(), 1);
}

TEST_F(FieldTextWalksTest, AppendGivesEveryRecordItsTextsCutToTheFieldSize)
{
    addTextToField(records.fieldByName("NOMBRE"), "<", ">");
    EXPECT_EQ(names(), QStringList({"<Niño>", "<NIÑA>", "<Peña Ñ>", "<Casa>", "<>"}));
    // "<Niño>" has 6 characters, so all of "123456" fits in 12. "<Peña Ñ>" has 8, so only "1234"
    // fits.
    addTextToField(records.fieldByName("NOMBRE"), "", "123456");
    EXPECT_EQ(names().first(), "<Niño>123456");
    EXPECT_EQ(names()[2], "<Peña Ñ>1234");
}

TEST_F(FieldTextWalksTest, AFailingRecordStopsTheWalkWithTheEarlierRecordsChanged)
{
    // CODIGO is required: the record whose code is only "0" is emptied by the replace.
    records.setCurrentRow(0);
    records.edit();
    records.fieldByName("CODIGO").setAsString("20");
    records.post();
    records.setCurrentRow(2);
    records.edit();
    records.fieldByName("CODIGO").setAsString("0");
    records.post();
    // Row 0 goes from "20" to "2". Row 1 has no "0". Row 2 would become empty and break the
    // required rule, so it throws. Rows 3 and 4 are never reached, and row 2 keeps its "0".
    EXPECT_THROW(replaceTextInField(records.fieldByName("CODIGO"), "0", ""), NifError);
    QStringList codes;
    for (int row = 0; row < records.recordCount(); ++row)
        codes << records.displayText(row, 0);
    EXPECT_EQ(codes, QStringList({"2", "2", "0", "2", "2"}));
}
} // namespace
