#pragma once
// Field definitions for the small record sets of the grid tests.
#include "data/field_types.h"

inline FieldDef fieldDef(const QString& name, FieldDataType type, int size = 0,
                         bool required = false)
{
    FieldDef def;
    def.name = name;
    def.dataType = type;
    def.size = size;
    def.required = required;
    return def;
}
