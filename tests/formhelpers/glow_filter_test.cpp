// Which controls get the glow: the include and exclude sets against each kind of control, and the
// kind each Qt widget counts as.
#include "formhelpers/glow_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr IncludeControlSet kMainWindowIncludes = icEdit | icListBox | icComboBox |
                                                  icDateTimePicker | icButton | icDBLookupComboBox |
                                                  icRadioGroup;

// Builds the traits for a control of kind k. The tag defaults to 0, which differs from the filter
// tags 7 and 3 used below, so a plain control never matches a tag rule by chance.
ControlTraits kind(ControlKind k, int tag = 0)
{
    // The fields go in order: kind first, then tag.
    return {k, tag};
}

} // namespace

TEST(GlowFilter, MainWindowSettingsGlowOnEditsListsCombosAndButtonsOnly)
{
    // No exclusions and a filter tag of 0. The tag plays no part here because icTagValue is not in
    // the include set.
    const GlowFilter filter{kMainWindowIncludes, {}, 0};
    // Each row gives the control's own kind and its parent's kind. The row with an Other inside a
    // ComboBox expects a glow, so glowWanted looks at the parent as well as the control.
    const struct {
        ControlKind control;
        ControlKind parent;
        bool wanted;
    } cases[] = {
        {ControlKind::SingleLineEdit, ControlKind::Other, true},
        {ControlKind::ListBox, ControlKind::Other, true},
        {ControlKind::ComboBox, ControlKind::Other, true},
        {ControlKind::Other, ControlKind::ComboBox, true}, // a combo box's own part
        {ControlKind::PushButton, ControlKind::Other, true},
        {ControlKind::OtherButton, ControlKind::Other, true},
        {ControlKind::Memo, ControlKind::Other, false},
        {ControlKind::Other, ControlKind::Other, false}, // grids, page tabs and the rest
    };
    // Both kinds are printed as integers, so a failing row can be told apart from the others.
    for (const auto& c : cases)
        EXPECT_EQ(glowWanted(filter, kind(c.control), kind(c.parent)), c.wanted)
            << int(c.control) << " in " << int(c.parent);
}

TEST(GlowFilter, IncludesIgnoreExclusionsAndMatchTheirOwnKindsOnly)
{
    // Each row builds its own filter with tag 7. The parent is always Other, so only the control
    // decides. Memo and SingleLineEdit match only their own flag, and an ecButton exclusion is
    // ignored once an include set is given.
    const struct {
        const char* name;
        IncludeControlSet include;
        ExcludeControlSet exclude;
        ControlTraits control;
        bool wanted;
    } cases[] = {
        {"memo wanted", icMemo, {}, kind(ControlKind::Memo), true},
        {"memo is no edit", icEdit, {}, kind(ControlKind::Memo), false},
        {"edit is no memo", icMemo, {}, kind(ControlKind::SingleLineEdit), false},
        {"exclusion does not count", icButton, ecButton, kind(ControlKind::PushButton), true},
        {"tag matches", icTagValue, {}, kind(ControlKind::Other, 7), true},
        {"tag differs", icTagValue, {}, kind(ControlKind::Other, 8), false},
        {"date picker matches nothing", icDateTimePicker, {}, kind(ControlKind::Other), false},
        {"lookup matches nothing", icDBLookupComboBox, {}, kind(ControlKind::ComboBox), false},
        {"radio group matches nothing", icRadioGroup, {}, kind(ControlKind::OtherButton), false},
    };
    for (const auto& c : cases) {
        // A filter tag of 7 means the row tagged 7 matches icTagValue and the row tagged 8 does
        // not.
        const GlowFilter filter{c.include, c.exclude, 7};
        EXPECT_EQ(glowWanted(filter, c.control, kind(ControlKind::Other)), c.wanted) << c.name;
    }
}

TEST(GlowFilter, WithoutIncludesEverythingGlowsButTheExcluded)
{
    // With an empty include set every kind glows unless an exclusion matches it. ecButton catches
    // only PushButton. ecCheckBox and ecRadioButton leave OtherButton glowing, the kind that check
    // boxes and radio buttons both get in the widget test below.
    const struct {
        const char* name;
        ExcludeControlSet exclude;
        ControlTraits control;
        bool wanted;
    } cases[] = {
        {"grid", {}, kind(ControlKind::Other), true},
        {"memo", {}, kind(ControlKind::Memo), true},
        {"push button excluded", ecButton, kind(ControlKind::PushButton), false},
        {"check box is no push button", ecButton, kind(ControlKind::OtherButton), true},
        {"check boxes excluded matches nothing", ecCheckBox, kind(ControlKind::OtherButton), true},
        {"radio buttons excluded matches nothing", ecRadioButton, kind(ControlKind::OtherButton),
         true},
        {"tag excluded", ecTagValue, kind(ControlKind::SingleLineEdit, 3), false},
        {"other tag", ecTagValue, kind(ControlKind::SingleLineEdit, 4), true},
    };
    for (const auto& c : cases) {
        // A filter tag of 3 makes ecTagValue drop the control tagged 3 and keep the one tagged 4.
        const GlowFilter filter{{}, c.exclude, 3};
        EXPECT_EQ(glowWanted(filter, c.control, kind(ControlKind::Other)), c.wanted) << c.name;
    }
}

TEST(GlowFilter, QtWidgetsCountAsTheirKinds)
{
    // The array owns each widget through unique_ptr, so all of them are destroyed when the test
    // ends.
    const struct {
        const char* name;
        std::unique_ptr<QWidget> widget;
        ControlKind kind;
    } cases[] = {
        {"line edit", std::make_unique<QLineEdit>(), ControlKind::SingleLineEdit},
        {"plain text", std::make_unique<QPlainTextEdit>(), ControlKind::Memo},
        {"rich text", std::make_unique<QTextEdit>(), ControlKind::Memo},
        {"list", std::make_unique<QListWidget>(), ControlKind::ListBox},
        {"combo", std::make_unique<QComboBox>(), ControlKind::ComboBox},
        {"push button", std::make_unique<QPushButton>(), ControlKind::PushButton},
        {"check box", std::make_unique<QCheckBox>(), ControlKind::OtherButton},
        {"radio button", std::make_unique<QRadioButton>(), ControlKind::OtherButton},
        {"tool button", std::make_unique<QToolButton>(), ControlKind::OtherButton},
        {"table", std::make_unique<QTableView>(), ControlKind::Other},
        {"tab bar", std::make_unique<QTabBar>(), ControlKind::Other},
        {"label", std::make_unique<QLabel>(), ControlKind::Other},
    };
    // The last three rows check that grids, tab bars and labels fall through to Other, not to a
    // kind of their own.
    for (const auto& c : cases)
        EXPECT_EQ(controlTraits(c.widget.get()).kind, c.kind) << c.name;
    // A null widget gives None, not Other, so a missing control is told apart from an unknown one.
    EXPECT_EQ(controlTraits(nullptr).kind, ControlKind::None);

    QLineEdit tagged;
    // With no "Tag" property set, the tag reads as 0.
    EXPECT_EQ(controlTraits(&tagged).tag, 0);
    // The tag is read from the dynamic "Tag" property, so setting it is enough for controlTraits
    // to see 12.
    tagged.setProperty("Tag", 12);
    EXPECT_EQ(controlTraits(&tagged).tag, 12);
}
