/*
 * Compiles a filter text into a tree bound to a record set's fields, then tests records against
 * it. The constructor parses the text with the user's decimal separator. Binder then walks the
 * tree once: it resolves field names to positions and types, turns a text compared with a number
 * or date field into a number, and compiles constant LIKE patterns. matches builds an Evaluator
 * for each record. The Evaluator reads operand values from the RecordStore and changes nothing in
 * the tree except the Upper nodes' scratch text.
 */
#include "data/filter_expression.h"

#include "data/field_value.h"
#include "data/filter_node.h"
#include "data/record_store.h"
#include "data/upper_case.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"

namespace {
// Dates count as numbers here, so they compare by the float fieldValueAsFloat gives them, not by
// their text.
bool isNumberField(const FilterNode& node)
{
    return node.kind == FilterNodeKind::Field &&
           (isIntegerType(node.fieldType) || isFloatType(node.fieldType) ||
            node.fieldType == FieldDataType::Date);
}

bool isNumeric(const FilterNode& node)
{
    return node.kind == FilterNodeKind::Number || isNumberField(node);
}

// The text a constant operand always has, if it is one.
std::optional<QString> constantText(const FilterNode& node)
{
    if (node.kind == FilterNodeKind::Text)
        return node.text;
    // An upper() of a constant is folded with QString::toUpper, so its LIKE pattern can still be
    // compiled once at binding.
    if (node.kind == FilterNodeKind::Upper)
        if (auto inner = constantText(*node.children.front()))
            return inner->toUpper();
    return std::nullopt;
}

class Binder {
public:
    Binder(const FilterExpression::FieldLookup& lookup, const FilterExpression::FieldTypeOf& typeOf,
           Qt::CaseSensitivity sensitivity)
        : lookup_(lookup), typeOf_(typeOf), sensitivity_(sensitivity)
    {
    }

    void bind(FilterNode& node)
    {
        // Children are bound first so that a Compare sees its operands' field types; the first
        // unknown field throws, and the constructor passes that on.
        for (auto& child : node.children)
            bind(*child);
        switch (node.kind) {
        case FilterNodeKind::Field:
            node.field = lookup_(node.text);
            if (node.field < 0)
                throw NifError(QStringLiteral("Field '%1' not found").arg(node.text));
            node.fieldType = typeOf_(node.field);
            break;
        case FilterNodeKind::Compare:
            matchKinds(node, *node.children[0], *node.children[1]);
            break;
        case FilterNodeKind::Like:
            // A constant pattern is compiled once here; any other pattern is built for each record
            // in Evaluator::like.
            if (auto pattern = constantText(*node.children[1]))
                node.pattern.emplace(*pattern, sensitivity_);
            break;
        default:
            break;
        }
    }

private:
    // A text compared with a number field is read as a value of that field; a number never
    // compares with a text.
    static void matchKinds(const FilterNode& comparison, FilterNode& left, FilterNode& right)
    {
        if (isNumeric(left) == isNumeric(right))
            return;
        FilterNode& field = isNumberField(left) ? left : right;
        FilterNode& other = &field == &left ? right : left;
        // Exactly one side is numeric here. It must be a number or date field and the other a
        // quoted text, so a number literal against a text field fails, and so does upper('5')
        // against a number field.
        if (!isNumberField(field) || other.kind != FilterNodeKind::Text)
            throw NifError(
                QStringLiteral("Filter expression error at position %1: a text and a number "
                               "cannot be compared")
                    .arg(comparison.position));
        // For example, '12' against an integer field becomes the Number node 12, so evaluation
        // compares floats and never parses the text again. The error names the comparison
        // operator's position.
        const QVariant value = parseFieldText(other.text, field.fieldType, field.text);
        other.kind = FilterNodeKind::Number;
        other.number = fieldValueAsFloat(value, field.text);
    }

    const FilterExpression::FieldLookup& lookup_;
    const FilterExpression::FieldTypeOf& typeOf_;
    Qt::CaseSensitivity sensitivity_;
};

class Evaluator {
public:
    Evaluator(RecordStore& store, qint64 record, Qt::CaseSensitivity sensitivity, bool partialKey)
        : store_(store), record_(record), sensitivity_(sensitivity), partialKey_(partialKey)
    {
    }

    bool test(const FilterNode& node)
    {
        switch (node.kind) {
        case FilterNodeKind::Or:
            return test(*node.children[0]) || test(*node.children[1]);
        case FilterNodeKind::And:
            return test(*node.children[0]) && test(*node.children[1]);
        case FilterNodeKind::Not:
            return !test(*node.children[0]);
        case FilterNodeKind::Like:
            return like(node);
        default:
            return compare(node);
        }
    }

private:
    bool like(const FilterNode& node)
    {
        // These scratch strings live in this frame because the views textOf returns may point into
        // them.
        QString textScratch;
        const QStringView text = textOf(*node.children[0], textScratch);
        if (node.pattern)
            return node.pattern->matches(text);
        QString patternScratch;
        return LikePattern(textOf(*node.children[1], patternScratch), sensitivity_).matches(text);
    }

    bool compare(const FilterNode& node)
    {
        const FilterNode& left = *node.children[0];
        const FilterNode& right = *node.children[1];
        // Binding leaves both sides numeric or both textual, so the left side decides for both. A
        // null side makes every operator false, <> included; otherwise 3 against 5 gives the order
        // 0 - 1 = -1, which Less holds.
        if (isNumeric(left)) {
            const auto a = numberOf(left);
            const auto b = numberOf(right);
            return a && b && holds(node.op, (*a > *b) - (*a < *b));
        }
        QString leftScratch, rightScratch;
        const QStringView a = textOf(left, leftScratch);
        QStringView b = textOf(right, rightScratch);
        // With partial keys, 'Mad*' = 'Madrid' compares only 'Mad' and holds, and <> gives the
        // reverse; <, >, <= and >= still compare the full text, star included.
        const bool partial = partialKey_ && right.kind == FilterNodeKind::Text && b.endsWith(u'*');
        if (partial && (node.op == CompareOperator::Equal || node.op == CompareOperator::NotEqual))
            return a.startsWith(b.chopped(1), sensitivity_) == (node.op == CompareOperator::Equal);
        return holds(node.op, a.compare(b, sensitivity_));
    }

    static bool holds(CompareOperator op, int order)
    {
        switch (op) {
        case CompareOperator::Equal:
            return order == 0;
        case CompareOperator::NotEqual:
            return order != 0;
        case CompareOperator::Less:
            return order < 0;
        case CompareOperator::Greater:
            return order > 0;
        case CompareOperator::LessOrEqual:
            return order <= 0;
        case CompareOperator::GreaterOrEqual:
            break;
        }
        return order >= 0;
    }

    std::optional<double> numberOf(const FilterNode& node)
    {
        if (node.kind == FilterNodeKind::Number)
            return node.number;
        if (store_.isNull(record_, node.field))
            return std::nullopt;
        if (node.fieldType == FieldDataType::Date)
            return fieldValueAsFloat(store_.value(record_, node.field), node.text);
        return store_.number(record_, node.field);
    }

    // The operand as text; `scratch` holds it when it is not stored anywhere.
    QStringView textOf(const FilterNode& node, QString& scratch)
    {
        // A text field's view comes straight from the store; number literals and other fields are
        // formatted into scratch. An Upper node writes into its own scratch, so its view stays
        // valid only until that node is evaluated again.
        switch (node.kind) {
        case FilterNodeKind::Text:
            return node.text;
        case FilterNodeKind::Number:
            return scratch = formatFloat(node.number);
        case FilterNodeKind::Field:
            if (isTextType(node.fieldType))
                return store_.text(record_, node.field);
            return scratch = fieldDisplayText(store_.value(record_, node.field), node.fieldType);
        default: { // Upper
            QString innerScratch;
            upperCaseInto(textOf(*node.children.front(), innerScratch), node.scratch);
            return node.scratch;
        }
        }
    }

    RecordStore& store_;
    qint64 record_;
    Qt::CaseSensitivity sensitivity_;
    bool partialKey_;
};
} // namespace

FilterExpression::FilterExpression(const QString& text, const FieldLookup& lookup,
                                   const FieldTypeOf& typeOf, bool caseInsensitive, bool partialKey)
    : root_(parseFilter(text, formatSettings().decimalSeparator)),
      sensitivity_(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive),
      partialKey_(partialKey)
{
    // A blank text leaves root_ null and skips binding; parse and bind errors leave the
    // constructor as a NifError.
    if (root_)
        Binder(lookup, typeOf, sensitivity_).bind(*root_);
}

FilterExpression::~FilterExpression() = default;

bool FilterExpression::matches(RecordStore& store, qint64 record) const
{
    return !root_ || Evaluator(store, record, sensitivity_, partialKey_).test(*root_);
}
