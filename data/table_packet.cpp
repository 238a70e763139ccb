/*
 * Looks up packet properties by name and reads the few that a record set uses. Each getter answers
 * nothing, or false, when its property is absent or holds another kind of value than it expects.
 */
#include "data/table_packet.h"

// A linear scan that returns the first property of that name, so a later duplicate is never seen.
// The pointer points into the list and stays valid only while the list is unchanged.
const PacketProperty* findPacketProperty(const QList<PacketProperty>& properties, QStringView name)
{
    for (const PacketProperty& property : properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

bool PacketField::isFixedLength() const
{
    const PacketProperty* subType = findPacketProperty(properties, PacketPropertyName::SubType);
    if (!subType)
        return false;
    const auto* text = std::get_if<QString>(&subType->value);
    return text && *text == FixedCharSubType;
}

std::optional<int> PacketField::width() const
{
    const PacketProperty* width = findPacketProperty(properties, PacketPropertyName::Width);
    if (!width)
        return std::nullopt;
    const auto* value = std::get_if<qint64>(&width->value);
    if (!value)
        return std::nullopt;
    // The cast would truncate a width above the largest int; widthProblem rejects such widths
    // wherever the reader and writer handle a field.
    return static_cast<int>(*value);
}

QList<int> TablePacket::defaultOrder() const
{
    QList<int> fieldNumbers;
    const PacketProperty* order = findPacketProperty(properties, PacketPropertyName::DefaultOrder);
    if (!order)
        return fieldNumbers;
    // A DEFAULT_ORDER holding an integer or text instead of an array gives an empty list, the same
    // as an absent one.
    if (const auto* numbers = std::get_if<QList<qint64>>(&order->value))
        for (qint64 number : *numbers)
            fieldNumbers.append(static_cast<int>(number));
    return fieldNumbers;
}
