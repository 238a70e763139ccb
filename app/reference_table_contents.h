#pragma once
// The two reference tables that ship inside the program. Their rows and fields are stored as table
// data packets in the program's resources and read from there at start; the packet descriptions
// below are what those packets hold, the source they were written from. The grids' titles are not
// part of a packet and live here only.
#include "data/table_packet.h"

#include <QStringList>

struct ReferenceTable {
    QString name;            // the record set's name
    QString packetResource;  // the resource holding its packet
    QStringList fieldTitles; // the title of each field, in field order
};

// The EU member states, cdsDatos.
const ReferenceTable& memberStateTable();
TablePacket memberStatePacketContents();

// The letters that open a legal entity's NIF, cdsLetraNIFPerJur.
const ReferenceTable& legalEntityLetterTable();
TablePacket legalEntityLetterPacketContents();

// Reads a table's packet from the program's resources; NifError when it is missing or damaged.
TablePacket readStoredPacket(const ReferenceTable& table);
