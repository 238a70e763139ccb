// The column setup dialog's decisions: widths in characters and back, the width typed, the font
// description, the move a drop makes, the list's mark commands and the entry <-> column round.
#include "grid/grid_setup_decisions.h"
#include "platform/ui/system_colors.h"

#include <gtest/gtest.h>

namespace {
TEST(GridSetupWidth, PixelsToCharactersRoundDownAndComeBackInTheirForm)
{
    // One row: the pixels going in, the digit width, the characters expected, and the pixels
    // expected after converting those characters back.
    struct Case {
        int pixels;
        int digitWidth;
        int characters;
        int backInPixels;
    };
    // The rows agree with characters = (pixels − 4) / digitWidth rounded down and pixels =
    // characters × digitWidth + 4. For example, 55 px at width 5 gives 51 / 5 = 10 characters and
    // comes back as 54 px, while 235 px at width 7 gives 33 and returns exactly. Anything under
    // four pixels gives 0 characters, so 2 px comes back as 4 px.
    for (const Case& row : {Case{55, 5, 10, 54}, Case{54, 5, 10, 54}, Case{235, 7, 33, 235},
                            Case{4, 6, 0, 4}, Case{2, 6, 0, 4}, Case{64, 6, 10, 64}}) {
        // Labels a failing row with its pixel count, because the loop body is shared.
        SCOPED_TRACE(row.pixels);
        EXPECT_EQ(widthInCharacters(row.pixels, row.digitWidth), row.characters);
        EXPECT_EQ(widthInPixels(row.characters, row.digitWidth), row.backInPixels);
    }
    // A digit width of zero answers 0 characters instead of dividing.
    EXPECT_EQ(widthInCharacters(100, 0), 0);
}

// Only a whole number, with spaces around it allowed, yields its value, and a minus sign is kept.
// Empty text, letters, a decimal comma and an exponent all give 0, so a caller cannot tell typed
// "0" from text that is no number.
TEST(GridSetupWidth, TypedTextIsAWholeNumberOrZero)
{
    struct Case {
        const char* text;
        int width;
    };
    for (const Case& row : {Case{"12", 12}, Case{" 7 ", 7}, Case{"0", 0}, Case{"-3", -3},
                            Case{"", 0}, Case{"abc", 0}, Case{"12,5", 0}, Case{"1e3", 0}})
        EXPECT_EQ(widthFromText(QString::fromUtf8(row.text)), row.width) << row.text;
}

// The size is always reported in points. A font sized as 16 pixels is described with 12, not 16.
TEST(GridSetupTexts, FontDescriptionIsNameCommaSizeInPoints)
{
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    EXPECT_EQ(fontDescription(tahoma), QStringLiteral("Tahoma, 8"));
    QFont pixels(QStringLiteral("Courier New"));
    pixels.setPixelSize(16);
    EXPECT_EQ(fontDescription(pixels), QStringLiteral("Courier New, 12"));
}

// Two spaces, a colon and two spaces separate field name from caption; the dialog test reads list
// lines in this same form.
TEST(GridSetupTexts, ListLineIsFieldNameColonCaption)
{
    EXPECT_EQ(setupListLine(QStringLiteral("ID_PAIS_UE"), QStringLiteral("País")),
              QStringLiteral("ID_PAIS_UE  :  País"));
}

// With five entries, a move exists only when a real entry (0 to 4) is dropped on a different real
// entry. A value of -1 stands both for nothing dragged and for a drop below the last entry, and
// row 5 is past the end.
TEST(GridSetupList, DropMovesTheDraggedEntryOntoAnotherEntry)
{
    struct Case {
        const char* name;
        int dragged;
        int dropRow;
        std::optional<int> to;
    };
    for (const Case& row :
         {Case{"third onto first", 2, 0, 0}, Case{"first onto last", 0, 4, 4},
          Case{"onto itself", 1, 1, std::nullopt},
          Case{"below the last entry", 1, -1, std::nullopt},
          Case{"nothing dragged", -1, 2, std::nullopt}, Case{"past the end", 1, 5, std::nullopt}}) {
        SCOPED_TRACE(row.name);
        const auto move = listMoveForDrop(row.dragged, row.dropRow, 5);
        // ASSERT ends the row on a mismatch, so move is never dereferenced when it is empty.
        ASSERT_EQ(move.has_value(), row.to.has_value());
        if (move) {
            EXPECT_EQ(move->from, row.dragged);
            EXPECT_EQ(move->to, *row.to);
        }
    }
}

// SelectAll and DeselectAll ignore the current mark, so both starting marks are tried; Invert
// flips whichever mark it is given.
TEST(GridSetupList, MarkCommandsCheckUncheckAndInvert)
{
    for (const Qt::CheckState mark : {Qt::Checked, Qt::Unchecked}) {
        EXPECT_EQ(markAfter(MarkCommand::SelectAll, mark), Qt::Checked);
        EXPECT_EQ(markAfter(MarkCommand::DeselectAll, mark), Qt::Unchecked);
    }
    EXPECT_EQ(markAfter(MarkCommand::Invert, Qt::Checked), Qt::Unchecked);
    EXPECT_EQ(markAfter(MarkCommand::Invert, Qt::Unchecked), Qt::Checked);
}

// The defaults differ from plain values (a caption, right-aligned data, bold Tahoma titles), so a
// test can tell a default from a column's own setting. A digit width of 6 makes 64 px equal 10
// characters.
class GridSetupColumnTest : public ::testing::Test {
protected:
    GridSetupColumnTest()
    {
        defaults.titleCaption = QStringLiteral("Código");
        defaults.dataAlignment = FieldAlignment::Right;
        defaults.titleFont = QFont(QStringLiteral("Tahoma"), 8, QFont::Bold);
        defaults.dataFont = QFont(QStringLiteral("Tahoma"), 8);
    }

    ColumnDefaults defaults;
    const int digitWidth = 6;
};

// A column carrying only its field name takes every shown value from the defaults or the system
// colours, with titles aligned left, and its 64 px grid width becomes 10 characters. Rebuilding it
// leaves every optional setting unset, so unchanged defaults are not written into the column. The
// width comes back as 10 × 6 + 4 = 64.
TEST_F(GridSetupColumnTest, ColumnOfDefaultsGivesTheDefaultsAndComesBackUnset)
{
    GridColumn column;
    column.fieldName = QStringLiteral("CODE");
    const TGridSetupItem item = setupItemOfColumn(column, defaults, 64, digitWidth);
    EXPECT_EQ(item.TitleCaption, QStringLiteral("Código"));
    EXPECT_EQ(item.TitleAlignment, FieldAlignment::Left);
    EXPECT_EQ(item.DataAlignment, FieldAlignment::Right);
    EXPECT_EQ(item.TitleColor, systemColorValue(kSystemButtonFace));
    EXPECT_EQ(item.DataColor, systemColorValue(kSystemWindow));
    EXPECT_EQ(item.TitleFont, defaults.titleFont);
    EXPECT_EQ(item.DataFont, defaults.dataFont);
    EXPECT_EQ(item.Width, 10);

    const GridColumn rebuilt = rebuiltColumn(item, defaults, digitWidth, QPalette());
    EXPECT_EQ(rebuilt.fieldName, QStringLiteral("CODE"));
    EXPECT_FALSE(rebuilt.titleCaption);
    EXPECT_FALSE(rebuilt.titleAlignment);
    EXPECT_FALSE(rebuilt.alignment);
    EXPECT_FALSE(rebuilt.titleColor);
    EXPECT_FALSE(rebuilt.color);
    EXPECT_FALSE(rebuilt.titleFont);
    EXPECT_FALSE(rebuilt.font);
    EXPECT_EQ(rebuilt.width, 64);
}

TEST_F(GridSetupColumnTest, SettingsOfTheColumnComeBackAsTheyWere)
{
    GridColumn column;
    column.fieldName = QStringLiteral("CODE");
    column.titleCaption = QStringLiteral("Cód.");
    column.titleAlignment = Qt::AlignHCenter;
    column.alignment = Qt::AlignLeft;
    column.titleColor = QColor(255, 255, 0);
    column.color = QColor(204, 255, 255);
    column.titleFont = QFont(QStringLiteral("Courier New"), 10);
    column.font = QFont(QStringLiteral("Courier New"), 9);
    // A grid width of 0 is passed here, giving Width 0, which the rebuild below turns into no
    // width at all.
    const TGridSetupItem item = setupItemOfColumn(column, defaults, 0, digitWidth);
    // Colours from the column come back as RGB values, not system entries, and Qt alignments come
    // back as FieldAlignment.
    EXPECT_EQ(item.TitleColor, rgbColorValue(255, 255, 0));
    EXPECT_EQ(item.DataColor, rgbColorValue(204, 255, 255));
    EXPECT_EQ(item.TitleAlignment, FieldAlignment::Center);
    EXPECT_EQ(item.DataAlignment, FieldAlignment::Left);
    EXPECT_EQ(item.Width, 0);

    const GridColumn rebuilt = rebuiltColumn(item, defaults, digitWidth, QPalette());
    EXPECT_EQ(rebuilt.titleCaption, column.titleCaption);
    EXPECT_EQ(rebuilt.titleAlignment, column.titleAlignment);
    EXPECT_EQ(rebuilt.alignment, column.alignment);
    EXPECT_EQ(rebuilt.titleColor, column.titleColor);
    EXPECT_EQ(rebuilt.color, column.color);
    EXPECT_EQ(rebuilt.titleFont, column.titleFont);
    EXPECT_EQ(rebuilt.font, column.font);
    EXPECT_FALSE(rebuilt.width) << "no width keeps the grid's default";
}

// A system colour entry is looked up in the palette given to rebuiltColumn. The test pairs entry
// 24 with ToolTipBase and entry 13 with Highlight, so the rebuilt colours are concrete QColors.
TEST_F(GridSetupColumnTest, AChosenSystemColourIsResolvedInThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    TGridSetupItem item = setupItemOfField(QStringLiteral("CODE"), 2, defaults);
    item.DataColor = systemColorValue(24);
    item.TitleColor = systemColorValue(13);
    const GridColumn rebuilt = rebuiltColumn(item, defaults, digitWidth, palette);
    EXPECT_EQ(rebuilt.color, QColor(255, 255, 225));
    EXPECT_EQ(rebuilt.titleColor, QColor(0, 120, 215));
}

// A field without a column uses the field's data alignment for its title as well, and its display
// width of 12 characters as the width. That width rebuilds as 12 × 6 + 4 = 76 px.
TEST_F(GridSetupColumnTest, FieldWithoutColumnTakesItsAlignmentForTheTitleAndItsDisplayWidth)
{
    const TGridSetupItem item = setupItemOfField(QStringLiteral("TOTAL"), 12, defaults);
    EXPECT_EQ(item.TitleCaption, QStringLiteral("Código"));
    EXPECT_EQ(item.TitleAlignment, FieldAlignment::Right);
    EXPECT_EQ(item.DataAlignment, FieldAlignment::Right);
    EXPECT_EQ(item.TitleColor, systemColorValue(kSystemButtonFace));
    EXPECT_EQ(item.DataColor, systemColorValue(kSystemWindow));
    EXPECT_EQ(item.Width, 12);
    const GridColumn rebuilt = rebuiltColumn(item, defaults, digitWidth, QPalette());
    EXPECT_EQ(rebuilt.titleAlignment, Qt::AlignRight);
    EXPECT_EQ(rebuilt.width, 76);
}
} // namespace
