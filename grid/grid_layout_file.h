#pragma once
// The grid's column layout as a JSON document: a format name, a version and one object per column
// with the settings it has (an unset setting is left out, so it keeps following its default).
// Colours are "#rrggbb" ("#aarrggbb" when not opaque), fonts in QFont's own text form, alignments
// "left", "right" or "center".
#include "grid/grid_columns.h"

#include <QByteArray>
#include <vector>

inline constexpr int kColumnLayoutVersion = 1;

QByteArray columnLayoutToJson(const std::vector<GridColumn>& columns);

// The columns of a layout document. A text that is not JSON, not a layout, of a later version or
// with a setting of the wrong kind raises NifError saying where and why.
std::vector<GridColumn> columnLayoutFromJson(const QByteArray& json);
