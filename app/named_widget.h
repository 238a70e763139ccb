#pragma once
// Every control of the window carries its name as objectName, so that it can be found by it.
#include <QLabel>
#include <QObject>
#include <utility>

template <class Widget, class... Args> Widget* makeNamed(const char* name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A named label; with a buddy, its "&" letter moves the focus there.
inline QLabel* makeNamedLabel(const char* name, const QString& caption, QWidget* buddy = nullptr)
{
    auto* label = makeNamed<QLabel>(name, caption);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}
