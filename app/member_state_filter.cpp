/*
 * Builds filter-language text for the member-state table from the code and name edits, quoting
 * each value with its inner single quotes doubled.
 */
#include "app/member_state_filter.h"

QString QuotedFilterValue(const QString& value)
{
    QString doubled = value;
    doubled.replace('\'', QStringLiteral("''"));
    return '\'' + doubled + '\'';
}

QString MemberStateFilter(const QString& code, const QString& name)
{
    QString filter;
    if (!code.isEmpty()) {
        const QString prefix = QuotedFilterValue(code + '%');
        filter = QStringLiteral("ID_PAIS_UE LIKE ") + prefix +
                 QStringLiteral(" OR ID_PAIS_CODE2 LIKE ") + prefix;
    }
    if (!name.isEmpty()) {
        const QString nameTest =
            QStringLiteral("upper(NOMBRE_PAIS_ES) like ") + QuotedFilterValue('%' + name + '%');
        // With both parts given, the code test is put in brackets so that its OR is applied before
        // the AND: code ES with name SPA gives (… LIKE 'ES%' OR … LIKE 'ES%') and upper(…) like
        // '%SPA%'.
        filter = filter.isEmpty() ? nameTest : '(' + filter + QStringLiteral(") and ") + nameTest;
    }
    return filter;
}
