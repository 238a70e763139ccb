#pragma once
// Reads a stored table data packet. A packet that is truncated, damaged or uses a layout other
// than the program's raises NifError saying what is wrong and at which byte offset.
#include "data/table_packet.h"

#include <QByteArray>

TablePacket readTablePacket(const QByteArray& bytes);
