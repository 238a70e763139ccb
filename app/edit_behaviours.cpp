/*
 * Installs behaviours on line edits as helper objects that the edit owns as their parent. One is a
 * validator that rewrites every change into capitals; the other is an event filter that swallows
 * key presses whose single typed character is in a discard set. makeCheckInput puts naming, font,
 * colour, the upper-case validator and a fixed width together.
 */
#include "app/edit_behaviours.h"

#include "app/named_widget.h"
#include "app/widget_style.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {
// A validator sees every insertion, typed or pasted, before the edit shows it: the one place to
// turn letters into capitals without fighting the cursor.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        // Returning Acceptable every time means no input is ever refused: the validator only
        // rewrites it.
        return Acceptable;
    }
};

class TypedCharacterFilter final : public QObject {
public:
    TypedCharacterFilter(QObject* parent, QString discarded)
        : QObject(parent), discarded_(std::move(discarded))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Only one-character key texts are tested, so keys with no text pass through;
            // returning true consumes the press before the edit sees it.
            if (typed.size() == 1 && discarded_.contains(typed.front()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString discarded_;
};
} // namespace

void makeUpperCase(QLineEdit* edit)
{
    edit->setValidator(new UpperCaseValidator(edit));
}

QLineEdit* makeCheckInput(const char* name, int width)
{
    auto* edit = makeNamed<QLineEdit>(name);
    edit->setFont(tahoma(13));
    setTextColor(edit, colors::kGreen);
    makeUpperCase(edit);
    edit->setFixedWidth(width);
    return edit;
}

void discardTypedCharacters(QLineEdit* edit, const QString& discarded)
{
    edit->installEventFilter(new TypedCharacterFilter(edit, discarded));
}
