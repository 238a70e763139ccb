#pragma once
// Sets a closed record set up from a table data packet: one string field per packet field (size,
// required, read-only and fixed-length from its descriptor), the rows in stored order and the
// packet's default order.
#include "data/table_packet.h"

class RecordSet;

void loadPacket(RecordSet& recordSet, const TablePacket& packet);
