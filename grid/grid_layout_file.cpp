/*
 * Saves a grid's column list as a JSON document and reads it back, checking it along the way.
 * Writing puts a format name, a version and one object per column; fieldName and visible are
 * always written, and each optional setting only when it is set, so unset settings stay unset
 * after reading. Reading checks the format name, accepts versions from 1 to kColumnLayoutVersion,
 * and hands each column object to ColumnReader, which checks the type of each key. Each problem is
 * thrown as a NifError, whose message names the column number and key where they apply.
 */
#include "grid/grid_layout_file.h"

#include "grid/field_alignment.h"
#include "platform/nif_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

namespace {
const QString kFormatName = QStringLiteral("Moravel NIF column layout");
const QString kNotALayout = QStringLiteral("no es una disposición de columnas");

// The array is indexed by FieldAlignment's integer value. Writing indexes it, and reading uses a
// name's position as the value, so the two orders must agree.
const char* const kAlignmentNames[] = {"left", "right", "center"}; // by FieldAlignment

QString colorText(const QColor& color)
{
    // Opaque colours are written as #rrggbb and all others as #aarrggbb, so the alpha is saved
    // only when it matters.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QString alignmentText(Qt::Alignment alignment)
{
    // The alignment is saved as the name of the FieldAlignment that fieldAlignment yields for it.
    return QString::fromLatin1(kAlignmentNames[static_cast<int>(fieldAlignment(alignment))]);
}

// Writes the setting under the key when it is set.
template <class Value, class ToJson>
void putSetting(QJsonObject& object, const char* key, const std::optional<Value>& value,
                ToJson toJson)
{
    if (value)
        object.insert(QLatin1String(key), toJson(*value));
}

QJsonObject columnObject(const GridColumn& column)
{
    QJsonObject object{{"fieldName", column.fieldName}, {"visible", column.visible}};
    // Text, numbers and booleans convert to JSON directly; fonts are saved as QFont::toString
    // descriptions, which the reader parses back with fromString.
    const auto same = [](const auto& value) { return QJsonValue(value); };
    const auto font = [](const QFont& value) { return value.toString(); };
    putSetting(object, "titleCaption", column.titleCaption, same);
    putSetting(object, "width", column.width, same);
    putSetting(object, "alignment", column.alignment, alignmentText);
    putSetting(object, "color", column.color, colorText);
    putSetting(object, "font", column.font, font);
    putSetting(object, "textColor", column.textColor, colorText);
    putSetting(object, "titleAlignment", column.titleAlignment, alignmentText);
    putSetting(object, "titleColor", column.titleColor, colorText);
    putSetting(object, "titleFont", column.titleFont, font);
    putSetting(object, "titleTextColor", column.titleTextColor, colorText);
    return object;
}

// Reads one column's object, naming the column and the key in every complaint.
class ColumnReader {
public:
    ColumnReader(const QJsonObject& object, int number) : object_(object), number_(number) {}

    GridColumn read() const
    {
        GridColumn column;
        // A missing fieldName and an empty one both fail, because each column must name its field.
        column.fieldName = text("fieldName").value_or(QString());
        if (column.fieldName.isEmpty())
            fail("fieldName", QStringLiteral("falta el nombre del campo"));
        // A missing visible reads as true, the same as GridColumn's default.
        column.visible = boolean("visible").value_or(true);
        column.titleCaption = text("titleCaption");
        column.width = width("width");
        column.alignment = alignment("alignment");
        column.color = color("color");
        column.font = font("font");
        column.textColor = color("textColor");
        column.titleAlignment = alignment("titleAlignment");
        column.titleColor = color("titleColor");
        column.titleFont = font("titleFont");
        column.titleTextColor = color("titleTextColor");
        return column;
    }

private:
    [[noreturn]] void fail(const char* key, const QString& why) const
    {
        // The message names the column by its 1-based number and quotes the key.
        throw NifError(QStringLiteral("columna %1, \"%2\": %3").arg(number_).arg(key, why));
    }

    // The key's value when present; complains when it is of another kind.
    std::optional<QJsonValue> value(const char* key, QJsonValue::Type type,
                                    const char* kindName) const
    {
        const QJsonValue found = object_.value(QLatin1String(key));
        // An absent key leaves the setting unset. A present key of any other JSON type fails, and
        // that includes null.
        if (found.isUndefined())
            return std::nullopt;
        if (found.type() != type)
            fail(key, QStringLiteral("se esperaba %1").arg(QString::fromUtf8(kindName)));
        return found;
    }

    std::optional<QString> text(const char* key) const
    {
        const auto found = value(key, QJsonValue::String, "un texto");
        return found ? std::optional(found->toString()) : std::nullopt;
    }

    std::optional<bool> boolean(const char* key) const
    {
        const auto found = value(key, QJsonValue::Bool, "true o false");
        return found ? std::optional(found->toBool()) : std::nullopt;
    }

    std::optional<int> width(const char* key) const
    {
        const auto found = value(key, QJsonValue::Double, "un número");
        if (!found)
            return std::nullopt;
        const double number = found->toDouble();
        // JSON numbers arrive as doubles, so the width must be whole and between 0 and 100000: 120
        // passes, while 120.5 and -1 fail. The range test comes first, so the int cast only sees
        // values in range.
        if (number < 0 || number > 100000 || number != static_cast<int>(number))
            fail(key, QStringLiteral("se esperaba un ancho en píxeles"));
        return static_cast<int>(number);
    }

    std::optional<Qt::Alignment> alignment(const char* key) const
    {
        const auto name = text(key);
        if (!name)
            return std::nullopt;
        // A name's position is its FieldAlignment value; "right", at position 1, becomes
        // FieldAlignment 1.
        for (int position = 0; position < int(std::size(kAlignmentNames)); ++position) {
            if (*name == QLatin1String(kAlignmentNames[position]))
                return qtAlignment(static_cast<FieldAlignment>(position));
        }
        // The comparison is exact and case-sensitive, so "Left" fails.
        fail(key, QStringLiteral("se esperaba left, right o center"));
    }

    std::optional<QColor> color(const char* key) const
    {
        const auto name = text(key);
        if (!name)
            return std::nullopt;
        const QColor parsed(*name);
        // Only #-prefixed hex forms pass, so a colour name that QColor can also parse, such as
        // red, fails; this limits files to the forms colorText writes.
        if (!parsed.isValid() || !name->startsWith(u'#'))
            fail(key, QStringLiteral("color no válido"));
        return parsed;
    }

    std::optional<QFont> font(const char* key) const
    {
        const auto description = text(key);
        if (!description)
            return std::nullopt;
        QFont parsed;
        // A description that fromString cannot read fails the whole layout.
        if (!parsed.fromString(*description))
            fail(key, QStringLiteral("fuente no válida"));
        return parsed;
    }

    // This refers to the caller's object, so a reader must not outlive it; columnLayoutFromJson
    // creates and uses each reader within one expression.
    const QJsonObject& object_;
    int number_;
};

QJsonArray columnsArray(const QJsonObject& root)
{
    // A missing or different format name is reported as not being a layout at all.
    if (root.value(QLatin1String("format")).toString() != kFormatName)
        throw NifError(kNotALayout);
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() < 1)
        throw NifError(QStringLiteral("falta la versión"));
    // A file from a version newer than kColumnLayoutVersion is refused.
    if (version.toDouble() > kColumnLayoutVersion)
        throw NifError(QStringLiteral("versión %1 no admitida").arg(version.toDouble()));
    const QJsonValue columns = root.value(QLatin1String("columns"));
    if (!columns.isArray())
        throw NifError(QStringLiteral("falta la lista de columnas"));
    return columns.toArray();
}
} // namespace

QByteArray columnLayoutToJson(const std::vector<GridColumn>& columns)
{
    QJsonArray list;
    for (const GridColumn& column : columns)
        list.append(columnObject(column));
    const QJsonObject root{
        {"format", kFormatName}, {"version", kColumnLayoutVersion}, {"columns", list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::vector<GridColumn> columnLayoutFromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error reports the byte offset and Qt's description of the error.
    if (parseError.error != QJsonParseError::NoError)
        throw NifError(QStringLiteral("no es JSON válido (posición %1: %2)")
                           .arg(parseError.offset)
                           .arg(parseError.errorString()));
    if (!document.isObject())
        throw NifError(kNotALayout);
    std::vector<GridColumn> columns;
    int number = 0;
    // Columns are numbered from 1 for the messages. The first bad column stops the read by
    // throwing, so callers never receive a partial list.
    for (const QJsonValue& entry : columnsArray(document.object())) {
        ++number;
        if (!entry.isObject())
            throw NifError(QStringLiteral("columna %1: se esperaba un objeto").arg(number));
        columns.push_back(ColumnReader(entry.toObject(), number).read());
    }
    return columns;
}
