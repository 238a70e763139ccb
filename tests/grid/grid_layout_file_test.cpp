/*
 * Checks columnLayoutToJson and columnLayoutFromJson. A layout written out reads back property by
 * property, and settings left unset are omitted from the JSON. Damaged or foreign text is refused
 * with a NifError whose Spanish message names the column, counted from 1, and the key at fault.
 * The damaged cases are table-driven, and only the start of each message is compared.
 */
#include "grid/grid_layout_file.h"
#include "platform/nif_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Compares every stored column property, so a setting lost or altered on the way through JSON
// fails here by name.
void expectSameColumn(const GridColumn& got, const GridColumn& want)
{
    EXPECT_EQ(got.fieldName, want.fieldName);
    EXPECT_EQ(got.titleCaption, want.titleCaption);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.alignment, want.alignment);
    EXPECT_EQ(got.color, want.color);
    EXPECT_EQ(got.font, want.font);
    EXPECT_EQ(got.textColor, want.textColor);
    EXPECT_EQ(got.visible, want.visible);
    EXPECT_EQ(got.titleAlignment, want.titleAlignment);
    EXPECT_EQ(got.titleColor, want.titleColor);
    EXPECT_EQ(got.titleFont, want.titleFont);
    EXPECT_EQ(got.titleTextColor, want.titleTextColor);
}

std::vector<GridColumn> sampleLayout()
{
    // One column has every setting changed, including a caption containing double quotes and a
    // text colour with alpha 200. The plain one has only its field name.
    GridColumn everything;
    everything.fieldName = "NOMBRE_PAIS_ES";
    everything.titleCaption = "País \"oficial\"";
    everything.width = 140;
    everything.alignment = Qt::AlignRight;
    everything.color = QColor(255, 255, 192);
    everything.font = QFont("Tahoma", 9, QFont::Bold);
    everything.textColor = QColor(0, 0, 128, 200);
    everything.visible = false;
    everything.titleAlignment = Qt::AlignHCenter;
    everything.titleColor = QColor(166, 202, 240);
    everything.titleFont = QFont("Courier New", 11);
    everything.titleTextColor = QColor(255, 0, 0);
    GridColumn plain;
    plain.fieldName = "ID_PAIS_UE";
    return {everything, plain};
}

TEST(ColumnLayoutFile, ReadsBackEverySettingAndLeavesUnsetOnesOut)
{
    const std::vector<GridColumn> layout = sampleLayout();
    const QByteArray json = columnLayoutToJson(layout);
    const std::vector<GridColumn> back = columnLayoutFromJson(json);
    ASSERT_EQ(back.size(), layout.size());
    for (size_t index = 0; index < layout.size(); ++index)
        expectSameColumn(back[index], layout[index]);

    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root.value("version").toInt(), 1);
    const QJsonObject plain = root.value("columns").toArray().at(1).toObject();
    // The plain column keeps only fieldName and visible, so visible is written even when not set,
    // while the other unset settings are left out.
    EXPECT_EQ(plain.keys(), QStringList({"fieldName", "visible"}));
    // Colours are written as lowercase #rrggbb, so (255, 255, 192) becomes "#ffffc0", and
    // alignments are written as words.
    EXPECT_TRUE(json.contains("\"color\": \"#ffffc0\""));
    EXPECT_TRUE(json.contains("\"alignment\": \"right\""));
}

TEST(ColumnLayoutFile, AnEmptyLayoutIsALayout)
{
    // An empty list writes a document that reads back as an empty list rather than an error.
    EXPECT_TRUE(columnLayoutFromJson(columnLayoutToJson({})).empty());
}

struct DamagedCase {
    const char* name;
    QByteArray text;
    const char* error;
};

class DamagedLayout : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLayout, IsRefusedSayingWhereAndWhy)
{
    const DamagedCase& c = GetParam();
    try {
        columnLayoutFromJson(c.text);
        FAIL() << "accepted";
    } catch (const NifError& error) {
        // Only the message's start is compared, so it may carry more detail after it; the full
        // text is streamed on failure.
        EXPECT_TRUE(error.text().startsWith(QString::fromUtf8(c.error)))
            << error.text().toStdString();
    }
}

// A valid header, so the cases built on it get past the document checks and reach the per-column
// checks.
const QByteArray kHead = R"({"format": "Moravel NIF column layout", "version": 1, "columns": )";

// Cases run from unreadable JSON through a wrong top-level shape, format, version and missing list
// to per-column faults. "Truncated" keeps the first 120 bytes of a real layout, and "WidthAsText"
// shows the second column being numbered 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedLayout,
    ::testing::Values(
        DamagedCase{"Empty", "", "no es JSON válido"},
        DamagedCase{"NotJson", "fieldName=CODE", "no es JSON válido (posición "},
        DamagedCase{"Truncated", columnLayoutToJson(sampleLayout()).left(120), "no es JSON válido"},
        DamagedCase{"AnArray", "[1, 2]", "no es una disposición de columnas"},
        DamagedCase{"OtherFormat", R"({"format": "x", "version": 1, "columns": []})",
                    "no es una disposición de columnas"},
        DamagedCase{"NoVersion", R"({"format": "Moravel NIF column layout", "columns": []})",
                    "falta la versión"},
        DamagedCase{"LaterVersion",
                    R"({"format": "Moravel NIF column layout", "version": 2, "columns": []})",
                    "versión 2 no admitida"},
        DamagedCase{"NoColumns", R"({"format": "Moravel NIF column layout", "version": 1})",
                    "falta la lista de columnas"},
        DamagedCase{"ColumnNotObject", kHead + "[3]}", "columna 1: se esperaba un objeto"},
        DamagedCase{"NoFieldName", kHead + R"([{"width": 5}]})", "columna 1, \"fieldName\""},
        DamagedCase{"WidthAsText",
                    kHead + R"([{"fieldName": "A"}, {"fieldName": "B", "width": "5"}]})",
                    "columna 2, \"width\": se esperaba un número"},
        DamagedCase{"NegativeWidth", kHead + R"([{"fieldName": "A", "width": -3}]})",
                    "columna 1, \"width\""},
        DamagedCase{"BadColour", kHead + R"([{"fieldName": "A", "color": "#zz0000"}]})",
                    "columna 1, \"color\": color no válido"},
        DamagedCase{"BadAlignment", kHead + R"([{"fieldName": "A", "titleAlignment": "up"}]})",
                    "columna 1, \"titleAlignment\""},
        DamagedCase{"VisibleAsNumber", kHead + R"([{"fieldName": "A", "visible": 1}]})",
                    "columna 1, \"visible\""}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
