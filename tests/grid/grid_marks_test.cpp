/*
 * Tests the grid's pure helpers, which take numbers, rectangles and strings and need no widget.
 * They decide when a cell or title hint is due and where the sort arrow and corner mark go. They
 * also decide which field constraints mean yes/no, which field names are links and what a link
 * value opens.
 */
#include "grid/cell_hint_decision.h"
#include "grid/field_behaviours.h"
#include "grid/title_marks.h"

#include <gtest/gtest.h>

namespace {

struct DataHintCase {
    const char* name;
    int columnWidth;
    int areaWidth;
    int textWidth;
    bool leftAligned;
    bool shown;
};

class DataHint : public ::testing::TestWithParam<DataHintCase> {};

// Left-aligned text hints only once it reaches the area width, for example 102 of 102.
// Right-aligned text hints once it reaches the column width (100 of 100), or whenever the column
// is wider than the area.
TEST_P(DataHint, IsShownOnlyForClippedText)
{
    const DataHintCase& c = GetParam();
    EXPECT_EQ(dataHintShown(c.columnWidth, c.areaWidth, c.textWidth, c.leftAligned), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, DataHint,
    ::testing::Values(DataHintCase{"NarrowTextLeft", 100, 102, 40, true, false},
                      DataHintCase{"NarrowTextRight", 100, 102, 40, false, false},
                      DataHintCase{"TextAsWideAsColumnLeft", 100, 102, 100, true, false},
                      DataHintCase{"TextAsWideAsColumnRight", 100, 102, 100, false, true},
                      DataHintCase{"TextWiderThanArea", 100, 102, 102, true, true},
                      DataHintCase{"ColumnWiderThanAreaLeft", 300, 102, 50, true, false},
                      DataHintCase{"ColumnWiderThanAreaRight", 300, 102, 50, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TitleHint, IsShownForACaptionAtLeastAsWideAsItsColumn)
{
    // The caption width is compared with the column width, and equality counts as shown.
    EXPECT_TRUE(titleHintShown(64, 64));
    EXPECT_TRUE(titleHintShown(65, 64));
    EXPECT_FALSE(titleHintShown(63, 64));
    // The hint area grows the cell by one pixel on each side: (10, 20, 30, 15) becomes (9, 19, 32,
    // 17).
    EXPECT_EQ(hintAreaOfCell(QRect(10, 20, 30, 15)), QRect(9, 19, 32, 17));
}

TEST(TitleMarks, WidenATitleTooNarrowForCaptionAndArrow)
{
    // With 40 as the second argument the needed width is 56, so 50 widens to 56, while 56 already
    // fits and yields no change.
    EXPECT_EQ(widenedTitleWidth(50, 40), 56);
    EXPECT_EQ(widenedTitleWidth(56, 40), std::nullopt);
}

TEST(TitleMarks, PlaceTheArrowAtTheRightEdgePointingTheKeysWay)
{
    const QRect cell(100, 0, 80, 20); // right 180, bottom 20
    const SortArrowShape up = sortArrowShape(cell, false);
    // The arrow's x points sit 16, 10 and 4 pixels left of the right edge, so 164, 170 and 176 for
    // right 180. An up arrow has its base at bottom − 4 = 16 and its apex at 4; a down arrow has
    // the reverse. The sort number moves from y 6 to y 4.
    EXPECT_EQ(up.start, QPoint(164, 16));
    EXPECT_EQ(up.apex, QPoint(170, 4));
    EXPECT_EQ(up.end, QPoint(176, 16));
    EXPECT_EQ(up.numberAt, QPoint(168, 6));
    const SortArrowShape down = sortArrowShape(cell, true);
    EXPECT_EQ(down.start, QPoint(164, 4));
    EXPECT_EQ(down.apex, QPoint(170, 16));
    EXPECT_EQ(down.numberAt, QPoint(168, 4));
}

TEST(TitleMarks, CentreTheCornerTriangle)
{
    // In a 12 × 18 rectangle the triangle spans x 2 to 9 at y 5 and points down to (5, 13).
    EXPECT_EQ(cornerMarkTriangle(QRect(0, 0, 12, 18)),
              QPolygon({QPoint(2, 5), QPoint(9, 5), QPoint(5, 13)}));
    // Narrower than the mark: the halves truncate towards zero.
    EXPECT_EQ(cornerMarkTriangle(QRect(0, 0, 4, 4)).first(), QPoint(-1, -1));
}

TEST(FieldBehaviours, RecogniseYesNoConstraintsInAnyCaseButExactSpacing)
{
    // Accepted forms are field = 0/1 or field = 'S'/'N', optionally followed by "or field is
    // null", in any letter case and with any field name.
    for (const char* constraint :
         {"x = 0 or x = 1", "X = 0 OR X = 1", "x = 0 or x = 1 or x is null", "x = 'S' or x = 'N'",
          "x = 's' or x = 'n' or x is null", "valor = 0 or valor = 1",
          "Valor = 0 or Valor = 1 or Valor is null"})
        EXPECT_TRUE(isYesNoConstraint(constraint)) << constraint;
    // Rejected are missing spaces, a trailing space, empty text and the two values in reverse
    // order.
    for (const char* constraint : {"x=0 or x=1", "x = 0 or x = 1 ", "", "x = 1 or x = 0"})
        EXPECT_FALSE(isYesNoConstraint(constraint)) << constraint;
    // Only "1" and an uppercase "S" read as yes.
    EXPECT_TRUE(isYesText("1"));
    EXPECT_TRUE(isYesText("S"));
    for (const char* text : {"0", "N", "", "s", "11"})
        EXPECT_FALSE(isYesText(text)) << text;
}

TEST(FieldBehaviours, KnowLinkFieldsByExactName)
{
    // The comparison is case-sensitive and covers the whole name.
    EXPECT_TRUE(isLinkFieldName("EMAIL"));
    EXPECT_TRUE(isLinkFieldName("WEB"));
    EXPECT_FALSE(isLinkFieldName("Email"));
    EXPECT_FALSE(isLinkFieldName("WEBS"));
}

struct LinkCase {
    const char* value;
    const char* target;
    const char* failureMessage;
};

class LinkRequestFor : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkRequestFor, OpensTheValueAsMailOrWebAddress)
{
    // A value with "@" gets a mail target and a send-mail failure message. A value already
    // containing a web scheme, even after other text, is kept as written; any other value gets an
    // http prefix. Non-mail targets get a show failure message.
    const auto request = linkRequestForValue(GetParam().value);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->target, GetParam().target);
    EXPECT_EQ(request->failureMessage, GetParam().failureMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LinkRequestFor,
    ::testing::Values(LinkCase{"ana@moravel.es", "mailto:ana@moravel.es",
                               "Error al enviar correo a: \"mailto:ana@moravel.es\""},
                      LinkCase{"www.moravel.es", "http://www.moravel.es",
                               "Error al mostrar: \"http://www.moravel.es\""},
                      LinkCase{"https://moravel.es", "https://moravel.es",
                               "Error al mostrar: \"https://moravel.es\""},
                      LinkCase{"ver http://moravel.es", "ver http://moravel.es",
                               "Error al mostrar: \"ver http://moravel.es\""}));

TEST(LinkRequestFor, AnEmptyValueAsksNothing)
{
    // An empty value yields no request, so there is neither a target nor a message.
    EXPECT_EQ(linkRequestForValue(""), std::nullopt);
}

} // namespace
