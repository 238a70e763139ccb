#pragma once
// Between a grid and the column setup list: the list a grid's columns and fields make, and the
// columns a confirmed list gives the grid. Widths are measured in a font whose "0" is
// `digitWidth` pixels wide.
#include "grid/grid_setup_item.h"

#include <vector>

class TClientDataSetGrid;

struct GridSetupEntry {
    TGridSetupItem item;
    bool checked = false;
};

// The grid's columns in order, checked, then every field of its record set that no column shows,
// in field order, unchecked.
std::vector<GridSetupEntry> setupListOfGrid(const TClientDataSetGrid& grid, int digitWidth);
// Replaces the grid's columns, at once, by one column per item in order.
void applySetupList(TClientDataSetGrid& grid, const std::vector<const TGridSetupItem*>& items,
                    int digitWidth);
