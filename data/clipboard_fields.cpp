#include "data/clipboard_fields.h"

#include "data/clipboard_text.h"
#include "data/field_types.h"
#include "data/record_set.h"
#include "platform/nif_error.h"

namespace {
bool isCopyable(const RecordField& field)
{
    return field.kind() == FieldKind::Data && !field.readOnly() && !field.inKey() &&
           field.tag() == 0 && isClipboardType(field.dataType());
}

void assignPastedDate(RecordField& field, const QString& value, const FormatSettings& settings)
{
    const QString normal = NormalizeDateText(value, settings);
    try {
        field.setAsString(normal);
    } catch (const NifError&) {
        // A date the short date format cannot read may still be an ISO-like year-month-day;
        // anything else leaves the field as the new record has it.
        if (const auto date = yearMonthDayDate(normal))
            field.setAsDate(*date);
    }
}

// Whether the field's type gets a pasted amount cleaned: the small and plain integers, float,
// currency and the wide fixed-point decimal.
bool takesPastedAmount(FieldDataType type)
{
    switch (type) {
    case FieldDataType::SmallInt:
    case FieldDataType::Integer:
    case FieldDataType::Float:
    case FieldDataType::Currency:
    case FieldDataType::FMTBcd:
        return true;
    default:
        return false;
    }
}
} // namespace

bool isClipboardType(FieldDataType type)
{
    // The large kinds stay off the clipboard, all but the wide memo.
    return type == FieldDataType::WideMemo || !isLargeType(type);
}

std::vector<RecordField*> tableClipboardFields(const RecordSet& records)
{
    std::vector<RecordField*> fields;
    for (int i = 0; i < records.fieldCount(); ++i)
        if (isClipboardType(records.field(i).dataType()))
            fields.push_back(&records.field(i));
    return fields;
}

std::vector<RecordField*> copyableClipboardFields(const RecordSet& records)
{
    std::vector<RecordField*> fields;
    for (int i = 0; i < records.fieldCount(); ++i)
        if (isCopyable(records.field(i)))
            fields.push_back(&records.field(i));
    return fields;
}

void assignPastedValue(RecordField& field, const QString& value, bool memoBreaks,
                       const FormatSettings& settings)
{
    if (value.isEmpty())
        return;
    const FieldDataType type = field.dataType();
    if (takesPastedAmount(type)) {
        field.setAsString(cleanAmountText(value).remove(settings.thousandSeparator));
    } else if (type == FieldDataType::Date) {
        assignPastedDate(field, value, settings);
    } else if (memoBreaks && type == FieldDataType::Memo) {
        field.setAsString(QString(value).replace(QLatin1String("<br>"), QLatin1String("\r\n"),
                                                 Qt::CaseInsensitive));
    } else {
        field.setAsString(value);
    }
}
