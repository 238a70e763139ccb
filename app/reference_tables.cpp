/*
 * Loads a stored packet into a record set, titles its fields by position, then opens it read-only.
 */
#include "app/reference_tables.h"

#include "data/record_set.h"
#include "data/record_set_packet.h"

void openReferenceTable(RecordSet& recordSet, const ReferenceTable& table)
{
    loadPacket(recordSet, readStoredPacket(table));
    // Stops at whichever count is smaller.
    for (int i = 0; i < recordSet.fieldCount() && i < table.fieldTitles.size(); ++i)
        recordSet.field(i).setDisplayLabel(table.fieldTitles[i]);
    recordSet.setReadOnly(true);
    recordSet.open();
}
