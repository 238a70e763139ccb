#pragma once
// Fields the grid recognises and treats specially: link fields (EMAIL, WEB) and yes/no fields
// marked by their constraint.
#include <QString>
#include <optional>

// EMAIL and WEB, by exact name.
bool isLinkFieldName(const QString& fieldName);

// Whether the text a key types is "*", the key that opens a link field's value instead of being
// typed into it.
bool isLinkKey(const QString& typedText);

// A constraint that limits a field to 0/1 or S/N (optionally null), in the exact spacing the
// tables are written with; letter case does not matter.
bool isYesNoConstraint(const QString& customConstraint);

// Whether a yes/no field's text means yes.
bool isYesText(const QString& text);

// What opening a link field's value asks of the desktop, and what to say when it fails.
struct LinkRequest {
    QString target;
    QString failureMessage;
};
// nullopt for an empty value. A value with "@" becomes a mailto: target; any other becomes a web
// address, with http:// put in front unless it already names http:// or https://.
std::optional<LinkRequest> linkRequestForValue(const QString& value);
