// Which fields travel through the clipboard: every type in the table's set but the large binary
// kinds (a wide memo does travel), and in the set a paste fills only writable plain data fields
// outside the key with tag 0.
#include "data/clipboard_fields.h"
#include "data/record_set.h"

#include <gtest/gtest.h>

namespace {
// A FieldDef with only its name and type set; every other member keeps its default.
FieldDef fieldOf(const QString& name, FieldDataType type)
{
    FieldDef def;
    def.name = name;
    def.dataType = type;
    return def;
}

QStringList namesOf(const std::vector<RecordField*>& fields)
{
    QStringList names;
    for (const RecordField* field : fields)
        names << field->fieldName();
    return names;
}

// Of the 23 types, 15 stay, in definition order. All 8 left out are large binary or nested kinds;
// WideMemo is the one memo kept.
TEST(ClipboardFields, TableSetLeavesOutTheLargeBinaryKindsOnly)
{
    const std::vector<std::pair<const char*, FieldDataType>> types = {
        {"STRING", FieldDataType::String},     {"WIDE", FieldDataType::WideString},
        {"SMALL", FieldDataType::SmallInt},    {"INT", FieldDataType::Integer},
        {"WORD", FieldDataType::Word},         {"LARGE", FieldDataType::LargeInt},
        {"FLOAT", FieldDataType::Float},       {"CURRENCY", FieldDataType::Currency},
        {"BCD", FieldDataType::BCD},           {"FMTBCD", FieldDataType::FMTBcd},
        {"BOOL", FieldDataType::Boolean},      {"DATE", FieldDataType::Date},
        {"TIME", FieldDataType::Time},         {"STAMP", FieldDataType::DateTime},
        {"BLOB", FieldDataType::Blob},         {"MEMO", FieldDataType::Memo},
        {"WIDEMEMO", FieldDataType::WideMemo}, {"GRAPHIC", FieldDataType::Graphic},
        {"FMTMEMO", FieldDataType::FmtMemo},   {"PARADOX", FieldDataType::ParadoxOle},
        {"DBASE", FieldDataType::DBaseOle},    {"TYPED", FieldDataType::TypedBinary},
        {"NESTED", FieldDataType::DataSet}};
    std::vector<FieldDef> defs;
    for (const auto& [name, type] : types)
        defs.push_back(fieldOf(QString::fromLatin1(name), type));
    RecordSet records;
    records.setFieldDefs(defs);
    EXPECT_EQ(namesOf(tableClipboardFields(records)).join(u' '),
              "STRING WIDE SMALL INT WORD LARGE FLOAT CURRENCY BCD FMTBCD BOOL DATE TIME STAMP "
              "WIDEMEMO");
}

TEST(ClipboardFields, CopyableSetKeepsWritablePlainDataFieldsOutsideTheKey)
{
    // Every field except PLAIN and LAST gets one thing that rules it out: a key flag, read-only, a
    // non-zero tag, a non-data kind, or (for NOTES) a Memo type, which the table set already
    // drops.
    std::vector<FieldDef> defs = {
        fieldOf("KEY", FieldDataType::Integer),    fieldOf("PLAIN", FieldDataType::WideString),
        fieldOf("LOCKED", FieldDataType::Float),   fieldOf("TAGGED", FieldDataType::Date),
        fieldOf("CALC", FieldDataType::Float),     fieldOf("LOOKUP", FieldDataType::WideString),
        fieldOf("INTERNAL", FieldDataType::Float), fieldOf("SUM", FieldDataType::Float),
        fieldOf("NOTES", FieldDataType::Memo),     fieldOf("LAST", FieldDataType::Boolean)};
    defs[0].providerFlags = int(ProviderFlag::InKey);
    defs[2].readOnly = true;
    defs[3].tag = 2;
    defs[4].kind = FieldKind::Calculated;
    defs[5].kind = FieldKind::Lookup;
    defs[6].kind = FieldKind::InternalCalc;
    defs[7].kind = FieldKind::Aggregate;
    RecordSet records;
    records.setFieldDefs(defs);
    EXPECT_EQ(namesOf(copyableClipboardFields(records)).join(u' '), "PLAIN LAST");
}
} // namespace
