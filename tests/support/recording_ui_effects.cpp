#include "support/recording_ui_effects.h"

std::optional<QString> RecordingUiEffects::askText(const QString& caption, const QString& prompt,
                                                   const QString&, bool masked)
{
    boxes.push_back({"input", caption, prompt, masked});
    if (textAnswers.isEmpty())
        return std::nullopt;
    const QString answer = textAnswers.takeFirst();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}
