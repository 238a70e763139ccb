/*
 * Maps the captions of the preference items to request codes through one table, which also gives
 * the menu its captions in order. It also splits a saved sort text into its field list, its
 * descending list and its descending flag.
 */
#include "grid/grid_preferences.h"

#include "data/index_def.h"

#include <array>

namespace {
struct RequestCaption {
    const char16_t* caption;
    unsigned char request;
};

// The order here is the menu's order.
const std::array kRequestCaptions = {
    RequestCaption{u"Guardar en usuario", 1},
    RequestCaption{u"Guardar en GENERAL", 2},
    RequestCaption{u"Borrar en usuario", 255},
    RequestCaption{u"Borrar en GENERAL", 254},
};

// The list after the first occurrence of the tag, or the empty text without one.
QString listAfter(const QString& text, QLatin1String tag)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return {};
    qsizetype start = at + tag.size();
    // Example: for "_Fields:|A;B|DescFields:B" and the tag "_Fields:", the leading "|" is skipped
    // and "A;B" is returned; for "DescFields:" the list runs to the end, giving "B".
    while (start < text.size() && text[start] == u'|')
        ++start;
    const qsizetype end = text.indexOf(u'|', start);
    return text.mid(start, end < 0 ? -1 : end - start);
}
} // namespace

unsigned char preferenceRequest(const QString& caption, bool ticked)
{
    // Unticking yields 0 whatever the caption; an unknown caption yields 0 too.
    if (!ticked)
        return 0;
    for (const RequestCaption& known : kRequestCaptions) {
        if (caption == QStringView(known.caption))
            return known.request;
    }
    return 0;
}

QStringList preferenceCaptions()
{
    QStringList captions;
    for (const RequestCaption& known : kRequestCaptions)
        captions << QString::fromUtf16(known.caption);
    return captions;
}

SavedSort parseSavedSortText(const QString& text)
{
    SavedSort sort;
    sort.fields = splitFieldList(listAfter(text, QLatin1String("_Fields:")));
    sort.descending = listAfter(text, QLatin1String("DescFields:"));
    sort.allDescending = text.contains(QLatin1String("ixDescending"));
    return sort;
}
