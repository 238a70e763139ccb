#include "data/upper_case.h"

void upperCaseInto(QStringView text, QString& out)
{
    out.resize(text.size());
    QChar* target = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            target[i] = QChar(c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c);
        } else if (c < 0x100 && c != 0xDF) {
            // Below U+0100 every letter but "ß" has a one-letter upper case.
            target[i] = QChar(char16_t(QChar::toUpper(char32_t(c))));
        } else {
            out = text.toString().toUpper(); // mappings that may change the length
            return;
        }
    }
}
