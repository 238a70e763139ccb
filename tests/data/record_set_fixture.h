#pragma once
// Small record sets for the record-set tests, and helpers that read what a record set presents.
#include "data/data_source.h"
#include "data/record_set.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"
#include "support/qstring_printing.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(", ").toStdString() << '}';
}

// The text of the error the action raises, or the empty text when it raises none.
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NifError& error) {
        return error.text();
    }
    return {};
}

// The values of one field in every presented row, in order.
inline QStringList presentedColumn(const RecordSet& set, const QString& fieldName)
{
    QStringList values;
    const int field = set.fieldByName(fieldName).index();
    for (int row = 0; row < set.recordCount(); ++row)
        values << set.displayText(row, field);
    return values;
}

inline FieldDef textField(const QString& name, int size, bool required = false)
{
    FieldDef def;
    def.name = name;
    def.dataType = FieldDataType::String;
    def.size = size;
    def.required = required;
    return def;
}

inline FieldDef typedField(const QString& name, FieldDataType type)
{
    FieldDef def;
    def.name = name;
    def.dataType = type;
    return def;
}

// Some EU member states in stored order (Greece, EL/GR, after France), with a population in
// millions (unknown for Portugal) and a VAT rate.
class StatesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        set.setFieldDefs({textField("ID_PAIS_UE", 2, true), textField("ID_PAIS_CODE2", 2),
                          textField("NOMBRE_PAIS_ES", 50),
                          typedField("HABITANTES", FieldDataType::Integer),
                          typedField("TIPO", FieldDataType::Float)});
        const QList<QVariantList> rows = {
            {"AT", "AT", "Austria", 9, 20.0},           {"BE", "BE", "Bélgica", 11, 21.0},
            {"DE", "DE", "Alemania", 83, 19.0},         {"EE", "EE", "Estonia", 1, 22.0},
            {"ES", "ES", "España", 48, 21.0},           {"FR", "FR", "Francia", 68, 20.0},
            {"EL", "GR", "Grecia", 10, 24.0},           {"IT", "IT", "Italia", 59, 22.0},
            {"PT", "PT", "Portugal", QVariant(), 23.5},
        };
        for (const QVariantList& row : rows)
            set.appendRow(row);
        source.setDataSet(&set);
        set.open();
    }

    RecordSet set;
    DataSource source;
};
