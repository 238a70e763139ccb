#include "app/tab_row_button.h"

#include <QEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// The bar may be wider than its tabs; the button goes right of the last tab as drawn.
void placeRightOf(QWidget* button, const QTabBar* bar)
{
    if (bar->count() == 0)
        return;
    const int tabsEnd = bar->tabRect(bar->count() - 1).right() + 1;
    const QPoint end = bar->mapTo(button->parentWidget(), QPoint(tabsEnd, 0));
    button->move(end.x(), button->y());
}

// Follows the bar; owned by the button, so it goes when the button goes.
class TabRowFollower : public QObject {
public:
    TabRowFollower(QWidget* button, QTabBar* bar)
        : QObject(button), button_(button), bar_(bar), barAlive_(bar)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != barAlive_)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
            placeRightOf(button_, bar_);
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutRequest:
            // The bar measures its tabs anew only once it has handled the event itself.
            QTimer::singleShot(0, this, [this] {
                if (barAlive_)
                    placeRightOf(button_, bar_);
            });
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* button_;
    QTabBar* bar_;
    // Watched as a plain object: the bar still sends events while it is being destroyed, when
    // it is no longer a QTabBar.
    QPointer<QObject> barAlive_;
};

} // namespace

void keepRightOfTabs(QWidget* button, QTabWidget* tabs)
{
    new TabRowFollower(button, tabs->tabBar());
    placeRightOf(button, tabs->tabBar());
}
