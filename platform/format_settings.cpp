/*
 * Keeps one FormatSettings for the whole process in a function-local optional. formatSettings
 * fills it from the system locale on its first read, unless setFormatSettings has filled it
 * already. The returned reference points at that stored object, so a later setFormatSettings
 * changes what earlier holders of the reference see.
 */
#include "platform/format_settings.h"

#include <optional>

namespace {
std::optional<FormatSettings>& current()
{
    static std::optional<FormatSettings> settings;
    return settings;
}

QChar dateSeparatorOf(const QString& format)
{
    // The separator is the first character that is not a letter: "dd/MM/yyyy" gives '/' and
    // "d.M.yy" gives '.'. A format made only of letters gives '/'.
    for (QChar c : format)
        if (!c.isLetter())
            return c;
    return '/';
}
} // namespace

FormatSettings FormatSettings::fromLocale(const QLocale& locale)
{
    FormatSettings s;
    // Only the first character of the locale's decimal point is kept.
    s.decimalSeparator = locale.decimalPoint().at(0);
    // A locale with no group separator gets a blank.
    s.thousandSeparator =
        locale.groupSeparator().isEmpty() ? QChar(' ') : locale.groupSeparator().at(0);
    s.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    s.dateSeparator = dateSeparatorOf(s.shortDateFormat);
    return s;
}

const FormatSettings& formatSettings()
{
    if (!current())
        current() = FormatSettings::fromLocale(QLocale::system());
    return *current();
}

void setFormatSettings(const FormatSettings& settings)
{
    current() = settings;
}
