#pragma once
// The check of a Spanish Social Security code: 11 digits (a company) or 12 digits (a worker), the
// last two being the control of the others; any character other than a digit is ignored.
#include "validation/verdict.h"

#include <QStringView>

// None for an empty text; otherwise "Número correcto", "Número NO Válido", "Faltan dígitos" or
// "Sobran dígitos".
Verdict socialSecurityVerdict(QStringView text);
