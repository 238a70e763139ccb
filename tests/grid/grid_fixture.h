#pragma once
// A shown grid over a small record set of countries, with the user and desktop played by a
// recording double, and helpers that click titles and press keys with real events.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "support/recording_ui_effects.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct GridRow {
    QString code;
    QString name;
    QString email;
    QString web;
    QString active; // "S" or "N"
};

// Fields: CODE, NAME, EMAIL, WEB, ACTIVO (yes/no by its constraint), NOTES (a memo), TOTAL
// (calculated).
inline std::vector<FieldDef> countryFields()
{
    auto text = [](const char* name, int size) {
        FieldDef def;
        def.name = name;
        def.dataType = FieldDataType::String;
        def.size = size;
        return def;
    };
    std::vector<FieldDef> fields = {text("CODE", 2), text("NAME", 40), text("EMAIL", 40),
                                    text("WEB", 40), text("ACTIVO", 1)};
    fields.back().customConstraint = "x = 'S' or x = 'N' or x is null";
    FieldDef notes;
    notes.name = "NOTES";
    notes.dataType = FieldDataType::Memo;
    fields.push_back(notes);
    FieldDef total;
    total.name = "TOTAL";
    total.dataType = FieldDataType::Integer;
    total.kind = FieldKind::Calculated;
    fields.push_back(total);
    return fields;
}

inline std::vector<GridRow> countryRows()
{
    return {{"ES", "España", "info@aeat.es", "www.agenciatributaria.es", "S"},
            {"DE", "Alemania", "", "https://www.bzst.de", "N"},
            {"FR", "Francia", "impots", "", "S"},
            {"AT", "Austria", "", "", ""}};
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        records.setFieldDefs(countryFields());
        for (const GridRow& row : countryRows())
            records.appendRow({row.code, row.name, row.email, row.web, row.active});
        records.open();
        source.setDataSet(&records);
        grid.setObjectName("cdsgPaises");
        grid.setDataSource(&source);
        grid.resize(700, 300);
    }

    void show()
    {
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QHeaderView* titles() const { return grid.findChild<QHeaderView*>(); }
    GridModel* model() const { return grid.gridModel(); }

    // Clicks the title of the column with the left button, Shift held or not.
    void clickTitle(int column, bool shift = false)
    {
        QHeaderView* header = grid.horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, centre);
    }

    // The arrows of the data columns, as "+1 0 -2".
    QString arrows() const
    {
        QStringList values;
        for (int column = 0; column < model()->columnCount(); ++column) {
            const int value = grid.Arrow(grid.ColOffset() + column);
            values << (value > 0 ? "+" : "") + QString::number(value);
        }
        return values.join(' ');
    }

    // The codes of the rows in the order the grid shows them.
    QString shownCodes() const
    {
        QStringList codes;
        for (int row = 0; row < model()->rowCount(); ++row)
            codes << model()->index(row, 0).data().toString();
        return codes.join(' ');
    }

    RecordingUiEffects effects;
    RecordSet records;
    DataSource source;
    TClientDataSetGrid grid;
};
