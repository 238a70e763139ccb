/*
 * Adds the closing period to an error box text: "No key" becomes "No key.", and an empty text
 * stays empty.
 */
#include "platform/nif_error.h"

QString errorBoxText(const QString& text)
{
    if (!text.isEmpty() && text.back() > QChar('.'))
        return text + '.';
    return text;
}
