#pragma once
// Writes a table data packet in its stored binary form. A description that cannot be stored (a
// row with the wrong number of values, a value longer than its field, a text outside
// Windows-1252, a number too large for its size) raises NifError.
#include "data/table_packet.h"

#include <QByteArray>

QByteArray writeTablePacket(const TablePacket& packet);
