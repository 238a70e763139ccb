// The search dialog's decisions: the kind by field type, the condition text and what it finds,
// the character a key types, and the refusals of replace and append in their order.
#include "data/record_set.h"
#include "grid/field_defs.h"
#include "grid/search_decisions.h"
#include "platform/format_settings.h"

#include <gtest/gtest.h>

namespace {
// Spanish settings with the given decimal separator; the thousands separator is set to the other
// of comma and full stop, so the two never clash. For example, '.' gives ',' for thousands.
FormatSettings withDecimalSeparator(QChar separator)
{
    FormatSettings settings = FormatSettings::spanish();
    settings.decimalSeparator = separator;
    settings.thousandSeparator = separator == u',' ? u'.' : u',';
    return settings;
}

// searchCondition and withTwoDecimals read the process-wide format settings, so each test starts
// and ends on Spanish ones. A test that switches the separator cannot then leak it into the next.
class SearchConditionTest : public ::testing::Test {
protected:
    void SetUp() override { setFormatSettings(FormatSettings::spanish()); }
    void TearDown() override { setFormatSettings(FormatSettings::spanish()); }
};

// nullopt marks a type the search refuses, LargeInt and FMTBcd among them, although they hold
// numbers; int(row.type) names the failing row.
TEST(SearchKind, ComesFromTheFieldTypeAndOnlyTheseTypesCanBeSearched)
{
    using T = FieldDataType;
    struct Case {
        FieldDataType type;
        std::optional<TTipoFiltro> kind;
    };
    for (const Case& row :
         {Case{T::String, TTipoFiltro::tfTexto}, Case{T::WideString, TTipoFiltro::tfTexto},
          Case{T::SmallInt, TTipoFiltro::tfEntero}, Case{T::Integer, TTipoFiltro::tfEntero},
          Case{T::Word, TTipoFiltro::tfEntero}, Case{T::Float, TTipoFiltro::tfDecimal},
          Case{T::Currency, TTipoFiltro::tfDecimal}, Case{T::BCD, TTipoFiltro::tfDecimal},
          Case{T::Date, std::nullopt}, Case{T::DateTime, std::nullopt},
          Case{T::Boolean, std::nullopt}, Case{T::Memo, std::nullopt},
          Case{T::LargeInt, std::nullopt}, Case{T::FMTBcd, std::nullopt}})
        EXPECT_EQ(searchKindOf(row.type), row.kind) << int(row.type);
}

TEST_F(SearchConditionTest, TextsNumbersAndDecimalsInTheUsersSettings)
{
    struct Case {
        QChar separator;
        TTipoFiltro kind;
        const char* value;
        const char* condition;
    };
    const TTipoFiltro text = TTipoFiltro::tfTexto;
    const TTipoFiltro whole = TTipoFiltro::tfEntero;
    const TTipoFiltro decimal = TTipoFiltro::tfDecimal;
    for (const Case& row : {
             // Text becomes an upper-cased like with % on both sides, and a quote is doubled
             // ("O'BRIEN" gives 'O''BRIEN'); a % the user types stays in as a wildcard. For a
             // whole number, a lone "-" reads as 0, and the 21-digit value comes back as
             // 123456789012345683968, the nearest double, so the value passes through floating
             // point. Decimals round to two places with the current separator: "-0,126" gives
             // "-0,13" and "3" gives "3,00".
             Case{u',', text, "AN", "upper(NOMBRE) like '%AN%'"},
             Case{u',', text, "O'BRIEN", "upper(NOMBRE) like '%O''BRIEN%'"},
             Case{u',', text, "A%Z", "upper(NOMBRE) like '%A%Z%'"},
             Case{u',', whole, "7", "NOMBRE = 7"},
             Case{u',', whole, "-12", "NOMBRE = -12"},
             Case{u',', whole, "-", "NOMBRE = 0"},
             Case{u',', whole, "123456789012345678901", "NOMBRE = 123456789012345683968"},
             Case{u',', decimal, "1,5", "NOMBRE = 1,50"},
             Case{u',', decimal, "-0,126", "NOMBRE = -0,13"},
             Case{u',', decimal, "3", "NOMBRE = 3,00"},
             Case{u'.', decimal, "1.5", "NOMBRE = 1.50"},
         }) {
        // The separator is set before each row, because the condition is built from whatever
        // settings are current.
        setFormatSettings(withDecimalSeparator(row.separator));
        EXPECT_EQ(searchCondition("NOMBRE", row.kind, QString::fromUtf8(row.value)),
                  QString::fromUtf8(row.condition))
            << row.value;
    }
}

// The conditions are read by the record set's own filter language and find what the user means.
TEST_F(SearchConditionTest, ConditionsFindTheRecordsOfTheValue)
{
    // The values of each appended row follow the field order NOMBRE, CUENTA, TIPO.
    setFormatSettings(FormatSettings::spanish());
    RecordSet set;
    set.setFieldDefs({fieldDef("NOMBRE", FieldDataType::WideString, 40),
                      fieldDef("CUENTA", FieldDataType::Integer),
                      fieldDef("TIPO", FieldDataType::Float)});
    set.appendRow({"Bélgica", 7, 1.5});
    set.appendRow({"O'Brien & Hijos", 8, 2.0});
    set.appendRow({"bélgica del sur", 7, 1.25});
    set.open();
    // Walks findFirst and findNext over the filter text and returns the NOMBRE of each record
    // found. This shows that the record set's own filter reader accepts the condition text as
    // built.
    auto found = [&](const QString& condition) {
        set.setFilterText(condition);
        QStringList names;
        for (bool more = set.findFirst(); more; more = set.findNext())
            names << set.fieldByName("NOMBRE").asString();
        return names;
    };
    // "ÉLG" must find "bélgica del sur" too, so upper() in the filter has to fold the accented é
    // to É.
    EXPECT_EQ(found(searchCondition("NOMBRE", TTipoFiltro::tfTexto, "ÉLG")),
              QStringList({"Bélgica", "bélgica del sur"}));
    // The doubled quote in the condition has to match the single quote stored in the data.
    EXPECT_EQ(found(searchCondition("NOMBRE", TTipoFiltro::tfTexto, "O'B")),
              QStringList({"O'Brien & Hijos"}));
    EXPECT_EQ(found(searchCondition("CUENTA", TTipoFiltro::tfEntero, "7")),
              QStringList({"Bélgica", "bélgica del sur"}));
    // "1,5" becomes "TIPO = 1,50", which matches 1.5 but not 1.25 or 2.0.
    EXPECT_EQ(found(searchCondition("TIPO", TTipoFiltro::tfDecimal, "1,5")),
              QStringList({"Bélgica"}));
}

// The fixture starts on Spanish settings, so the first three use a comma; a lone "-" gives 0,00.
// After the switch, 2.126 rounds up to 2.13.
TEST_F(SearchConditionTest, DecimalsShowTwoPlacesWithTheUsersSeparator)
{
    EXPECT_EQ(withTwoDecimals("1,5"), "1,50");
    EXPECT_EQ(withTwoDecimals("-3"), "-3,00");
    EXPECT_EQ(withTwoDecimals("-"), "0,00");
    setFormatSettings(withDecimalSeparator(u'.'));
    EXPECT_EQ(withTwoDecimals("2.126"), "2.13");
}

// The arguments are the typed character and the decimal separator. Only a full stop under a comma
// separator turns into a comma; every other character passes unchanged, a comma under a full-stop
// separator included.
TEST(SearchValueCharacter, AFullStopIsTheCommaOnlyWhereTheCommaSeparatesDecimals)
{
    EXPECT_EQ(searchValueCharacter(u'.', u','), QChar(u','));
    EXPECT_EQ(searchValueCharacter(u'.', u'.'), QChar(u'.'));
    EXPECT_EQ(searchValueCharacter(u'a', u','), QChar(u'a'));
    EXPECT_EQ(searchValueCharacter(u',', u'.'), QChar(u','));
}

// Each row removes the previous row's reason, which shows the order of the checks. For replace, a
// non-text kind comes first, then an empty find text, then read-only. An empty refusal lets the
// command go ahead.
TEST(SearchRefusals, ReplaceAndAppendCheckInTheirOrder)
{
    const TTipoFiltro text = TTipoFiltro::tfTexto;
    const TTipoFiltro whole = TTipoFiltro::tfEntero;
    const QString readOnly = "Dataset en modo solo lectura!!";
    struct ReplaceCase {
        TTipoFiltro kind;
        const char* find;
        bool readOnly;
        QString refusal;
    };
    for (const ReplaceCase& row :
         {ReplaceCase{whole, "", true, "Solo se puede sustituir texto!!"},
          ReplaceCase{text, "", true, "Determina el texto a buscar!!"},
          ReplaceCase{text, "ñ", true, readOnly}, ReplaceCase{text, "ñ", false, ""}})
        EXPECT_EQ(replaceRefusal(row.kind, QString::fromUtf8(row.find), row.readOnly), row.refusal)
            << row.find << row.readOnly;

    struct AppendCase {
        TTipoFiltro kind;
        const char* start;
        const char* end;
        bool readOnly;
        QString refusal;
    };
    // For append, empty start and end texts are checked before the kind, so a whole-number field
    // with no texts gets noText. One text of the two passes that check, and read-only comes last.
    const QString noText = "Determina el texto a añadir al principio o al final!!";
    for (const AppendCase& row :
         {AppendCase{whole, "", "", true, noText},
          AppendCase{whole, "x", "", true, "Solo se puede añadir texto!!"},
          AppendCase{text, "", "x", true, readOnly}, AppendCase{text, "x", "", false, ""}})
        EXPECT_EQ(appendRefusal(row.kind, QString::fromUtf8(row.start), QString::fromUtf8(row.end),
                                row.readOnly),
                  row.refusal)
            << row.start << row.end << row.readOnly;
}
} // namespace
