#pragma once
// A button on the row of a tab widget's tabs, kept just right of the last tab.
class QTabWidget;
class QWidget;

// Moves button, a sibling of tabs or a child of one of its ancestors, so that its left edge sits
// at the tab bar's right edge as the bar measures itself, now and whenever the bar is laid out
// anew (another style, font or tab text).
void keepRightOfTabs(QWidget* button, QTabWidget* tabs);
