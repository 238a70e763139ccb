#pragma once
// A writable grid over a record set of every kind of field the clipboard meets, with Spanish
// settings, the user and the desktop played by a recording double, and helpers that read the
// stored records back as text.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"
#include "platform/ui/handler_guard.h"
#include "support/case_name.h"
#include "support/qstring_printing.h"
#include "support/recording_ui_effects.h"

#include <QTest>
#include <gtest/gtest.h>

// Fields, in order: ID (key), NOMBRE (text of 12), CANTIDAD (integer), TASA (float), IMPORTE
// (currency), FECHA (date), NOTAS (memo), ACTIVO (boolean), ALTA (read-only date), GRUPO (text
// with tag 1), TOTAL (calculated). The copyable ones: NOMBRE, CANTIDAD, TASA, IMPORTE, FECHA,
// ACTIVO.
inline std::vector<FieldDef> clipboardFields()
{
    auto field = [](const char* name, FieldDataType type, int size = 0) {
        FieldDef def;
        def.name = QString::fromLatin1(name);
        def.dataType = type;
        def.size = size;
        return def;
    };
    std::vector<FieldDef> fields = {
        field("ID", FieldDataType::Integer),       field("NOMBRE", FieldDataType::String, 12),
        field("CANTIDAD", FieldDataType::Integer), field("TASA", FieldDataType::Float),
        field("IMPORTE", FieldDataType::Currency), field("FECHA", FieldDataType::Date),
        field("NOTAS", FieldDataType::Memo),       field("ACTIVO", FieldDataType::Boolean),
        field("ALTA", FieldDataType::Date),        field("GRUPO", FieldDataType::String, 4),
        field("TOTAL", FieldDataType::Float)};
    fields[0].providerFlags = int(ProviderFlag::InKey);
    fields[8].readOnly = true;
    fields[9].tag = 1;
    fields[10].kind = FieldKind::Calculated;
    return fields;
}

class ClipboardGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        records.setFieldDefs(clipboardFields());
        records.appendRow({1, "Ana", 3, 1.5, 1234.56, QDate(2024, 1, 15), "una nota", true,
                           QDate(2020, 1, 1), "G1", 7.5});
        records.appendRow({2, "Luis \"el\"", QVariant(), -0.25, -10.0, QVariant(), QVariant(),
                           false, QVariant(), QVariant(), QVariant()});
        records.appendRow({3, "Eva", 5});
        records.open();
        source.setDataSet(&records);
        grid.setObjectName("cdsgClipboard");
        grid.setDataSource(&source);
        grid.resize(900, 300);
    }

    void show()
    {
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Clicks the first cell of the row, with the modifiers held, as a user selects records.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect cell = grid.visualRect(grid.gridModel()->index(row, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Puts the text on the clipboard and runs the command as the menu does: an error it raises
    // reaches the error box.
    void paste(const QString& text, void (TClientDataSetGrid::*command)())
    {
        effects.clipboard = text;
        runCommand(command);
    }

    void runCommand(void (TClientDataSetGrid::*command)())
    {
        runGuarded([&] { (grid.*command)(); });
    }

    // The texts of the errors and messages shown, joined by " / ".
    QString shown(const QString& kind) const
    {
        QStringList texts;
        for (const auto& box : effects.boxes)
            if (box.kind == kind)
                texts << box.text;
        return texts.join(" / ");
    }

    // The stored records (a pending one stored first) as "value|value|..." lines of the named
    // fields, in the record set's order.
    QStringList storedRows(const QStringList& fieldNames)
    {
        records.checkBrowseMode();
        QStringList rows;
        for (int row = 0; row < records.recordCount(); ++row) {
            QStringList values;
            for (const QString& name : fieldNames)
                values << records.displayText(row, records.fieldByName(name).index());
            rows << values.join(u'|');
        }
        return rows;
    }

    RecordingUiEffects effects;
    RecordSet records;
    DataSource source;
    TClientDataSetGrid grid;
};
