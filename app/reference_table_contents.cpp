/*
 * Describes the two reference tables that ship with the program. Each table's name, packet
 * resource and field titles sit in a function-local static, and the packet descriptions hold the
 * fields, packet properties and rows in field order, built from small helpers for each property
 * kind. At run time readStoredPacket opens a table's resource and hands its bytes to the packet
 * reader.
 */
#include "app/reference_table_contents.h"

#include "data/table_packet_reader.h"
#include "platform/nif_error.h"

#include <QFile>

namespace {
// Every member-state field is stored with this attribute as well; nothing reads it.
constexpr quint16 kMemberStateFieldMark = 0x0010;
// The provider-flags property is stored with its type's high bit set, which changes nothing in
// how its value is laid out.
constexpr quint16 kProviderFlagsType = 0x8000 | PacketType::SignedInteger;
// Both packets carry the packet attributes 3.
constexpr quint32 kReferencePacketAttributes = 3;

PacketProperty fixedCharSubType()
{
    // Marks a string field as fixed-length, as codeField uses it for every code column.
    return {PacketPropertyName::SubType.toString(), 2, PacketType::VaryingText,
            FixedCharSubType.toString()};
}

PacketProperty width(qint64 characters)
{
    // The field's length in characters, stored as an unsigned integer.
    return {PacketPropertyName::Width.toString(), 2, PacketType::UnsignedInteger, characters};
}

PacketProperty providerFlags()
{
    // Always holds the value 0 and is stored with the type whose high bit is set.
    return {QStringLiteral("PROVFLAGS"), 4, kProviderFlagsType, qint64(0)};
}

PacketProperty oneNumberList(const QString& name, qint64 number)
{
    // An array with exactly one unsigned number, such as MD_SEMANTICS 3 or the default-order list
    // 1.
    return {name, 4, PacketType::ArrayFlag | PacketType::UnsignedInteger, QList<qint64>{number}};
}

PacketProperty localeId(quint16 size)
{
    // The locale id is always 0, and its size differs between the packets: 2 for the member states
    // and 4 for the legal-entity letters.
    return {QStringLiteral("LCID"), size, PacketType::SignedInteger, qint64(0)};
}

PacketField stringField(const QString& name, quint16 attributes,
                        const QList<PacketProperty>& properties)
{
    return {name, PacketFieldType::String, 1, attributes, properties};
}

// A fixed-length code: a string field with the FixedChar subtype.
PacketField codeField(const QString& name, quint16 attributes, qint64 characters)
{
    return stringField(name, attributes, {fixedCharSubType(), width(characters)});
}
} // namespace

const ReferenceTable& memberStateTable()
{
    // Built on first use and kept for the whole run. openReferenceTable matches titles to fields
    // by position, so this list follows the packet's field order: the third title goes with
    // AYUDA_CIF and the fourth with NOMBRE_PAIS_ES.
    static const ReferenceTable table{QStringLiteral("cdsDatos"),
                                      QStringLiteral(":/cdsDatos.packet"),
                                      {QStringLiteral("Cód. UE"), QStringLiteral("Cód. Pais"),
                                       QStringLiteral("Ayuda en CIF comunitario"),
                                       QStringLiteral("Nombre de País (ES)")}};
    return table;
}

const ReferenceTable& legalEntityLetterTable()
{
    static const ReferenceTable table{
        QStringLiteral("cdsLetraNIFPerJur"),
        QStringLiteral(":/cdsLetraNIFPerJur.packet"),
        {QStringLiteral("Letra"), QStringLiteral("Tipo de Entidad Jurídica")}};
    return table;
}

TablePacket memberStatePacketContents()
{
    using namespace PacketFieldAttribute;
    TablePacket packet;
    packet.attributes = kReferencePacketAttributes;
    // Both two-letter codes are required. The help text may be empty, and the country name is
    // read-only and the only field with provider flags.
    packet.fields = {
        codeField(QStringLiteral("ID_PAIS_UE"), Required | kMemberStateFieldMark, 2),
        codeField(QStringLiteral("ID_PAIS_CODE2"), Required | kMemberStateFieldMark, 2),
        stringField(QStringLiteral("AYUDA_CIF"), kMemberStateFieldMark, {width(50)}),
        stringField(QStringLiteral("NOMBRE_PAIS_ES"), ReadOnly | kMemberStateFieldMark,
                    {width(50), providerFlags()}),
    };
    packet.properties = {oneNumberList(QStringLiteral("MD_SEMANTICS"), 3), localeId(2)};
    // Stored by the ISO code, so Greece (EL, GR) stands between Great Britain and Hungary.
    packet.rows = {
        {"AT", "AT", "9 caracteres alfanuméricos", "Austria"},
        {"BE", "BE", "10 caracteres numéricos", "Bélgica"},
        {"BG", "BG", "9 ó 10 caracteres numéricos", "Bulgaria"},
        {"CY", "CY", "9 caracteres alfanuméricos", "Chipre"},
        {"CZ", "CZ", "8, 9 ó 10 caracteres numéricos", "República Checa"},
        {"DE", "DE", "9 caracteres numéricos", "Alemania"},
        {"DK", "DK", "8 caracteres numéricos", "Dinamarca"},
        {"EE", "EE", "9 caracteres numéricos", "Estonia"},
        {"ES", "ES", "9 caracteres alfanuméricos", "España"},
        {"FI", "FI", "8 caracteres numéricos", "Finlandia"},
        {"FR", "FR", "11 caracteres alfanuméricos", "Francia"},
        {"GB", "GB", "5, 9 ó 12 caracteres alfanuméricos", "Gran Bretaña"},
        {"EL", "GR", "9 caracteres numéricos", "Grecia"},
        {"HU", "HU", "8 caracteres numéricos", "Hungría"},
        {"IE", "IE", "8 caracteres alfanuméricos", "Irlanda"},
        {"IT", "IT", "11 caracteres numéricos", "Italia"},
        {"LT", "LT", "9 ó 12 caracteres numéricos", "Lituania"},
        {"LU", "LU", "8 caracteres numéricos", "Luxenburgo"},
        {"LV", "LV", "11 caracteres numéricos", "Letonia"},
        {"MT", "MT", "8 caracteres numéricos", "Malta"},
        {"NL", "NL", "12 caracteres alfanuméricos", "Holanda"},
        {"PL", "PL", "10 caracteres numéricos", "Polonia"},
        {"PT", "PT", "9 caracteres numéricos", "Portugal"},
        {"RO", "RO", "2, 3, 4,5 ,6 ,7 , 8, 9 ó 10 caracteres numéricos", "Rumanía"},
        {"SE", "SE", "12 caracteres numéricos", "Suecia"},
        {"SI", "SI", "8 caracteres numéricos", "Eslovenia"},
        {"SK", "SK", "10 caracteres numéricos", "República Eslovaca"},
    };
    return packet;
}

TablePacket legalEntityLetterPacketContents()
{
    using namespace PacketFieldAttribute;
    TablePacket packet;
    packet.attributes = kReferencePacketAttributes;
    // The single-letter code and its description are both required; the description may be up to
    // 100 characters.
    packet.fields = {
        codeField(QStringLiteral("ID_LETRA_ENT_JUR"), Required, 1),
        stringField(QStringLiteral("TIPO_ENTIDAD_JURIDICA"), Required, {width(100)}),
    };
    packet.properties = {oneNumberList(PacketPropertyName::DefaultOrder.toString(), 1),
                         localeId(4)};
    // There are rows only for A to H, J, N, P to S and U to W; no other letter has a row.
    packet.rows = {
        {"A", "Sociedades Anónimas"},
        {"B", "Sociedades limitadas"},
        {"C", "Sociedades Colectivas"},
        {"D", "Sociedades Comanditarias"},
        {"E", "Comunidades de bienes y herencias yacentes"},
        {"F", "Sociedades Cooperativas"},
        {"G", "Asociaciones"},
        {"H", "Comunidades de propietarios"},
        {"J", "Sociedades Civiles con o sin personalidad jurídica"},
        {"N", "Entidades extranjeras"},
        {"P", "Corporaciones locales"},
        {"Q", "Organismos públicos"},
        {"R", "Congregaciones e instituciones religiosas"},
        {"S", "Órganos de la Administración del Estado y Comunidades Autónomas"},
        {"U", "Uniones temporales de Empresas"},
        {"V", "Otros tipos no definidos"},
        {"W", "Establecimientos permanentes de entidades no residentes"},
    };
    return packet;
}

TablePacket readStoredPacket(const ReferenceTable& table)
{
    // The whole resource is read in one go; parsing and judging its bytes is left to
    // readTablePacket.
    QFile file(table.packetResource);
    if (!file.open(QIODevice::ReadOnly))
        throw NifError(QStringLiteral("Cannot open the packet of table %1 (%2). %3")
                           .arg(table.name, table.packetResource, file.errorString()));
    return readTablePacket(file.readAll());
}
