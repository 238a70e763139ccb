#pragma once
// A field's alignment as the grid's cells and titles draw it, and back.
#include "data/field_types.h"

#include <Qt>

Qt::Alignment qtAlignment(FieldAlignment alignment);
// The horizontal part of a Qt alignment; anything but right and centre reads as left.
FieldAlignment fieldAlignment(Qt::Alignment alignment);
