#pragma once
// Which controls of a window are repainted when its keyboard cues change.
#include <QList>

class QWidget;

// `all`: the window, whose repaint takes in every control on it (Qt paints a control's children
// with it, so listing them as well would paint each several times). Otherwise only the button-like
// controls (push buttons, check boxes, radio buttons) that show no picture: a button with a picture
// is left alone with whatever it holds, and the controls on a page that is not shown are left out.
QList<QWidget*> controlsToRepaint(QWidget* window, bool all);
