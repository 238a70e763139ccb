/*
 * Tests the grid's record commands, reached from its menu or with Ctrl+Del: deleting the current,
 * the selected or all records, and "Arrastrar valor de campo seleccionado...", which writes the
 * current field's value into every record that follows. One fixture uses GridTest's read-only
 * records, and the other builds its own writable record set of ten fields of different types under
 * Spanish format settings, so compared texts are display texts. Messages and confirmations go
 * through RecordingUiEffects: boxes records each one's kind and text, and confirmAnswer decides
 * what a confirmation returns.
 */
#include "grid_fixture.h"
#include "grid_menu_support.h"
#include "platform/format_settings.h"

#include <QApplication>
#include <QDate>

namespace {

// The countries grid of the fixture, read-only as the reference tables are.
class ReadOnlyGridCommands : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The record set is read-only before the grid is shown, so every command here meets it in
        // that state.
        records.setReadOnly(true);
        show();
        grid.setFocus();
    }
};

TEST_F(ReadOnlyGridCommands, EveryDeletionOnlySaysTheDataAreReadOnly)
{
    // Three menu items and the key, each expected to show exactly one message and delete nothing.
    const std::pair<const char*, std::function<void()>> deletions[] = {
        {"Actual",
         [&] {
             menuItem(grid, {"Borrar registros", "Actual"})->trigger();
         }},
        {"Seleccionados",
         [&] {
             menuItem(grid, {"Borrar registros", "Seleccionados"})->trigger();
         }},
        {"Todos",
         [&] {
             menuItem(grid, {"Borrar registros", "Todos"})->trigger();
         }},
        {"Ctrl+Del", [&] { QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier); }},
    };
    for (const auto& [name, deletion] : deletions) {
        effects.boxes.clear();
        deletion();
        ASSERT_EQ(effects.boxes.size(), 1u) << name;
        EXPECT_EQ(effects.boxes[0].kind, "message") << name;
        EXPECT_EQ(effects.boxes[0].text, "Datos de solo lectura!!") << name;
        EXPECT_EQ(records.recordCount(), 4) << name;
    }
    // No override cursor may be left behind after the refusals.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A writable grid over fields of several types, with Spanish settings, that lets typing edit.
class WritableGridCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        // Builds one field definition; size matters only for the string fields.
        auto def = [](const char* name, FieldDataType type, int size = 0) {
            FieldDef field;
            field.name = name;
            field.dataType = type;
            field.size = size;
            return field;
        };
        std::vector<FieldDef> fields = {
            def("CODE", FieldDataType::String, 10), def("QTY", FieldDataType::Integer),
            def("RATE", FieldDataType::Float),      def("AMOUNT", FieldDataType::Currency),
            def("DAY", FieldDataType::Date),        def("NOTES", FieldDataType::Memo),
            def("OK", FieldDataType::Boolean),      def("FIXED", FieldDataType::String, 5),
            def("TOTAL", FieldDataType::Integer),   def("PAIS", FieldDataType::String, 20)};
        // FIXED is read-only, TOTAL is calculated and PAIS is a lookup keyed on CODE. The rows
        // give only the first eight values, so TOTAL and PAIS get none.
        fields[7].readOnly = true;
        fields[8].kind = FieldKind::Calculated;
        fields[9].kind = FieldKind::Lookup;
        fields[9].keyFields = "CODE";
        records.setFieldDefs(fields);
        const QList<QVariantList> rows = {
            {"A", 3, 1.5, 10.25, QDate(2024, 1, 31), "uno", true, "x"},
            {"B", 1, 2.5, 7.0, QDate(2023, 6, 1), "dos", false, "y"},
            {"C", 2, 0.5, 3.5, QVariant(), QVariant(), QVariant(), "z"},
            {"D", 3, 4.0, 1.0, QDate(2022, 2, 2), "cuatro", true, "w"},
            {"E", 1, 8.0, 2.0, QDate(2021, 3, 3), "cinco", false, "v"},
        };
        for (const QVariantList& row : rows)
            records.appendRow(row);
        records.open();
        source.setDataSet(&records);
        grid.setDataSource(&source);
        grid.resize(900, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.setFocus();
    }

    int columnOf(const char* fieldName)
    {
        // Maps a field to its column in the view, so tests can name fields rather than column
        // numbers.
        return grid.FindFieldColumn(records.findField(fieldName));
    }

    void goTo(int row, const char* fieldName)
    {
        grid.setCurrentIndex(grid.gridModel()->index(row, columnOf(fieldName)));
    }

    QStringList column(const char* fieldName) const
    {
        QStringList values;
        // Values are read from the record set, not from the view, in the record set's current
        // order and filter.
        const int field = records.fieldByName(fieldName).index();
        for (int row = 0; row < records.recordCount(); ++row)
            values << records.displayText(row, field);
        return values;
    }

    // Ctrl+click (or a plain click) on a row's first cell.
    void clickRow(int row, bool ctrl)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport at the cell's
        // centre.
        const QRect cell = grid.visualRect(grid.gridModel()->index(row, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton,
                          ctrl ? Qt::ControlModifier : Qt::NoModifier, cell.center());
    }

    void turnMultiSelectionOn() { menuItem(grid, {"Multiselección"})->trigger(); }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& box : effects.boxes)
            texts << box.kind + ": " + box.text;
        return texts;
    }

    // Members are destroyed in reverse order, so the grid goes first, then the source, then the
    // records it shows.
    RecordingUiEffects effects;
    RecordSet records;
    DataSource source;
    TClientDataSetGrid grid;
};

TEST_F(WritableGridCommands, ActualDeletesTheCurrentRecordWithoutAsking)
{
    // Row 2 is C; it is deleted without any confirmation or message.
    goTo(2, "CODE");
    menuItem(grid, {"Borrar registros", "Actual"})->trigger();
    EXPECT_EQ(column("CODE"), QStringList({"A", "B", "D", "E"}));
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CtrlClicksSelectRecordsAndSeleccionadosDeletesThem)
{
    turnMultiSelectionOn();
    // Trace: a plain click on B, Ctrl+clicks on D and E, E clicked again and taken out, then A:
    // three records, leaving C and E after the deletion.
    clickRow(1, false);
    clickRow(3, true);
    clickRow(4, true);
    clickRow(4, true); // a second Ctrl+click takes it out again
    clickRow(0, true);
    ASSERT_EQ(grid.selectedRecords().size(), 3u);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 3);
    menuItem(grid, {"Borrar registros", "Seleccionados"})->trigger();
    EXPECT_EQ(column("CODE"), QStringList({"C", "E"}));
    EXPECT_TRUE(grid.selectedRecords().empty());
    EXPECT_TRUE(effects.boxes.empty());

    // After the deletion row 1 is E.
    clickRow(1, false); // a plain click selects only the clicked record
    EXPECT_EQ(grid.selectedRecords(), std::vector<Bookmark>{records.bookmarkOfRow(1)});
}

TEST_F(WritableGridCommands, SeleccionadosWithoutASelectionDeletesNothing)
{
    // Once with multiselection off and once with it on but nothing selected; neither deletes
    // anything.
    menuItem(grid, {"Borrar registros", "Seleccionados"})->trigger();
    turnMultiSelectionOn();
    menuItem(grid, {"Borrar registros", "Seleccionados"})->trigger();
    EXPECT_EQ(records.recordCount(), 5);
}

TEST_F(WritableGridCommands, TodosDeletesOnlyWhatTheFilterPresentsAndTheGridStaysUsable)
{
    // The filter shows only A and D, the two records whose QTY is 3.
    records.setFilterText("QTY = 3");
    records.setFiltered(true);
    std::vector<Qt::CursorShape> cursorsWhileDeleting;
    QObject::connect(&source, &DataSource::dataSetChanged, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        cursorsWhileDeleting.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    menuItem(grid, {"Borrar registros", "Todos"})->trigger();
    // A single change notification arrives while the deletion runs, and the wait cursor is up at
    // that moment.
    EXPECT_EQ(cursorsWhileDeleting, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(records.recordCount(), 0);
    EXPECT_EQ(grid.gridModel()->rowCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    records.setFiltered(false);
    // Removing the filter brings B, C and E back, and moving to a row still moves the current
    // record, so the grid stays linked to its records.
    EXPECT_EQ(column("CODE"), QStringList({"B", "C", "E"}));
    goTo(1, "CODE");
    EXPECT_EQ(records.currentRow(), 1);
}

TEST_F(WritableGridCommands, TodosRestoresTheCursorWhenItFails)
{
    records.close();
    menuItem(grid, {"Borrar registros", "Todos"})->trigger();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "error");
}

TEST_F(WritableGridCommands, CtrlDelAsksFirstAndDeletesTheSelectionWhenThereIsOne)
{
    goTo(1, "CODE");
    // Declining the confirmation keeps all five records; accepting it deletes B, the current
    // record.
    effects.confirmAnswer = false;
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(records.recordCount(), 5);
    effects.confirmAnswer = true;
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(column("CODE"), QStringList({"A", "C", "D", "E"}));

    turnMultiSelectionOn();
    // Ctrl+clicks on A (row 0) and E (row 3) make a selection, so Ctrl+Del asks about the selected
    // records and deletes both, leaving C and D.
    clickRow(0, true);
    clickRow(3, true);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(column("CODE"), QStringList({"C", "D"}));
    EXPECT_EQ(messages(),
              QStringList({"confirm: ¿Borrar el registro?", "confirm: ¿Borrar el registro?",
                           "confirm: ¿Borrar los registros seleccionados?"}));

    effects.boxes.clear();
    // The flag is wrapped in Options so ~ yields a mask that clears only dgConfirmDelete.
    grid.setOptions(grid.options() &
                    ~TClientDataSetGrid::Options(TClientDataSetGrid::dgConfirmDelete));
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(records.recordCount(), 1);
    EXPECT_TRUE(effects.boxes.empty());
    QTest::keyClick(&grid, Qt::Key_Delete); // without Ctrl nothing is deleted
    EXPECT_EQ(records.recordCount(), 1);
}

TEST_F(WritableGridCommands, CopyDownRefusesWhatItCannotChange)
{
    const struct {
        const char* field;
        const char* message;
    } refusals[] = {{"TOTAL", "message: Campo de datos no válido para esta operación"},
                    {"FIXED", "message: Campo de solo lectura"}};
    // TOTAL is calculated and FIXED is read-only; each gets its own refusal, with one box per
    // attempt.
    for (const auto& refusal : refusals) {
        effects.boxes.clear();
        goTo(0, refusal.field);
        menuItem(grid, {"Arrastrar valor de campo seleccionado..."})->trigger();
        EXPECT_EQ(messages(), QStringList{refusal.message}) << refusal.field;
    }
    effects.boxes.clear();
    // With autoEdit off the record set counts as read-only, and once closed as not active; each
    // call shows one message, in that order.
    source.setAutoEdit(false);
    grid.ArrastrarValorCampoSel();
    records.close();
    grid.ArrastrarValorCampoSel();
    EXPECT_EQ(messages(),
              QStringList({"message: Dataset de solo lectura", "message: Dataset no activo"}));
}

TEST_F(WritableGridCommands, CopyDownGivesEveryFollowingRecordTheTypedValue)
{
    // For each field type, row 1's display text is copied to rows 2 to 4 while row 0 keeps its
    // value; the walk ends on the last row with the record set back in Browse.
    for (const char* field : {"CODE", "QTY", "RATE", "AMOUNT", "DAY", "NOTES", "OK"}) {
        const QStringList before = column(field);
        goTo(1, field);
        grid.ArrastrarValorCampoSel();
        const QString value = before[1];
        EXPECT_EQ(column(field), QStringList({before[0], value, value, value, value})) << field;
        EXPECT_EQ(records.currentRow(), 4) << field;
        EXPECT_EQ(records.state(), RecordState::Browse);
    }
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CopyDownOnTheLastRecordChangesNothing)
{
    goTo(4, "QTY");
    grid.ArrastrarValorCampoSel();
    // Nothing follows the last record, so the values are unchanged and no box is shown.
    EXPECT_EQ(column("QTY"), QStringList({"3", "1", "2", "3", "1"}));
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CopyDownOnAGridOrderedByThatFieldReachesEveryFollowingRecordOnce)
{
    records.setIndexFieldNames("QTY");
    // Ordered by QTY, the rows read B, E, C, A, D, with quantities 1, 1, 2, 3, 3.
    ASSERT_EQ(column("CODE"), QStringList({"B", "E", "C", "A", "D"}));
    goTo(1, "QTY"); // E, quantity 1: C, A and D follow
    grid.ArrastrarValorCampoSel();
    // Writing 1 into C, A and D could move them under this ordering, but each follower is written
    // once: the count stays at five and the walk ends on row 4.
    EXPECT_EQ(column("QTY"), QStringList({"1", "1", "1", "1", "1"}));
    EXPECT_EQ(records.recordCount(), 5);
    EXPECT_EQ(records.currentRow(), 4);
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CopyDownStoresAPendingChangeFirstAndCountsTheFollowersAfter)
{
    records.setIndexFieldNames("QTY");
    goTo(2, "QTY"); // C, quantity 2, between E and A
    records.edit();
    // The edit is still pending when the command starts; it is stored first, C moves to row 0, and
    // the four records now after it get 0 as well.
    records.fieldByName("QTY").setValue("0"); // stored, it moves to the top: four records follow
    menuItem(grid, {"Arrastrar valor de campo seleccionado..."})->trigger();
    EXPECT_EQ(column("QTY"), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(records.currentRow(), 4);
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CopyDownOfALookupWritesTheFieldThatFeedsIt)
{
    goTo(0, "PAIS");
    grid.ArrastrarValorCampoSel();
    // Copying the PAIS lookup writes its key field, CODE, so every row gets A.
    EXPECT_EQ(column("CODE"), QStringList({"A", "A", "A", "A", "A"}));
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(WritableGridCommands, CopyDownErrorsStopTheWalkWithTheirText)
{
    records.close(); // a lookup fed by two fields names no field of the record set
    std::vector<FieldDef> fields(3);
    fields[0].name = "A";
    fields[1].name = "B";
    fields[2].name = "L";
    fields[2].kind = FieldKind::Lookup;
    fields[2].keyFields = "A;B";
    // L is a lookup keyed on two fields, A and B.
    records.setFieldDefs(fields);
    records.appendRow({"1", "2"});
    records.appendRow({"3", "4"});
    records.open();
    goTo(0, "L");
    grid.ArrastrarValorCampoSel();
    ASSERT_EQ(effects.boxes.size(), 1u);
    // The error text is wrapped in a fixed prefix and a closing quote; only those ends are
    // checked, since the text in between is not.
    EXPECT_TRUE(effects.boxes[0].text.startsWith("Error al arrastrar valor de campo, error: \""));
    EXPECT_TRUE(effects.boxes[0].text.endsWith("\""));
    // The failure stops the walk before any change, and the record set is back in Browse.
    EXPECT_EQ(column("A"), QStringList({"1", "3"}));
    EXPECT_EQ(records.state(), RecordState::Browse);
}

TEST_F(WritableGridCommands, CopyDownOfNoValueIntoARequiredFieldChangesNothing)
{
    records.close();
    std::vector<FieldDef> fields(2);
    fields[0].name = "A";
    fields[1].name = "B";
    fields[1].required = true;
    records.setFieldDefs(fields);
    // The first record has no B although B is required, so copying that empty value fails with the
    // required-field error and no row changes.
    records.appendRow({"1"}); // loaded without the value it must have
    records.appendRow({"2", "x"});
    records.appendRow({"3", "y"});
    records.open();
    goTo(0, "B");
    grid.ArrastrarValorCampoSel();
    EXPECT_EQ(messages(), QStringList{"message: Error al arrastrar valor de campo, error: "
                                      "\"Field 'B' must have a value\""});
    EXPECT_EQ(column("B"), QStringList({"", "x", "y"}));
    EXPECT_EQ(records.state(), RecordState::Browse);
}

} // namespace
