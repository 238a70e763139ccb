/*
 * Tests saving column layouts to JSON files and reading them back, restoring defaults, and
 * rejecting damaged files with NifError while leaving the columns as they were. It also covers
 * ConfigFile: loaded when set, saved by SaveSettings() with no name, and written again when the
 * grid is destroyed, unless its last load failed and neither a save nor a successful load has
 * followed. CargarArrow turns a saved sort text into column arrows without sorting the records,
 * and the chooser lists come from GetActiveColumns and GetAvailableColumns. Every file is written
 * inside a QTemporaryDir that goes away with the fixture.
 */
#include "grid_fixture.h"
#include "platform/nif_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

class GridPreferencesTest : public GridTest {
protected:
    QString path(const char* name) const { return folder.filePath(name); }

    void writeFile(const QString& fileName, const QByteArray& contents)
    {
        QFile file(fileName);
        // A fatal assertion inside a void helper returns only from the helper; the test itself
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray readFile(const QString& fileName)
    {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        return file.readAll();
    }

    // The field names of the columns a layout file holds.
    QStringList columnsIn(const QString& fileName)
    {
        // A separate grid with no data source is used, so the names come only from the file.
        TClientDataSetGrid reader;
        reader.LoadSettings(fileName);
        QStringList names;
        for (const GridColumn& column : reader.Columns().all())
            names << column.fieldName;
        return names;
    }

    // Every setting of every column, as one comparable text.
    static QString describe(const std::vector<GridColumn>& columns)
    {
        QStringList lines;
        for (const GridColumn& c : columns)
            lines << QStringList{c.fieldName,
                                 c.titleCaption.value_or("-"),
                                 c.width ? QString::number(*c.width) : "-",
                                 c.alignment ? QString::number(int(*c.alignment)) : "-",
                                 c.color ? c.color->name() : "-",
                                 c.font ? c.font->toString() : "-",
                                 c.textColor ? c.textColor->name() : "-",
                                 c.visible ? "visible" : "hidden",
                                 c.titleAlignment ? QString::number(int(*c.titleAlignment)) : "-",
                                 c.titleColor ? c.titleColor->name() : "-",
                                 c.titleFont ? c.titleFont->toString() : "-",
                                 c.titleTextColor ? c.titleTextColor->name() : "-"}
                         .join(" | ");
        return lines.join("\n");
    }

    void setCustomColumns()
    {
        // NAME sets several cell settings and one title setting; CODE is hidden and sets only a
        // title font, so a round trip has to keep set and unset settings apart.
        GridColumn name;
        name.fieldName = "NAME";
        name.titleCaption = "País";
        name.width = 150;
        name.alignment = Qt::AlignHCenter;
        name.color = QColor(255, 255, 192);
        name.font = QFont("Tahoma", 9, QFont::Bold);
        name.titleTextColor = QColor(0, 0, 128);
        GridColumn code;
        code.fieldName = "CODE";
        code.visible = false;
        code.titleFont = QFont("Courier New", 10);
        grid.Columns().setAll({name, code});
    }

    QTemporaryDir folder;
};

TEST_F(GridPreferencesTest, ALayoutSavedReadsBackAsTheSameColumns)
{
    setCustomColumns();
    const QString saved = describe(grid.Columns().all());
    grid.SaveSettings(path("layout.json"));
    // The columns are replaced by a single WEB column before loading, so the check shows that
    // loading replaces the list rather than merging into it.
    grid.Columns().clear();
    grid.addColumn("WEB", 40);
    grid.LoadSettings(path("layout.json"));
    EXPECT_EQ(describe(grid.Columns().all()), saved);
    // Loading also reaches the model's header caption and the view's column width, not just the
    // column list.
    EXPECT_EQ(grid.gridModel()->headerData(0, Qt::Horizontal).toString(), "País");
    EXPECT_EQ(grid.columnWidth(0), 150);
}

TEST_F(GridPreferencesTest, DefaultColumnsAreSavedAsTheColumnsShown)
{
    show();
    // No columns are defined, so saving writes the columns the view shows, including the width the
    // user gave column 1.
    grid.setColumnWidth(1, 222); // the user widens NAME
    grid.SaveSettings(path("layout.json"));
    TClientDataSetGrid other;
    other.setDataSource(&source);
    other.LoadSettings(path("layout.json"));
    ASSERT_EQ(other.Columns().count(), grid.gridModel()->columnCount());
    EXPECT_EQ(other.Columns().at(1).fieldName, "NAME");
    EXPECT_EQ(other.Columns().at(1).width, 222);
}

TEST_F(GridPreferencesTest, AMissingFileReturnsEveryColumnToItsDefaults)
{
    setCustomColumns();
    grid.LoadSettings(path("missing.json"));
    // A missing file is no error: every column goes back to its defaults, and CODE becomes visible
    // again.
    EXPECT_EQ(describe(grid.Columns().all()),
              "NAME | - | - | - | - | - | - | visible | - | - | - | -\n"
              "CODE | - | - | - | - | - | - | visible | - | - | - | -");
}

TEST_F(GridPreferencesTest, ADamagedOrUnreadableFileRaisesAndChangesNothing)
{
    setCustomColumns();
    const QString before = describe(grid.Columns().all());
    grid.SaveSettings(path("good.json"));
    QFile good(path("good.json"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    // Damaged inputs: the first half of a good file, plain text, and a directory whose name ends
    // in ".json".
    writeFile(path("truncated.json"), whole.left(whole.size() / 2));
    writeFile(path("text.json"), "CODE;NAME");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.json"));
    const struct {
        const char* file;
        const char* error;
    } cases[] = {{"truncated.json", "El archivo de columnas \"%1\" no es válido: no es JSON"},
                 {"text.json", "El archivo de columnas \"%1\" no es válido: no es JSON"},
                 {"folder.json", "No se puede leer el archivo de columnas \"%1\": "}};
    for (const auto& c : cases) {
        try {
            grid.LoadSettings(path(c.file));
            ADD_FAILURE() << c.file << " accepted";
        } catch (const NifError& error) {
            // %1 becomes the full path of the file, and only a prefix is compared, since the rest
            // of the text is not checked here.
            EXPECT_TRUE(error.text().startsWith(QString(c.error).arg(path(c.file))))
                << error.text().toStdString();
        }
        // After each failed load the columns must match what they were before the attempts.
        EXPECT_EQ(describe(grid.Columns().all()), before) << c.file;
    }
}

TEST_F(GridPreferencesTest, ConfigFileLoadsWhenSetAndIsWrittenWhenTheGridGoes)
{
    setCustomColumns();
    grid.SaveSettings(path("config.json"));
    {
        TClientDataSetGrid second;
        second.setDataSource(&source);
        // Setting ConfigFile loads it at once, so the second grid shows the same columns as the
        // first.
        second.setConfigFile(path("config.json"));
        EXPECT_EQ(describe(second.Columns().all()), describe(grid.Columns().all()));
        second.addColumn("EMAIL", 90);
        second.SaveSettings(); // an empty name writes ConfigFile
        GridColumn web;
        web.fieldName = "WEB";
        // Column 2 (EMAIL) is replaced after the explicit save, so WEB can reach the file only
        // through the write done when the grid is destroyed at the end of the block.
        second.Columns().replace(2, web);
    }
    TClientDataSetGrid third;
    third.setConfigFile(path("config.json"));
    // Three columns: NAME and CODE from the first save, plus WEB in the slot EMAIL had.
    ASSERT_EQ(third.Columns().count(), 3);
    EXPECT_EQ(third.Columns().at(2).fieldName, "WEB");

    TClientDataSetGrid fresh;
    fresh.setConfigFile(path("none.json")); // not there: nothing loaded, nothing raised
    EXPECT_TRUE(fresh.Columns().isEmpty());
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(GridPreferencesTest, AConfigFileThatCannotBeLoadedIsLeftAsItWasWhenTheGridGoes)
{
    setCustomColumns();
    grid.SaveSettings(path("good.json"));
    const QByteArray good = readFile(path("good.json"));
    QByteArray typo = good;
    // The first ':' becomes ';', which breaks the JSON text.
    typo[typo.indexOf(':')] = ';';
    const struct {
        const char* name;
        QByteArray contents;
    } damaged[] = {
        {"truncated", good.left(good.size() - 3)},
        {"typo", typo},
        {"notALayout", R"({"columns": []})"},
        {"laterVersion",
         R"({"format": "Moravel NIF column layout", "version": 99, "columns": []})"},
    };
    for (const auto& file : damaged) {
        const QString config = path(file.name);
        writeFile(config, file.contents);
        {
            TClientDataSetGrid closing;
            closing.setDataSource(&source);
            EXPECT_THROW(closing.setConfigFile(config), NifError) << file.name;
            closing.addColumn("EMAIL", 90); // the user goes on working with the grid
            // LoadSettings() with no name retries ConfigFile and fails again, so the grid still
            // counts the file as unloaded when it is destroyed.
            EXPECT_THROW(closing.LoadSettings(), NifError) << file.name;
        }
        // The damaged bytes survive the grid's destruction untouched.
        EXPECT_EQ(readFile(config), file.contents) << file.name;
    }
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(GridPreferencesTest, AConfigFileMadeWholeAgainIsWrittenWhenTheGridGoes)
{
    setCustomColumns();
    grid.SaveSettings(path("good.json"));
    const QString config = path("config.json");
    // Two ways of making the damaged ConfigFile whole: saving over it, or rewriting it with good
    // contents and loading it. After either one, the write at destruction happens again.
    const std::pair<const char*, std::function<void(TClientDataSetGrid&)>> mendings[] = {
        {"saved", [](TClientDataSetGrid& closing) { closing.SaveSettings(); }},
        {"mended by hand and loaded",
         [&](TClientDataSetGrid& closing) {
             writeFile(config, readFile(path("good.json")));
             closing.LoadSettings();
         }},
    };
    for (const auto& [name, mending] : mendings) {
        writeFile(config, "{\"format\": ");
        {
            TClientDataSetGrid closing;
            closing.setDataSource(&source);
            EXPECT_THROW(closing.setConfigFile(config), NifError) << name;
            mending(closing);
            closing.addColumn("EMAIL", 90);
        }
        // EMAIL was added after the mending, so finding it last proves the file was written when
        // the grid went away.
        EXPECT_EQ(columnsIn(config).last(), "EMAIL") << name;
    }

    // Another config file set after the damaged one is saved; the damaged one stays as it is.
    writeFile(config, "{\"format\": ");
    {
        TClientDataSetGrid closing;
        closing.setDataSource(&source);
        EXPECT_THROW(closing.setConfigFile(config), NifError);
        // other.json does not exist, so nothing is loaded and the grid holds only the EMAIL column
        // added next; that is all the destruction write puts into other.json.
        closing.setConfigFile(path("other.json"));
        closing.addColumn("EMAIL", 90);
    }
    EXPECT_EQ(readFile(config), "{\"format\": ");
    EXPECT_EQ(columnsIn(path("other.json")), QStringList{"EMAIL"});
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(GridPreferencesTest, SavingWithoutAnyNameWritesNothing)
{
    // No file name and no ConfigFile: nothing is written and no box is shown.
    grid.SaveSettings();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(effects.boxes.empty());
}

struct ArrowCase {
    const char* name;
    const char* text;
    // Expected arrows for CODE, NAME and WEB, as arrows() shows them: the sign gives the direction
    // and the digit the field's place in the sort, 0 meaning no arrow.
    const char* arrows;
};

class GridSavedSortArrows : public GridTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(GridSavedSortArrows, ShowTheSavedSortWithoutSortingTheRecords)
{
    const ArrowCase& c = GetParam();
    for (const char* field : {"CODE", "NAME", "WEB"})
        grid.addColumn(field);
    grid.SetArrow(grid.ColOffset() + 2, 7); // cleared by every text
    grid.CargarArrow(QString::fromUtf8(c.text));
    EXPECT_EQ(arrows(), c.arrows);
    // Neither the record order nor the index name changes; only the arrows are set.
    EXPECT_EQ(shownCodes(), "ES DE FR AT");
    EXPECT_TRUE(records.indexName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GridSavedSortArrows,
    ::testing::Values(
        ArrowCase{"AscendingThenDescending", "_Fields:CODE;NAME|DescFields:NAME|", "+1 -2 0"},
        ArrowCase{"DescendingIndex", "Name:SortGrid|_Fields:CODE;NAME|DescFields:NAME|ixDescending",
                  "-1 -2 0"},
        ArrowCase{"SubstringOfADescendingName", "_Fields:WEB;NAME|DescFields:WEBSITE|", "0 +2 -1"},
        ArrowCase{"NoFields", "DescFields:NAME|ixDescending", "0 0 0"},
        ArrowCase{"FieldNotShown", "_Fields:TOTAL;CODE", "+2 0 0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GridPreferencesTest, ASavedSortNamingAnUnknownFieldRaises)
{
    // PAIS is no field of the fixture's records, unlike TOTAL in the cases above, so loading this
    // text raises.
    EXPECT_THROW(grid.CargarArrow("_Fields:CODE;PAIS|"), NifError);
}

TEST_F(GridPreferencesTest, ColumnListsForAColumnChooser)
{
    records.findField("NAME")->setDisplayLabel("Nombre");
    records.findField("EMAIL")->setVisible(false);
    grid.addColumn("NAME");
    grid.addColumn("CODE");
    // The stale entry is gone afterwards, so GetActiveColumns refills the vector instead of
    // appending to it.
    std::vector<TClientDataSetGrid::ActiveColumn> active{{"stale", 9}};
    grid.GetActiveColumns(active);
    ASSERT_EQ(active.size(), 2u);
    // A field's display label is used when it has one; otherwise the field name is shown.
    EXPECT_EQ(active[0].displayName, "Nombre");
    EXPECT_EQ(active[1].displayName, "CODE");
    EXPECT_EQ(active[1].column, 1);

    std::vector<TClientDataSetGrid::AvailableField> fields;
    grid.GetAvailableColumns(fields, true);
    QStringList names;
    for (const auto& line : fields)
        names << line.displayName;
    // The list follows field order and leaves out EMAIL, which was made invisible; CODE and NAME
    // are listed even though they are already columns.
    EXPECT_EQ(names, QStringList({"CODE", "Nombre", "WEB", "ACTIVO", "NOTES", "TOTAL"}));
    EXPECT_EQ(fields[1].field, records.findField("NAME"));
    grid.GetAvailableColumns(fields, false);
    // With false every field is listed, EMAIL included: seven in all.
    EXPECT_EQ(fields.size(), 7u);

    TClientDataSetGrid unattached;
    unattached.GetAvailableColumns(fields, false);
    // A grid with no data source empties the vector it is given.
    EXPECT_TRUE(fields.empty());
}

} // namespace
