// The filter language through a record set: which member states each filter text presents, and
// where and why a text that does not parse fails.
#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>

namespace {
// One filter text and the rows it should leave presented.
struct FilterCase {
    const char* name;
    const char* text;
    QStringList presented; // ID_PAIS_UE of the presented rows, in order
};

std::ostream& operator<<(std::ostream& out, const FilterCase& c)
{
    return out << c.name;
}

class FilterPresents : public StatesFixture, public ::testing::WithParamInterface<FilterCase> {};

// The text is set before filtering is switched on; as a later test shows, setting the text alone
// changes nothing presented.
TEST_P(FilterPresents, TheRowsThatMeetIt)
{
    set.setFilterText(QString::fromUtf8(GetParam().text));
    set.setFiltered(true);
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), GetParam().presented);
}

// Expected lists follow the stored order AT, BE, DE, EE, ES, FR, EL, IT, PT. "'''%'" is a quote
// doubled inside quotes, i.e. a literal quote followed by '%'. Greece is EL in ID_PAIS_UE but GR
// in ID_PAIS_CODE2. Numbers take the decimal comma ("23,5", "-1,5"). PT, whose HABITANTES is null,
// meets neither "= 9" nor "<> 9". "AT OR BE AND TIPO = 21" groups as AT OR (BE AND ...), and NOT
// binds tighter than AND. upper('italia') never equals the mixed-case stored name, and blank text
// filters nothing out.
const FilterCase kFilterCases[] = {
    {"CodeFilterOnBothCodes",
     "ID_PAIS_UE LIKE 'E%' OR ID_PAIS_CODE2 LIKE 'E%'",
     {"EE", "ES", "EL"}},
    {"CodeFilterOfATypedQuote", "ID_PAIS_UE LIKE '''%' OR ID_PAIS_CODE2 LIKE '''%'", {}},
    {"IsoCodeFindsGreece", "ID_PAIS_UE LIKE 'GR%' OR ID_PAIS_CODE2 LIKE 'GR%'", {"EL"}},
    {"NameFilterUpperCasesAccents", "upper(NOMBRE_PAIS_ES) like '%BÉL%'", {"BE"}},
    {"NameFilterAnywhereInTheName", "upper(NOMBRE_PAIS_ES) like '%AN%'", {"DE", "FR"}},
    {"BothFiltersTogether",
     "(ID_PAIS_UE LIKE 'E%' OR ID_PAIS_CODE2 LIKE 'E%') and upper(NOMBRE_PAIS_ES) like '%ESPA%'",
     {"ES"}},
    {"LikeWithoutWildcardIsWholeValue", "ID_PAIS_UE LIKE 'E'", {}},
    {"UnderscoreIsAPlainCharacter", "ID_PAIS_UE LIKE '_T'", {}},
    {"PercentAloneMatchesEverything",
     "ID_PAIS_UE LIKE '%'",
     {"AT", "BE", "DE", "EE", "ES", "FR", "EL", "IT", "PT"}},
    {"PiecesInOrder", "NOMBRE_PAIS_ES LIKE 'A%a%a'", {"DE"}},
    {"IntegerEquals", "HABITANTES = 48", {"ES"}},
    {"NumberWithTheUsersDecimalComma", "TIPO = 23,5", {"PT"}},
    {"NegativeNumbers",
     "TIPO > -1 AND HABITANTES > -1,5 AND HABITANTES <> -9",
     {"AT", "BE", "DE", "EE", "ES", "FR", "EL", "IT"}},
    {"NumberComparisons", "TIPO >= 22 AND HABITANTES < 50", {"EE", "EL"}},
    {"NullMeetsNoNumberComparison",
     "HABITANTES = 9 OR HABITANTES <> 9",
     {"AT", "BE", "DE", "EE", "ES", "FR", "EL", "IT"}},
    {"TextIsCaseSensitive", "NOMBRE_PAIS_ES = 'españa'", {}},
    {"TextEquals", "NOMBRE_PAIS_ES = 'España'", {"ES"}},
    {"TextForANumberField", "TIPO = '23,5'", {"PT"}},
    {"KeywordsInAnyCase", "id_pais_ue like 'A%' oR Id_Pais_Ue LiKe 'B%'", {"AT", "BE"}},
    {"AndBindsTighterThanOr", "ID_PAIS_UE = 'AT' OR ID_PAIS_UE = 'BE' AND TIPO = 21", {"AT", "BE"}},
    {"ParenthesesGroup", "(ID_PAIS_UE = 'AT' OR ID_PAIS_UE = 'BE') AND TIPO = 21", {"BE"}},
    {"NotBindsTighterThanAnd", "NOT ID_PAIS_UE = 'AT' AND TIPO = 20", {"FR"}},
    {"NotOfAGroup", "NOT (ID_PAIS_UE LIKE 'E%' OR TIPO > 21)", {"AT", "BE", "DE", "FR"}},
    {"UpperOfUpper", "upper(upper(NOMBRE_PAIS_ES)) = 'GRECIA'", {"EL"}},
    {"UpperOfALiteral", "NOMBRE_PAIS_ES = upper('italia')", {}},
    {"BlankTextMeetsEverything", "   ", {"AT", "BE", "DE", "EE", "ES", "FR", "EL", "IT", "PT"}},
};
// Uses each row's name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Forms, FilterPresents, ::testing::ValuesIn(kFilterCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A text that must not parse, and the exact message NifError must carry.
struct ErrorCase {
    const char* name;
    const char* text;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << c.name;
}

class FilterFails : public StatesFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Only setFilterText runs, so every row here, including the field lookup and the conversion of a
// literal to a field's type, must fail while the text is set, before any filtering. If the text is
// accepted, FAIL reports "no error".
TEST_P(FilterFails, SayingWhereAndWhy)
{
    try {
        set.setFilterText(QString::fromUtf8(GetParam().text));
        FAIL() << "no error";
    } catch (const NifError& error) {
        EXPECT_EQ(error.text(), QString::fromUtf8(GetParam().error));
    }
}

// Positions count characters from 1. "ID_PAIS_UE = " has 13 characters, so end of text is reported
// at 14. In "ID_PAIS_UE # 'ES'" the '#' is character 12, and in "TIPO = - 1" the minus is
// character 8, followed by a blank instead of a digit. A number compared with text is reported at
// the operator (12). The last two messages carry no position and match the wording of a field
// write error and of fieldByName.
const ErrorCase kErrorCases[] = {
    {"UnclosedText", "ID_PAIS_UE LIKE 'E%",
     "Filter expression error at position 17: text not closed by a quote"},
    {"MissingOperand", "ID_PAIS_UE = ",
     "Filter expression error at position 14: a value was expected, not end of text"},
    {"MissingCloseParenthesis", "(ID_PAIS_UE = 'ES'",
     "Filter expression error at position 19: ')' was expected, not end of text"},
    {"BareField", "ID_PAIS_UE", "Filter expression error at position 1: a comparison was expected"},
    {"DanglingAnd", "ID_PAIS_UE = 'ES' AND",
     "Filter expression error at position 22: a value was expected, not end of text"},
    {"MinusWithoutDigits", "TIPO = - 1",
     "Filter expression error at position 8: unexpected character '-'"},
    {"UnknownCharacter", "ID_PAIS_UE # 'ES'",
     "Filter expression error at position 12: unexpected character '#'"},
    {"UnknownFunction", "lower(ID_PAIS_UE) = 'es'",
     "Filter expression error at position 1: unknown function 'lower'"},
    {"TwoValuesInARow", "ID_PAIS_UE = 'ES' 'FR'",
     "Filter expression error at position 19: unexpected text"},
    {"DotIsNotTheDecimalSeparator", "TIPO = 1.5",
     "Filter expression error at position 9: unexpected character '.'"},
    {"ConditionAsAValue", "(ID_PAIS_UE = 'ES') = 'x'",
     "Filter expression error at position 2: a value was expected, not a condition"},
    {"KeywordAsAValue", "ID_PAIS_UE = AND",
     "Filter expression error at position 14: a value was expected, not 'AND'"},
    {"NumberAgainstText", "ID_PAIS_UE = 5",
     "Filter expression error at position 12: a text and a number cannot be compared"},
    {"TextThatIsNoNumber", "HABITANTES = 'muchos'",
     "'muchos' is not an integer value for field 'HABITANTES'"},
    {"UnknownField", "PAIS = 'ES'", "Field 'PAIS' not found"},
};
INSTANTIATE_TEST_SUITE_P(Errors, FilterFails, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });
} // namespace

// A rejected text must leave both the previous filter text and the rows it presents in place.
TEST_F(StatesFixture, ABadFilterTextChangesNothing)
{
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    set.setFiltered(true);
    EXPECT_THROW(set.setFilterText("ID_PAIS_UE LIKE"), NifError);
    EXPECT_EQ(set.filterText(), "ID_PAIS_UE LIKE 'E%'");
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"EE", "ES", "EL"}));
}

// While filtering is off, a new text must not move the current row (3), shrink the nine records,
// or emit dataSetChanged.
TEST_F(StatesFixture, FilterTextWhileFilteringIsOffChangesNothingPresented)
{
    set.setCurrentRow(3);
    QSignalSpy changes(&source, &DataSource::dataSetChanged);
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    EXPECT_EQ(set.recordCount(), 9);
    EXPECT_EQ(set.currentRow(), 3);
    EXPECT_EQ(changes.count(), 0);
}

// Switching filtering on again with an unchanged text still refilters: it goes back to row 0 and
// emits exactly one dataSetChanged. Switching it off also returns to row 0, with a second signal.
TEST_F(StatesFixture, TurningFilteringOnOrOffGoesToTheFirstRecordAndTellsTheViewsOnce)
{
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    set.setFiltered(true);
    set.next();
    QSignalSpy changes(&source, &DataSource::dataSetChanged);
    set.setFiltered(true); // already on, with the same text
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "EE");
    EXPECT_EQ(changes.count(), 1);
    set.setCurrentRow(2);
    set.setFiltered(false);
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(set.recordCount(), 9);
    EXPECT_EQ(changes.count(), 2);
}

// With no matching row the current row is -1 and eof is set, yet reading a field still returns
// empty text instead of throwing.
TEST_F(StatesFixture, AFilterThatMatchesNothingLeavesNoCurrentRecord)
{
    set.setFilterText("ID_PAIS_UE = 'XX'");
    set.setFiltered(true);
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.currentRow(), -1);
    EXPECT_TRUE(set.eof());
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "");
}

// The find methods search with the filter text while filtering is off. "AUSTRIA", at row 0, holds
// no "AN", so the first match is Alemania. A failed findNext or findPrior leaves the record where
// it was, findFirst from the last row returns to Alemania, and all nine records stay counted.
TEST_F(StatesFixture, FindingByTheFilterTextHidesNoRow)
{
    set.setFilterText("upper(NOMBRE_PAIS_ES) like '%AN%'");
    EXPECT_TRUE(set.findNext());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Alemania");
    EXPECT_TRUE(set.findNext());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Francia");
    EXPECT_FALSE(set.findNext());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Francia");
    EXPECT_TRUE(set.findPrior());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Alemania");
    EXPECT_FALSE(set.findPrior());
    set.last();
    EXPECT_TRUE(set.findFirst());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Alemania");
    EXPECT_EQ(set.recordCount(), 9);
}

// caseInsensitive lets 'españa' meet España and LIKE 'it%' meet Italia. partialKey makes a
// trailing '*' in an '=' comparison a prefix match, so 'Es*' presents Estonia and España. The
// second check runs without calling setFiltered again, so a new text set while filtering is on is
// applied at once.
TEST_F(StatesFixture, FilterOptionsIgnoreCaseAndMatchPartialKeys)
{
    set.setFilterText("NOMBRE_PAIS_ES = 'españa' OR NOMBRE_PAIS_ES LIKE 'it%'");
    set.setFilterOptions({.caseInsensitive = true, .partialKey = false});
    set.setFiltered(true);
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"ES", "IT"}));
    set.setFilterOptions({.caseInsensitive = false, .partialKey = true});
    set.setFilterText("NOMBRE_PAIS_ES = 'Es*'");
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"EE", "ES"}));
}

// The literal '31/01/2024' is read with the short date format and compared as a date, so 15
// January is dropped and 1 March is kept. The presented column shows the display text of the date.
TEST_F(StatesFixture, FilterComparesDatesThroughTheShortDateFormat)
{
    RecordSet dated;
    dated.setFieldDefs({typedField("DIA", FieldDataType::Date)});
    dated.appendRow({QDate(2024, 1, 15)});
    dated.appendRow({QDate(2024, 3, 1)});
    dated.open();
    dated.setFilterText("DIA > '31/01/2024'");
    dated.setFiltered(true);
    EXPECT_EQ(presentedColumn(dated, "DIA"), QStringList({"01/03/2024"}));
}

// 100000 nested parentheses must throw NifError instead of overflowing the stack. A chain of
// 100000 OR terms fails with the nesting message, so each OR counts as one level toward the limit
// of 200 named in the message.
TEST_F(StatesFixture, ATextNestedDeeperThanAnyoneWritesIsRefusedNotOverflowed)
{
    const QString parentheses =
        QString("(").repeated(100000) + "TIPO = 20" + QString(")").repeated(100000);
    EXPECT_THROW(set.setFilterText(parentheses), NifError);
    QStringList terms(100000, "TIPO = 20");
    try {
        set.setFilterText(terms.join(" OR "));
        FAIL() << "no error";
    } catch (const NifError& error) {
        EXPECT_TRUE(error.text().contains("nested more than 200 levels deep"));
    }
    // 150 terms stays within that limit, and "TIPO = 20" presents AT and FR.
    terms.resize(150);
    set.setFilterText(terms.join(" OR "));
    set.setFiltered(true);
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"AT", "FR"}));
}
