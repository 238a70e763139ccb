/*
 * Each mutator here changes the column list and then emits changed once, except setWidthQuietly,
 * which writes one width and emits nothing.
 */
#include "grid/grid_columns.h"

int GridColumns::add(const GridColumn& column)
{
    columns_.push_back(column);
    emit changed();
    return count() - 1;
}

void GridColumns::replace(int index, const GridColumn& column)
{
    // at throws std::out_of_range for a bad index, so no signal is emitted then.
    columns_.at(index) = column;
    emit changed();
}

void GridColumns::setAll(std::vector<GridColumn> columns)
{
    columns_ = std::move(columns);
    emit changed();
}

void GridColumns::clear()
{
    columns_.clear();
    emit changed();
}

void GridColumns::setWidthQuietly(int index, int width)
{
    columns_.at(index).width = width;
}
