#include "support/recording_ui_effects.h"

#include <QApplication>
#include <QCursor>

void RecordingUiEffects::record(Box box)
{
    const QCursor* cursor = QApplication::overrideCursor();
    box.underWaitCursor = cursor && cursor->shape() == Qt::WaitCursor;
    boxes.push_back(std::move(box));
}

std::optional<QString> RecordingUiEffects::askText(const QString& caption, const QString& prompt,
                                                   const QString&, bool masked)
{
    record({"input", caption, prompt, masked});
    if (textAnswers.isEmpty())
        return std::nullopt;
    const QString answer = textAnswers.takeFirst();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}
