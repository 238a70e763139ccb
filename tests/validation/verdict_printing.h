/*
 * Prints a verdict as its kind's name and then its caption, so test failures show both readably.
 */
#pragma once
// Readable failure messages for verdicts and texts.
#include "support/qstring_printing.h"
#include "validation/verdict.h"

#include <ostream>

inline void PrintTo(const Verdict& verdict, std::ostream* out)
{
    static const char* const kinds[] = {"None", "Correct", "Incorrect", "Incomplete"};
    *out << kinds[static_cast<int>(verdict.kind)] << " ";
    PrintTo(verdict.caption, out);
}
