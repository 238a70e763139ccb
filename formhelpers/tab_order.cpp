#include "formhelpers/tab_order.h"

#include <QWidget>

namespace {

// Tab itself ends in the window's focusNextPrevChild, which honours setTabOrder, skips hidden and
// disabled controls and wraps round; it is protected, so it is reached through a derived class.
class TabOrder : public QWidget {
public:
    static bool move(QWidget* window, bool next)
    {
        return (window->*(&TabOrder::focusNextPrevChild))(next);
    }
};

} // namespace

bool moveToNextField(QWidget* window, bool backwards)
{
    return TabOrder::move(window, !backwards);
}
