#pragma once
// Every control of the window carries its name as objectName, so that it can be found by it.
#include <QObject>
#include <utility>

template <class Widget, class... Args> Widget* makeNamed(const char* name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
