/*
 * Repaints, at each idle moment, the windows whose keyboard cues changed. Each TFormObj filters
 * its window's events and only flags a keyboard-cue event. idlePass runs whenever the event loop
 * is about to block: it matches the list to the live windows and calls DoRepaint, which acts on
 * the flag and clears it.
 */
#include "formhelpers/AltRepaintFix.h"

#include "formhelpers/cue_repaint.h"
#include "formhelpers/glow_target.h"
#include "formhelpers/keyboard_cues.h"
#include "platform/ui/handler_guard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace {

// The program's windows that can show captions: dialogs and main windows, not menus, pop-ups,
// hints or tool windows such as the focus glow.
QList<QWidget*> programForms()
{
    QList<QWidget*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (isForm(widget))
            forms << widget;
    return forms;
}

} // namespace

TFormObj::TFormObj(QWidget* form, bool repaintAll) : form_(form), repaintAll_(repaintAll)
{
    form->installEventFilter(this);
}

bool TFormObj::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == keyboardCueEvent())
        needRepaint_ = true;
    // Returning false lets every event, cue events included, go on to the window untouched.
    return false;
}

void TFormObj::DoRepaint()
{
    if (!needRepaint_ || !form_)
        return;
    needRepaint_ = false;
    for (QWidget* control : controlsToRepaint(form_, repaintAll_))
        control->repaint();
}

TAltRepaintFix::TAltRepaintFix(QObject* owner) : QObject(owner)
{
    // Under a style that always shows the underlines, cues_ stays null, so active() is false and
    // no idle connection is ever made.
    if (!underlinesWaitForAlt(*QApplication::style()))
        return;
    cues_ = new KeyboardCueSource(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { runGuarded([this] { idlePass(); }); });
}

TFormObj* TAltRepaintFix::entryOf(const QWidget* form) const
{
    const auto found = std::find_if(list_.begin(), list_.end(),
                                    [form](const auto& entry) { return entry->Form() == form; });
    return found == list_.end() ? nullptr : found->get();
}

void TAltRepaintFix::idlePass()
{
    if (!active())
        return;
    for (const auto& entry : list_)
        entry->setUsed(false);
    for (QWidget* form : programForms()) {
        if (TFormObj* entry = entryOf(form))
            entry->setUsed(true);
        else
            list_.push_back(std::make_unique<TFormObj>(form, repaintAll_));
    }
    // Walked backwards so that erase can hand back the next entry. Entries not seen in this pass,
    // whose windows are gone, are dropped; the rest repaint if flagged. Entries added in this pass
    // start unflagged, so they repaint nothing yet.
    for (auto entry = list_.rbegin(); entry != list_.rend();) {
        if ((*entry)->Used()) {
            (*entry)->DoRepaint();
            ++entry;
        } else {
            entry = std::make_reverse_iterator(list_.erase(std::next(entry).base()));
        }
    }
}
