/*
 * Colours a verdict's caption green, red or maroon by its kind, then shows it; a None verdict only
 * clears the text.
 */
#include "app/verdict_label.h"

#include "app/widget_style.h"

#include <QLabel>

void showVerdict(QLabel* label, const Verdict& verdict)
{
    switch (verdict.kind) {
    case VerdictKind::None:
        // The label keeps its colour; only the caption goes.
        label->clear();
        return;
    case VerdictKind::Correct:
        setTextColor(label, colors::kGreen);
        break;
    case VerdictKind::Incorrect:
        setTextColor(label, colors::kRed);
        break;
    case VerdictKind::Incomplete:
        setTextColor(label, colors::kMaroon);
        break;
    }
    label->setText(verdict.caption);
}
