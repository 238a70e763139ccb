#pragma once
// The tree of a parsed filter expression (filter_expression.h): what filter_parser builds and
// FilterExpression binds to fields and evaluates.
#include "data/field_types.h"
#include "data/like_pattern.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

enum class FilterNodeKind { Or, And, Not, Compare, Like, Field, Upper, Text, Number };
enum class CompareOperator { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

struct FilterNode {
    FilterNodeKind kind;
    int position = 0; // character position in the text, from 1
    int depth = 1;    // levels of the tree from this node down
    std::vector<std::unique_ptr<FilterNode>> children;
    CompareOperator op = CompareOperator::Equal; // Compare
    QString text;                                // Text; Field: the name as written
    double number = 0;                           // Number
    int field = -1;                              // Field, once bound
    FieldDataType fieldType = FieldDataType::WideString;
    std::optional<LikePattern> pattern; // Like with a constant pattern, once bound
    mutable QString scratch;            // Upper: the last upper-cased text, reused per record

    bool isCondition() const
    {
        return kind == FilterNodeKind::Or || kind == FilterNodeKind::And ||
               kind == FilterNodeKind::Not || kind == FilterNodeKind::Compare ||
               kind == FilterNodeKind::Like;
    }
};

// Parses a filter text into its tree; null for a text of blanks only. Fails with a NifError
// giving the position and the reason.
std::unique_ptr<FilterNode> parseFilter(const QString& text, QChar decimalSeparator);
