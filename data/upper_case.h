#pragma once
// Upper-casing for the filter language's upper(): the full Unicode mapping of QString::toUpper
// (accented letters included, "ß" becoming "SS"), written into a buffer the caller reuses, so
// that upper-casing a whole column for a filter allocates nothing for ordinary text.
#include <QString>
#include <QStringView>

void upperCaseInto(QStringView text, QString& out);
