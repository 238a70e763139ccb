#pragma once
// An XML Schema date ("2024-01-15", "2024-01-15+01:00", "2024-01-15Z"): a calendar day with the
// zone offset it was given in, if any.
#include <QDate>
#include <QString>
#include <optional>

class XsdDate {
public:
    explicit XsdDate(QDate date, std::optional<int> offsetMinutes = std::nullopt);

    // Throws NifError when text is not an XML Schema date.
    static XsdDate fromXml(const QString& text);
    QString toXml() const;

    QDate date() const { return date_; }
    std::optional<int> offsetMinutes() const { return offsetMinutes_; }

    friend bool operator==(const XsdDate&, const XsdDate&) = default;

private:
    QDate date_;
    std::optional<int> offsetMinutes_;
};
