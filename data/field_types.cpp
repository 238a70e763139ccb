/*
 * Answers questions about a FieldDataType with plain switches. It tells which family a type
 * belongs to (text, integer, float or large). From the family it gives the default alignment, and
 * for each type a default display width in characters. Nothing is stored; each answer depends only
 * on the arguments.
 */
#include "data/field_types.h"

bool isTextType(FieldDataType type)
{
    switch (type) {
    case FieldDataType::String:
    case FieldDataType::WideString:
    case FieldDataType::Memo:
    case FieldDataType::WideMemo:
    case FieldDataType::FmtMemo:
        return true;
    default:
        return false;
    }
}

bool isIntegerType(FieldDataType type)
{
    return type == FieldDataType::SmallInt || type == FieldDataType::Integer ||
           type == FieldDataType::Word || type == FieldDataType::LargeInt;
}

bool isFloatType(FieldDataType type)
{
    return type == FieldDataType::Float || type == FieldDataType::Currency ||
           type == FieldDataType::BCD || type == FieldDataType::FMTBcd;
}

// Memo, wide memo and formatted memo count as both text and large, so callers that leave out large
// types also leave out those text fields.
bool isLargeType(FieldDataType type)
{
    switch (type) {
    case FieldDataType::Blob:
    case FieldDataType::Memo:
    case FieldDataType::WideMemo:
    case FieldDataType::Graphic:
    case FieldDataType::FmtMemo:
    case FieldDataType::ParadoxOle:
    case FieldDataType::DBaseOle:
    case FieldDataType::TypedBinary:
    case FieldDataType::DataSet:
        return true;
    default:
        return false;
    }
}

FieldAlignment defaultAlignment(FieldDataType type)
{
    // Numbers align right; everything else, dates and booleans included, aligns left.
    return isIntegerType(type) || isFloatType(type) ? FieldAlignment::Right : FieldAlignment::Left;
}

int defaultDisplayWidth(FieldDataType type, int size)
{
    switch (type) {
    case FieldDataType::String:
    case FieldDataType::WideString:
        // A text field shows its declared size, so a 50-character name is 50 wide. Date-time is 18
        // wide, and any type not listed is 10.
        return size;
    case FieldDataType::SmallInt:
    case FieldDataType::Word:
        return 6;
    case FieldDataType::Integer:
        return 11;
    case FieldDataType::LargeInt:
        return 15;
    case FieldDataType::Boolean:
        return 5;
    case FieldDataType::Date:
    case FieldDataType::Time:
        return 10;
    case FieldDataType::DateTime:
        return 18;
    default:
        return 10;
    }
}
