// "*" in the open cell editor of a link field opens the address as it does without the editor,
// and never reaches the value being edited.
#include "grid_fixture.h"

#include <QLineEdit>
#include <QPointer>

namespace {
struct EditorStarCase {
    const char* name;
    int row;
    int column;
    const char* opened;     // empty: nothing opened
    const char* editorText; // after the "*"
};

std::ostream& operator<<(std::ostream& out, const EditorStarCase& c)
{
    return out << c.name;
}

class GridEditorTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        show();
        grid.setFocus();
    }

    // Opens the cell's editor with F2, as a user does; nullptr when no editor takes the focus.
    QLineEdit* openEditor(int row, int column)
    {
        grid.setCurrentIndex(model()->index(row, column));
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        if (!editor || !QTest::qWaitFor([editor] { return editor->hasFocus(); }))
            return nullptr;
        QTest::keyClick(editor, Qt::Key_End); // what is typed now goes after the value
        return editor;
    }
};

class GridLinkEditor : public GridEditorTest,
                       public ::testing::WithParamInterface<EditorStarCase> {};

TEST_P(GridLinkEditor, StarOpensTheLinkInsteadOfBeingTyped)
{
    const EditorStarCase& c = GetParam();
    QLineEdit* editor = openEditor(c.row, c.column);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, '*');
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.editorText));
    if (*c.opened)
        EXPECT_EQ(effects.openedTargets, QStringList{c.opened});
    else
        EXPECT_TRUE(effects.openedTargets.isEmpty());
    EXPECT_TRUE(effects.boxes.empty());

    const QPointer<QLineEdit> committing = editor;
    QTest::keyClick(editor, Qt::Key_Return); // commits the value and closes the editor
    ASSERT_TRUE(QTest::qWaitFor([&] { return committing.isNull(); }));
    EXPECT_EQ(model()->index(c.row, c.column).data().toString(), QString::fromUtf8(c.editorText));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GridLinkEditor,
    ::testing::Values(EditorStarCase{"MailAddress", 0, 2, "mailto:info@aeat.es", "info@aeat.es"},
                      EditorStarCase{"BareHost", 0, 3, "http://www.agenciatributaria.es",
                                     "www.agenciatributaria.es"},
                      EditorStarCase{"EmptyValue", 3, 2, "", ""},
                      EditorStarCase{"OtherColumnTypesTheStar", 0, 1, "", "España*"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(GridEditorTest, ReportsALinkThatCannotBeOpenedFromTheEditor)
{
    effects.openSucceeds = false;
    QLineEdit* editor = openEditor(1, 3);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, '*');
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "message");
    EXPECT_EQ(effects.boxes[0].text, "Error al mostrar: \"https://www.bzst.de\"");
    EXPECT_EQ(editor->text(), "https://www.bzst.de");
}
} // namespace
