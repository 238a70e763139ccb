#pragma once
// The user's regional formats as the record set and the grid read and write values: decimal and
// thousands separators, date separator and the short date format (a QDate format string).
#include <QChar>
#include <QLocale>
#include <QString>

struct FormatSettings {
    QChar decimalSeparator = ',';
    QChar thousandSeparator = '.';
    QChar dateSeparator = '/';
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");

    static FormatSettings fromLocale(const QLocale& locale);
    static FormatSettings spanish() { return {}; }
};

// The settings in force: taken from the system locale on first use; tests replace them.
const FormatSettings& formatSettings();
void setFormatSettings(const FormatSettings& settings);
