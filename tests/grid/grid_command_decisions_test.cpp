/*
 * Tests the decisions behind the grid as plain functions, without a widget. gridKeyCommand maps a
 * key and its modifiers to an optional command, isDeleteRecordsKey recognises the delete key,
 * preferenceRequest turns a menu caption and its tick into a request code, and parseSavedSortText
 * splits a saved sort text into fields, a descending text and an all-descending flag. Each
 * function is called directly with table-driven cases.
 */
#include "grid/grid_key_commands.h"
#include "grid/grid_preferences.h"

#include <gtest/gtest.h>

namespace {

// An empty command means the key with those modifiers must run nothing.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<GridKeyCommand> command;
};

class GridKeyCommands : public ::testing::TestWithParam<KeyCase> {};

// The modifiers must match exactly: an extra Shift, Alt or Meta turns a command into no command.
TEST_P(GridKeyCommands, RunOnlyWithExactlyTheirModifiers)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(gridKeyCommand(c.key, c.modifiers), c.command);
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kShift = Qt::ShiftModifier;

// The keypad flag is the only extra modifier ignored, as the Ctrl+keypad B row shows; Ctrl+Meta+B
// runs nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyCommands,
    ::testing::Values(KeyCase{"CtrlAltC", Qt::Key_C, kCtrl | kAlt, GridKeyCommand::CopyGrid},
                      KeyCase{"CtrlShiftC", Qt::Key_C, kCtrl | kShift, GridKeyCommand::CopyDataSet},
                      KeyCase{"CtrlAltF", Qt::Key_F, kCtrl | kAlt, GridKeyCommand::ColumnSetup},
                      KeyCase{"CtrlAltM", Qt::Key_M, kCtrl | kAlt, GridKeyCommand::OpenMenu},
                      KeyCase{"CtrlB", Qt::Key_B, kCtrl, GridKeyCommand::Search},
                      KeyCase{"KeypadFlagIgnored", Qt::Key_B, kCtrl | Qt::KeypadModifier,
                              GridKeyCommand::Search},
                      KeyCase{"CtrlAltShiftC", Qt::Key_C, kCtrl | kAlt | kShift, std::nullopt},
                      KeyCase{"CtrlC", Qt::Key_C, kCtrl, std::nullopt},
                      KeyCase{"AltC", Qt::Key_C, kAlt, std::nullopt},
                      KeyCase{"CtrlAltB", Qt::Key_B, kCtrl | kAlt, std::nullopt},
                      KeyCase{"CtrlShiftB", Qt::Key_B, kCtrl | kShift, std::nullopt},
                      KeyCase{"PlainB", Qt::Key_B, Qt::NoModifier, std::nullopt},
                      KeyCase{"CtrlMetaB", Qt::Key_B, kCtrl | Qt::MetaModifier, std::nullopt},
                      KeyCase{"CtrlAltX", Qt::Key_X, kCtrl | kAlt, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Only Ctrl with Delete itself counts: no modifiers, an added Shift, or Backspace instead of
// Delete do not.
TEST(GridDeleteKey, IsCtrlDelAlone)
{
    EXPECT_TRUE(isDeleteRecordsKey(Qt::Key_Delete, kCtrl));
    EXPECT_FALSE(isDeleteRecordsKey(Qt::Key_Delete, Qt::NoModifier));
    EXPECT_FALSE(isDeleteRecordsKey(Qt::Key_Delete, kCtrl | kShift));
    EXPECT_FALSE(isDeleteRecordsKey(Qt::Key_Backspace, kCtrl));
}

// Captions are matched in exact case, and an unticked item asks for nothing. Saving gives 1 (user)
// or 2 (GENERAL), deleting gives 255 or 254, and any other caption gives 0.
TEST(PreferenceRequest, ComesFromTheCaptionWhileTicked)
{
    const struct {
        const char* caption;
        bool ticked;
        int request;
    } cases[] = {{"Guardar en usuario", true, 1},  {"Guardar en GENERAL", true, 2},
                 {"Borrar en usuario", true, 255}, {"Borrar en GENERAL", true, 254},
                 {"Borrar en GENERAL", false, 0},  {"guardar en usuario", true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(preferenceRequest(QString::fromUtf8(c.caption), c.ticked), c.request)
            << c.caption << ' ' << c.ticked;
}

// The descending fields come back as a single text, not as a list.
struct SavedSortCase {
    const char* name;
    const char* text;
    QStringList fields;
    const char* descending;
    bool allDescending;
};

class SavedSortText : public ::testing::TestWithParam<SavedSortCase> {};

TEST_P(SavedSortText, GivesItsParts)
{
    const SavedSortCase& c = GetParam();
    const SavedSort sort = parseSavedSortText(QString::fromUtf8(c.text));
    EXPECT_EQ(sort.fields, c.fields);
    EXPECT_EQ(sort.descending, QString::fromUtf8(c.descending));
    EXPECT_EQ(sort.allDescending, c.allDescending);
}

// The "_Fields:" list is split at ";" and trimmed up to the next "|", and only its first
// occurrence counts. "DescFields:" alone does not count as the "_Fields:" tag. "ixDescending"
// anywhere sets the all-descending flag. Empty text gives empty parts.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavedSortText,
    ::testing::Values(
        SavedSortCase{"FieldsAndDescending", "_Fields:A;B|DescFields:B|", {"A", "B"}, "B", false},
        SavedSortCase{
            "DescendingIndex", "ixDescending_Fields:A;B|DescFields:B|", {"A", "B"}, "B", true},
        SavedSortCase{"AtTheEndWithoutBar", "Name:X|_Fields: A ; B", {"A", "B"}, "", false},
        SavedSortCase{"LeadingBarsSkipped", "_Fields:||CODE|rest", {"CODE"}, "", false},
        // The bars after the tag are skipped, so an empty list takes the next part as its own.
        SavedSortCase{
            "EmptyListTakesTheNextPart", "_Fields:|DescFields:|", {"DescFields:"}, "", false},
        SavedSortCase{"NoFieldsTag", "DescFields:B|ixDescending", {}, "B", true},
        SavedSortCase{"FirstOccurrenceCounts", "_Fields:A|_Fields:B", {"A"}, "", false},
        SavedSortCase{"NothingAtAll", "", {}, "", false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
