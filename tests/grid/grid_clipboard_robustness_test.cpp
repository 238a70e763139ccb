// Whatever text the clipboard holds, a paste ends as designed: its values assigned, or an error
// with its text and the records before it kept. It never crashes, hangs or damages the records
// that were there, and the grid stays usable.
#include "clipboard_grid_fixture.h"

#include <functional>

namespace {
using G = TClientDataSetGrid;
using Paste = void (TClientDataSetGrid::*)();

// All the shown columns, so that the records from before the paste are compared whole.
const QStringList kAllShown = {"ID", "NOMBRE", "CANTIDAD", "TASA", "IMPORTE", "FECHA", "ACTIVO"};

QString fiveMegabytesOf(char c)
{
    // 5 × 1024 × 1024 = 5,242,880 copies of the character.
    return QString(5 * 1024 * 1024, QChar::fromLatin1(c));
}

QString withNul(const char* before, const char* after)
{
    // Puts a U+0000 character between the two Latin-1 parts.
    return QString::fromLatin1(before) + QChar(0) + QString::fromLatin1(after);
}

// The text is a function, so the megabyte strings are built only when a case runs.
struct RobustnessCase {
    const char* name;
    Paste paste;
    std::function<QString()> text;
    QString error;     // as the error box shows it; empty when none
    QStringList added; // NOMBRE|CANTIDAD of the records the paste adds
};

std::ostream& operator<<(std::ostream& out, const RobustnessCase& c)
{
    return out << c.name;
}

class ClipboardPasteRobustness : public ClipboardGridTest,
                                 public ::testing::WithParamInterface<RobustnessCase> {};

TEST_P(ClipboardPasteRobustness, EndsAsDesignedAndKeepsTheRecordsBefore)
{
    const RobustnessCase& c = GetParam();
    // Shown so that the model's row count can be compared with the records.
    show();
    const QStringList before = storedRows(kAllShown);
    paste(c.text(), c.paste);

    EXPECT_EQ(shown("error"), c.error);
    EXPECT_EQ(shown("message"), "");
    EXPECT_FALSE(records.notificationsSuspended());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(grid.gridModel()->rowCount(), records.rowCount());
    // The records from before must be unchanged and in place; everything after them is what the
    // paste added.
    EXPECT_EQ(storedRows(kAllShown).mid(0, before.size()), before);
    EXPECT_EQ(storedRows({"NOMBRE", "CANTIDAD"}).mid(before.size()), c.added);
}

// What an in-order paste reports when its first line has a single value against the six it
// expects.
const QString kShortLine = QStringLiteral("La línea 1 tiene 1 valores y se esperaban 6.");

INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardPasteRobustness,
    ::testing::Values(
        RobustnessCase{"FiveMegabyteValue",
                       &G::PegarLineasDuplicar,
                       [] { return fiveMegabytesOf('x') + "\t7\t\t\t\t"; },
                       "",
                       {"xxxxxxxxxxxx|7"}},
        RobustnessCase{"FiveMegabyteUnclosedQuote",
                       &G::PegarLineasDuplicar,
                       [] { return "\"" + fiveMegabytesOf('y') + "\t1\t\t\t\t\r\nUno\t1"; },
                       kShortLine,
                       {}},
        RobustnessCase{"FiveMegabyteHeader",
                       &G::PegarLineasPorNombreCampo,
                       [] { return QString("NOMBRE\t").repeated(700'000) + "\r\nUno"; },
                       "La línea 2 tiene 1 valores y se esperaban 700001.",
                       {}},
        RobustnessCase{"NulInsideValues",
                       &G::PegarLineasDuplicar,
                       [] { return withNul("A", "na\t") + QChar(0) + "\t\t\t\t"; },
                       "",
                       {withNul("A", "na|")}},
        RobustnessCase{"NulInHeaderName",
                       &G::PegarLineasPorNombreCampo,
                       [] { return withNul("NOM", "BRE\tCANTIDAD\r\nUno\t4"); },
                       "",
                       {"|4"}},
        RobustnessCase{
            "NulBetweenQuotedValues",
            &G::PegarLineasDuplicar,
            [] { return withNul("\"Uno\"\t", "\"2\"\t\"\"\t\"\"\t\"\"\t\"\"") + QChar(0); },
            "",
            {"Uno|2"}},
        RobustnessCase{"UnbalancedQuoteInOrder",
                       &G::PegarLineasDuplicar,
                       [] { return QString("\"Ana\t3\t\t\t\t\r\nEva\t5\t\t\t\t"); },
                       kShortLine,
                       {}},
        RobustnessCase{"UnbalancedQuoteByName",
                       &G::PegarLineasPorNombreCampo,
                       [] { return QString("NOMBRE\tCANTIDAD\r\nDos\t2\r\n\"Uno\t1\r\n"); },
                       "La línea 3 tiene 1 valores y se esperaban 2.",
                       {"Dos|2"}},
        RobustnessCase{
            "MixedLineBreaks",
            &G::PegarLineasDuplicar,
            [] { return QString("Uno\t1\t\t\t\t\rDos\t2\t\t\t\t\nTres\t3\t\t\t\t\r\n"); },
            "",
            {"Uno|1", "Dos|2", "Tres|3"}},
        RobustnessCase{"TenThousandEmptyLinesInOrder",
                       &G::PegarLineasDuplicar,
                       [] { return QString("\r\n").repeated(10'000); },
                       kShortLine,
                       {}},
        RobustnessCase{"TenThousandEmptyLinesByName",
                       &G::PegarLineasPorNombreCampo,
                       [] {
                           // Empty lines are skipped between lines in a paste by name, so only
                           // "Uno" is added; in an in-order paste the first empty line already
                           // stops it.
                           return "NOMBRE\tCANTIDAD\r\n" + QString("\r\n").repeated(10'000) +
                                  "Uno\t1\r\n" + QString("\n").repeated(10'000);
                       },
                       "",
                       {"Uno|1"}},
        RobustnessCase{"ValueLongerThanTheField",
                       &G::PegarLineasPorNombreCampo,
                       [] { return "NOMBRE\r\n" + QString("abcdefghij").repeated(10); },
                       "",
                       {"abcdefghijab|"}},
        RobustnessCase{"DuplicateHeaderNames",
                       &G::PegarLineasPorNombreCampo,
                       [] {
                           // Where a name appears twice in any case, the later column's value is
                           // the one stored, but an empty later value leaves the earlier one:
                           // "Uno/Dos" gives Dos, and "1" and an empty value give 1.
                           return QString("NOMBRE\tnombre\tCANTIDAD\tCantidad\r\nUno\tDos\t1\t\r\n"
                                          "Tres\t\t2\t3\r\n");
                       },
                       "",
                       {"Dos|1", "Tres|3"}},
        RobustnessCase{"OnlyLineBreaksByName",
                       &G::PegarLineasPorNombreCampo,
                       [] { return QString("\r\n\r\n\n"); },
                       "",
                       {}},
        RobustnessCase{"HeaderAlone",
                       &G::PegarLineasPorNombreCampo,
                       [] { return QString("NOMBRE\tCANTIDAD"); },
                       "",
                       {}}),
    caseName<RobustnessCase>);
} // namespace
