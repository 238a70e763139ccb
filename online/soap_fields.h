#pragma once
// How the fields of a SOAP message type travel: an optional field with its "specified" flag, the
// text form of each field type, and the table entry that ties a member to its name on the wire.
#include "online/xsd_date.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// An optional field: written only once set, and marked set when read from a reply.
template <typename T> class SoapOptional {
public:
    const T& value() const { return value_; }
    bool specified() const { return specified_; }
    void set(T value)
    {
        value_ = std::move(value);
        specified_ = true;
    }

private:
    T value_{};
    bool specified_ = false;
};

// The text of a value of T on the wire, and back. Reading throws NifError for text that is not a
// value of T.
template <typename T> struct SoapText;

template <> struct SoapText<QString> {
    static QString write(const QString& value) { return value; }
    static QString read(const QString& text) { return text; }
};

template <> struct SoapText<bool> {
    static QString write(bool value);
    static bool read(const QString& text);
};

// An absent or empty date is no date.
template <> struct SoapText<std::optional<XsdDate>> {
    static QString write(const std::optional<XsdDate>& value);
    static std::optional<XsdDate> read(const QString& text);
};

// One member of a message type, in the type's field order. read gets std::nullopt for an
// element marked nil.
template <typename Message> struct SoapField {
    QString member;
    std::function<std::optional<QString>(const Message&)> written; // std::nullopt: not written
    std::function<void(Message&, const std::optional<QString>&)> read;
};

// Always written, empty or not.
template <typename Message, typename T>
SoapField<Message> requiredField(const char* member, T Message::*field)
{
    return {QString::fromLatin1(member),
            [field](const Message& message) -> std::optional<QString> {
                return SoapText<T>::write(message.*field);
            },
            [field](Message& message, const std::optional<QString>& text) {
                message.*field = text ? SoapText<T>::read(*text) : T{};
            }};
}

// Written only when specified.
template <typename Message, typename T>
SoapField<Message> optionalField(const char* member, SoapOptional<T> Message::*field)
{
    return {QString::fromLatin1(member),
            [field](const Message& message) -> std::optional<QString> {
                const SoapOptional<T>& value = message.*field;
                if (!value.specified())
                    return std::nullopt;
                return SoapText<T>::write(value.value());
            },
            [field](Message& message, const std::optional<QString>& text) {
                (message.*field).set(text ? SoapText<T>::read(*text) : T{});
            }};
}
