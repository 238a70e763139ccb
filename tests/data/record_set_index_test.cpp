// The order of a record set: named indexes with descending fields, the descending and
// case-insensitive options, ad-hoc index field names, and the errors of building them.
#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>

namespace {
// Seven records: a null name, the pairs a/A and b/B, and two longer names starting with B, one of
// them accented; N repeats so that two-key orders have ties, and NOTA is a memo left empty.
class OrderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); // text collates by it
        set.setFieldDefs({textField("NOMBRE", 20), typedField("N", FieldDataType::Integer),
                          typedField("NOTA", FieldDataType::Memo)});
        const QList<QVariantList> rows = {{"b", 1}, {"Bulgaria", 2}, {"A", 2},       {"a", 1},
                                          {"B", 3}, {"Bélgica", 2},  {QVariant(), 4}};
        for (const QVariantList& row : rows)
            set.appendRow(row);
        source.setDataSet(&set);
        set.open();
    }

    void TearDown() override { QLocale::setDefault(previousLocale); }

    // Default-constructed with the fixture, before SetUp changes the default, so TearDown puts
    // back the locale that other tests had.
    QLocale previousLocale;
    RecordSet set;
    DataSource source;
};

// One parameterized order: index and descending field lists separated by semicolons, the options,
// and the expected NOMBRE column.
struct OrderCase {
    const char* name;
    const char* fields;
    const char* descFields;
    IndexOptions options;
    QStringList names; // NOMBRE in the presented order
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c)
{
    return out << c.name;
}

class IndexOrders : public OrderFixture, public ::testing::WithParamInterface<OrderCase> {};

// Each case adds its index under the same name on a fresh fixture and presents the records by it.
TEST_P(IndexOrders, TheRecords)
{
    set.addIndex("SortGrid", QString::fromLatin1(GetParam().fields), GetParam().options,
                 QString::fromLatin1(GetParam().descFields));
    set.setIndexName("SortGrid");
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), GetParam().names);
}

// Text collates by the (Spanish) locale, case-sensitively: accents do not push "Bélgica" past
// "Bulgaria", and a lower-case letter comes before its capital; null comes first.
const OrderCase kOrderCases[] = {
    {"Ascending", "NOMBRE", "", {}, {"", "a", "A", "b", "B", "Bélgica", "Bulgaria"}},
    {"DescendingField", "NOMBRE", "NOMBRE", {}, {"Bulgaria", "Bélgica", "B", "b", "A", "a", ""}},
    {"DescendingOption",
     "NOMBRE",
     "",
     IndexOption::Descending,
     {"Bulgaria", "Bélgica", "B", "b", "A", "a", ""}},
    {"CaseInsensitiveKeepsStoredOrderOfEquals",
     "NOMBRE",
     "",
     IndexOption::CaseInsensitive,
     {"", "A", "a", "b", "B", "Bélgica", "Bulgaria"}},
    {"TwoKeysSecondDescending",
     "N;NOMBRE",
     "NOMBRE",
     {},
     {"b", "a", "Bulgaria", "Bélgica", "A", "B", ""}},
    {"TwoKeysFirstDescending",
     "N;NOMBRE",
     "N",
     {},
     {"", "B", "A", "Bélgica", "Bulgaria", "a", "b"}},
    {"DescendingNamesAreExact",
     "N;NOMBRE",
     "n",
     {},
     {"a", "b", "A", "Bélgica", "Bulgaria", "B", ""}},
    {"BlanksAroundNames", " N ; NOMBRE ", "", {}, {"a", "b", "A", "Bélgica", "Bulgaria", "B", ""}},
    {"EmptyFieldListIsStoredOrder", "", "", {}, {"b", "Bulgaria", "A", "a", "B", "Bélgica", ""}},
};
// DescendingNamesAreExact shows that descending names match case-sensitively: "n" leaves N
// ascending, giving a, b for N=1, then A, Bélgica, Bulgaria, B and the null. Index names, in
// contrast, are looked up ignoring case.
INSTANTIATE_TEST_SUITE_P(Indexes, IndexOrders, ::testing::ValuesIn(kOrderCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

TEST_F(OrderFixture, ChangingTheOrderKeepsTheCurrentRecordAndTellsTheViewsOnce)
{
    set.setCurrentRow(1); // Bulgaria
    QSignalSpy changes(&source, &DataSource::dataSetChanged);
    set.setIndexFieldNames("NOMBRE");
    EXPECT_EQ(set.fieldByName("NOMBRE").asString(), "Bulgaria");
    // In ascending name order Bulgaria follows "", a, A, b, B and Bélgica, so it moves from row 1
    // to row 6 and stays current.
    EXPECT_EQ(set.currentRow(), 6);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(OrderFixture, IndexNameAndIndexFieldNamesReplaceEachOther)
{
    set.addIndex("ByN", "N", IndexOption::Descending);
    set.setIndexFieldNames("NOMBRE");
    // Index names match ignoring case, and choosing one clears the field-name order.
    set.setIndexName("byn");
    EXPECT_EQ(set.indexFieldNames(), "");
    // ByN is descending on N, so the 4 of the null name comes first.
    EXPECT_EQ(presentedColumn(set, "N").first(), "4");
    set.setIndexFieldNames("N");
    EXPECT_EQ(set.indexName(), "");
    // Field names in turn clear the index name, and N ascending starts with 1.
    EXPECT_EQ(presentedColumn(set, "N").first(), "1");
}

TEST_F(OrderFixture, DeletingTheActiveIndexLeavesStoredOrder)
{
    // The index is case-insensitive with NOMBRE also descending, and its definition is read back
    // under another case.
    set.addIndex("SortGrid", "NOMBRE", IndexOption::CaseInsensitive, "NOMBRE");
    set.setIndexName("SortGrid");
    ASSERT_NE(set.findIndexDef("sortgrid"), nullptr);
    EXPECT_EQ(set.findIndexDef("SortGrid")->descFields, "NOMBRE");
    set.deleteIndex("SortGrid");
    EXPECT_EQ(set.indexName(), "");
    EXPECT_TRUE(set.indexDefs().empty());
    // Back to stored order, whose first record is b.
    EXPECT_EQ(presentedColumn(set, "NOMBRE").first(), "b");
}

TEST_F(OrderFixture, IndexesThatCannotBeBuiltFail)
{
    EXPECT_EQ(errorOf([&] { set.addIndex("X", "NOMBRE;PAIS"); }), "Field 'PAIS' not found");
    EXPECT_EQ(errorOf([&] { set.addIndex("X", "NOMBRE", {}, "PAIS"); }), "Field 'PAIS' not found");
    EXPECT_EQ(errorOf([&] { set.addIndex("X", "NOTA"); }),
              "Cannot create an index on field 'NOTA'");
    // None of the failed additions left a definition behind.
    EXPECT_TRUE(set.indexDefs().empty());
    set.addIndex("X", "N");
    // The duplicate check ignores case.
    EXPECT_EQ(errorOf([&] { set.addIndex("x", "N"); }), "Index 'x' already exists");
    EXPECT_EQ(errorOf([&] { set.setIndexName("Y"); }), "Index 'Y' not found");
    EXPECT_EQ(errorOf([&] { set.deleteIndex("Y"); }), "Index 'Y' not found");
    EXPECT_EQ(errorOf([&] { set.setIndexFieldNames("PAIS"); }), "Field 'PAIS' not found");
}

TEST_F(OrderFixture, APostedRecordTakesItsPlaceInTheActiveOrder)
{
    set.addIndex("SortGrid", "N;NOMBRE", {}, "N");
    set.setIndexName("SortGrid");
    set.append();
    set.fieldByName("NOMBRE").setAsString("C");
    set.fieldByName("N").setAsString("2");
    set.post();
    EXPECT_EQ(presentedColumn(set, "NOMBRE"),
              QStringList({"", "B", "A", "Bélgica", "Bulgaria", "C", "a", "b"}));
    // N descending, then names ascending: C, with N=2, sorts after Bulgaria and lands at row 5.
    EXPECT_EQ(set.currentRow(), 5);
}

TEST(PlainLocaleOrder, CaseInsensitiveIndexAndPostsAgree)
{
    // The definitions are set while C is the default locale, and the previous default is restored
    // before any row is stored; the expected orders are those the C locale gives.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    RecordSet set;
    set.setFieldDefs({textField("NOMBRE", 5)});
    QLocale::setDefault(previous);
    for (const char* name : {"B", "a", "C"})
        set.appendRow({QString::fromLatin1(name)});
    set.open();
    set.setIndexFieldNames("NOMBRE");
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"B", "C", "a"})); // character codes
    set.addIndex("SortGrid", "NOMBRE", IndexOption::CaseInsensitive);
    set.setIndexName("SortGrid");
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"a", "B", "C"}));
    set.append();
    set.fieldByName("NOMBRE").setAsString("b");
    set.post();
    // Ignoring case, b equals B, and the posted b is placed after the B already stored.
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"a", "B", "b", "C"}));
}
