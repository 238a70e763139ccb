#include "formhelpers/CKeysOnForm.h"

#include "data/record_set.h"
#include "formhelpers/key_navigation.h"
#include "formhelpers/tab_order.h"
#include "grid/CDSGrid.h"
#include "platform/nif_error.h"
#include "platform/ui/handler_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

namespace {

QWidget* requireForm(QObject* owner)
{
    auto* window = qobject_cast<QWidget*>(owner);
    if (!window || !window->isWindow())
        throw NifError(QStringLiteral("El Owner debe ser un Form"));
    return window;
}

// The control whose class decides what Enter does: a cell editor open in an item view stands for
// the view itself.
QWidget* keyControl(QWidget* focused)
{
    for (QWidget* parent = focused->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(parent))
            return view->viewport()->isAncestorOf(focused) ? view : focused;
    }
    return focused;
}

bool gridIsOpen(const QTableView& view)
{
    if (auto* grid = qobject_cast<const TClientDataSetGrid*>(&view)) {
        const RecordSet* records = grid->recordSet();
        return records && records->active();
    }
    return view.model() != nullptr;
}

// Moves the grid's current cell as Enter walks it; moving the current cell also commits an open
// cell editor. False when the current cell stays where it is.
bool walkGrid(QTableView& view, bool backwards)
{
    const QModelIndex current = view.currentIndex();
    if (!gridIsOpen(view) || !current.isValid())
        return false;
    const QAbstractItemModel& model = *view.model();
    const GridCell from{current.row(), current.column()};
    const GridCell target = nextGridCell(from, model.rowCount(), model.columnCount(), backwards);
    if (target == from)
        return false;
    view.setCurrentIndex(model.index(target.row, target.column));
    return true;
}

int functionKeyIndex(int number)
{
    if (number < 1 || number > TKeysOnForm::kFunctionKeys)
        throw std::out_of_range("function keys run from F1 to F10");
    return number - 1;
}

} // namespace

TKeysOnForm::TKeysOnForm(QObject* owner)
    : QObject(requireForm(owner)), form_(static_cast<QWidget*>(parent()))
{
    qApp->installEventFilter(this);
}

void TKeysOnForm::setCloseOnEscape(bool on)
{
    closeOnEscape_ = on;
    if (on)
        escapeButton_ = nullptr;
}

void TKeysOnForm::setEscapeButton(QPushButton* button)
{
    escapeButton_ = button;
    if (button)
        closeOnEscape_ = false;
}

QWidget* TKeysOnForm::FButton(int number) const
{
    return fButtons_[functionKeyIndex(number)];
}

void TKeysOnForm::setFButton(int number, QWidget* control)
{
    const int index = functionKeyIndex(number);
    fButtons_[index] = control;
    if (control)
        onF_[index] = nullptr;
}

const TKeysOnForm::KeyHandler& TKeysOnForm::OnF(int number) const
{
    return onF_[functionKeyIndex(number)];
}

void TKeysOnForm::setOnF(int number, KeyHandler handler)
{
    const int index = functionKeyIndex(number);
    onF_[index] = std::move(handler);
    if (onF_[index])
        fButtons_[index] = nullptr;
}

// A key event travels from the focused control up to the window while nobody accepts it; the
// helper acts on its first stop only, the focused control (the window itself when none has the
// focus).
bool TKeysOnForm::isKeyOfForm(QObject* receiver) const
{
    QWidget* focused = form_->focusWidget();
    return receiver == (focused ? focused : form_);
}

bool TKeysOnForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !isKeyOfForm(watched))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    bool swallowed = false;
    runGuarded([&] {
        if (event->type() == QEvent::KeyPress && isEnterCharacter(key.key(), key.modifiers()))
            swallowed = enterPressed(key.modifiers().testFlag(Qt::ShiftModifier));
        else if (event->type() == QEvent::KeyPress)
            swallowed = movesOnRelease(key);
        else if (!key.isAutoRepeat())
            keyReleased(key);
    });
    return swallowed;
}

// Alt with an arrow moves the focus when the key is released; the press is kept from the control,
// which would act on the arrow as well (a tab bar would turn the page).
bool TKeysOnForm::movesOnRelease(const QKeyEvent& key) const
{
    switch (releasedKeyAction(key.key(), key.modifiers()).action) {
    case ReleasedKeyAction::PriorControl:
        return priorControlOnAltLeft_;
    case ReleasedKeyAction::NextControl:
        return nextControlOnAltRight_;
    default:
        return false;
    }
}

bool TKeysOnForm::enterPressed(bool backwards)
{
    QWidget* focused = form_->focusWidget();
    if (!focused)
        return false;
    QWidget* control = keyControl(focused);
    const QString className = QString::fromLatin1(control->metaObject()->className());
    if (enterAsTab_ && !keepsEnterForItself(className)) {
        moveToNextField(form_, backwards);
        return true;
    }
    if (enterAsTabInDBGrid_ && isDataGridClass(className) &&
        control->objectName() != QLatin1String("dbgInformes")) {
        // The grid also sees Enter, unless it went to a cell editor whose value the walk has
        // already committed: the editor would commit again after it had closed.
        return walkGrid(*qobject_cast<QTableView*>(control), backwards) && control != focused;
    }
    return false;
}

void TKeysOnForm::keyReleased(const QKeyEvent& key)
{
    const ReleasedKey released = releasedKeyAction(key.key(), key.modifiers());
    switch (released.action) {
    case ReleasedKeyAction::Escape:
        escapeReleased();
        break;
    case ReleasedKeyAction::FunctionKey:
        functionKeyReleased(released.functionNumber, key.key(), key.modifiers());
        break;
    case ReleasedKeyAction::PriorControl:
        if (priorControlOnAltLeft_)
            moveToNextField(form_, true);
        break;
    case ReleasedKeyAction::NextControl:
        if (nextControlOnAltRight_)
            moveToNextField(form_, false);
        break;
    case ReleasedKeyAction::None:
        break;
    }
}

void TKeysOnForm::escapeReleased()
{
    if (closeOnEscape_)
        form_->close();
    if (escapeButton_)
        escapeButton_->click();
}

void TKeysOnForm::functionKeyReleased(int number, int key, Qt::KeyboardModifiers modifiers)
{
    const int index = functionKeyIndex(number);
    if (onF_[index])
        onF_[index](form_, key, modifiers);
    if (auto* button = qobject_cast<QPushButton*>(fButtons_[index].data()))
        button->click();
}
