#include "app/nif_main.h"

TfNIFMain::TfNIFMain(QWidget* parent) : QWidget(parent) {}
