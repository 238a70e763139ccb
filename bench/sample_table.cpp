/*
 * Builds the benchmark table once and hands it out. A seeded generator fills a function-local
 * static vector of rows, and every later call returns that same vector. The field definitions
 * describe the same six columns in the same order. loadedRecordSet copies the rows into a fresh
 * record set and opens it.
 */
#include "sample_table.h"

#include <QLocale>
#include <QStringList>
#include <random>

const std::vector<SampleRow>& sampleRows()
{
    // The lambda runs only on the first call. The fixed seed gives every run and every caller the
    // same rows in the same order.
    static const std::vector<SampleRow> rows = [] {
        const QStringList names = {"Bélgica",   "España",  "Alemania", "Francia", "Dinamarca",
                                   "Suecia",    "Austria", "Grecia",   "Irlanda", "Países Bajos",
                                   "Eslovenia", "Chipre",  "Malta",    "Polonia", "Lituania"};
        const QStringList cities = {"Ávila", "León",   "Málaga",  "Cádiz",  "Logroño",
                                    "Jaén",  "Getafe", "Córdoba", "Huesca", "Cuenca"};
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter(0, 25);
        std::uniform_int_distribution<int> pick(0, 1 << 20);
        std::vector<SampleRow> made;
        made.reserve(kRowCount);
        for (int i = 0; i < kRowCount; ++i) {
            // Each code is two random capitals from A to Z, so only 26 × 26 = 676 codes exist, and
            // most of them recur among 100,000 rows.
            const QString country =
                QString(QChar(u'A' + letter(random))) + QChar(u'A' + letter(random));
            // The code pads i to six digits with zeros, so i = 42 gives "K000042", seven
            // characters to match CODIGO's size. The count lies in 0..99,999 and the rate in
            // 0..1048.576, since pick draws from 0 to 1 << 20.
            made.push_back(
                {country, QStringLiteral("K%1").arg(i, 6, 10, QChar(u'0')),
                 names[pick(random) % names.size()] + u' ' + QString::number(pick(random) % 1000),
                 cities[pick(random) % cities.size()] + u' ' + country.toLower(),
                 pick(random) % 100'000, pick(random) / 1000.0});
        }
        return made;
    }();
    return rows;
}

std::vector<FieldDef> sampleFields()
{
    auto field = [](const char* name, FieldDataType type, int size) {
        FieldDef def;
        def.name = QString::fromLatin1(name);
        def.dataType = type;
        def.size = size;
        return def;
    };
    return {
        field("PAIS", FieldDataType::String, 2),      field("CODIGO", FieldDataType::String, 7),
        field("NOMBRE", FieldDataType::String, 50),   field("CIUDAD", FieldDataType::String, 50),
        field("CANTIDAD", FieldDataType::Integer, 0), field("TASA", FieldDataType::Float, 0)};
}

// A record set collates text by the default locale when its fields are defined; measure it as a
// Spanish user would have it rather than with the C locale's plain code order.
std::unique_ptr<RecordSet> loadedRecordSet()
{
    auto set = std::make_unique<RecordSet>();
    // A copy of the current default locale, set back right after setFieldDefs, so only the field
    // definitions see Spanish and the rest of the process keeps its own default.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    set->setFieldDefs(sampleFields());
    QLocale::setDefault(previous);
    // Reserving for all 100,000 rows up front lets the appends below add no reallocation to what
    // is measured.
    set->reserveRows(kRowCount);
    for (const SampleRow& row : sampleRows())
        set->appendRow({row.country, row.code, row.name, row.city, row.count, row.rate});
    set->open();
    return set;
}
