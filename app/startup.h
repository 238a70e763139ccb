#pragma once
// What runs before the main window exists: the start-up registrations, the application title and
// the fonts the window is drawn with. Called once per process, before any TfNIFMain is made.
class QApplication;

void StartUp(QApplication& app);
