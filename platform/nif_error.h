#pragma once
// The one error type of the program: an action that cannot go on raises it with the exact text the
// user is to read, and the handler guard shows that text in the application's error box.
#include <QString>
#include <stdexcept>

class NifError : public std::runtime_error {
public:
    explicit NifError(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

// The text of an error as the error box shows it: a "." is appended when the last character's code
// is above that of "." (so texts already ending in ".", "!" or a blank are left as they are).
QString errorBoxText(const QString& text);
