#pragma once
#include <QWidget>

class TfNIFMain : public QWidget {
    Q_OBJECT
public:
    explicit TfNIFMain(QWidget* parent = nullptr);
};
