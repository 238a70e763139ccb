#pragma once
// Opens a reference table from the packet stored in the program: fields, titles and rows,
// read-only.
#include "app/reference_table_contents.h"

class RecordSet;

void openReferenceTable(RecordSet& recordSet, const ReferenceTable& table);
