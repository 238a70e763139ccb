#pragma once
// Shows a local check's verdict in its label: caption and text colour.
#include "validation/verdict.h"

class QLabel;

void showVerdict(QLabel* label, const Verdict& verdict);
