#pragma once
// The caption the window shows for a tax-identifier judgement.
#include "validation/nif_judgement.h"
#include "validation/verdict.h"

Verdict nifVerdict(const NifJudgement& judgement);

// The whole check of the identifier field: judgement and caption.
Verdict nifVerdict(QStringView country, QStringView nif);
