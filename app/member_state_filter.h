#pragma once
// The filter of the member-state table built from the two filter edits: the code matches the start
// of either code, the name matches anywhere in the upper-cased Spanish name. Empty when both edits
// are empty, which means "no filter".
#include <QString>

QString MemberStateFilter(const QString& code, const QString& name);

// A filter-language string literal: single quotes around, inner single quotes doubled.
QString QuotedFilterValue(const QString& value);
