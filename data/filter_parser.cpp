/*
 * Turns a filter text into a FilterNode tree by recursive descent with one token of lookahead.
 * Lexer yields tokens with their position from 1, reading numbers with the caller's decimal
 * separator and quoted texts with doubled quotes. Parser keeps the current token in current_ and
 * has one method per grammar level, from OR down to operands. Each method consumes its own tokens
 * and leaves the next unread one in current_. Two limits bound recursion: adopt refuses a tree
 * deeper than kMaximumDepth, and Nesting counts NOT, parentheses and upper() while they are
 * parsed.
 */
#include "data/filter_node.h"
#include "platform/nif_error.h"

#include <QLocale>
#include <algorithm>

namespace {
enum class TokenKind { Text, Number, Name, Open, Close, Operator, End };

struct Token {
    TokenKind kind;
    int position; // from 1
    QString text; // the text's value, the name, or the operator
    double number = 0;
};

[[noreturn]] void failAt(int position, const QString& reason)
{
    throw NifError(
        QStringLiteral("Filter expression error at position %1: %2").arg(position).arg(reason));
}

class Lexer {
public:
    Lexer(const QString& text, QChar decimalSeparator) : text_(text), decimal_(decimalSeparator) {}

    Token next()
    {
        // Blanks are skipped first, so a token's position is that of its first character; at the
        // end, End is returned again and again at one past the last character.
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
        const int position = int(at_) + 1;
        if (at_ >= text_.size())
            return {TokenKind::End, position, {}};
        const QChar c = text_[at_];
        if (c == u'\'')
            return quoted(position);
        // A '-' starts a number only when a digit follows at once; any other '-' falls through to
        // the unexpected-character failure.
        if (c.isDigit() || (c == u'-' && at_ + 1 < text_.size() && text_[at_ + 1].isDigit()))
            return number(position);
        if (c.isLetter() || c == u'_')
            return name(position);
        ++at_;
        if (c == u'(')
            return {TokenKind::Open, position, QStringLiteral("(")};
        if (c == u')')
            return {TokenKind::Close, position, QStringLiteral(")")};
        if (c == u'=')
            return {TokenKind::Operator, position, QStringLiteral("=")};
        if (c == u'<' || c == u'>') {
            QString op(c);
            // '<' joins a following '=' or '>', but '>' joins only '='; so '<>' is one operator,
            // while '><' lexes as two operators and the parser then rejects the second.
            if (at_ < text_.size() && (text_[at_] == u'=' || (c == u'<' && text_[at_] == u'>')))
                op += text_[at_++];
            return {TokenKind::Operator, position, op};
        }
        failAt(position, QStringLiteral("unexpected character '%1'").arg(c));
    }

private:
    Token quoted(int position)
    {
        QString value;
        ++at_;
        while (at_ < text_.size()) {
            const QChar c = text_[at_++];
            if (c != u'\'') {
                value += c;
                continue;
            }
            // A doubled quote stands for one quote in the value, so 'it''s' reads as it's. A text
            // left open fails at its opening quote.
            if (at_ < text_.size() && text_[at_] == u'\'') {
                value += c;
                ++at_;
                continue;
            }
            return {TokenKind::Text, position, value};
        }
        failAt(position, QStringLiteral("text not closed by a quote"));
    }

    Token number(int position)
    {
        const qsizetype start = at_;
        if (text_[at_] == u'-')
            ++at_;
        skipDigits();
        // A fraction needs a digit right after the separator. So with '.' as separator, '1.' reads
        // as 1 and leaves the '.' to fail as an unexpected character.
        if (at_ + 1 < text_.size() && text_[at_] == decimal_ && text_[at_ + 1].isDigit()) {
            ++at_;
            skipDigits();
        }
        QString written = text_.mid(start, at_ - start);
        bool ok = false;
        // The separator is swapped for '.' and read in the C locale, so '1,50' under ',' gives 1.5
        // whatever the system locale.
        const double value = QLocale::c().toDouble(written.replace(decimal_, u'.'), &ok);
        if (!ok)
            failAt(position, QStringLiteral("invalid number"));
        return {TokenKind::Number, position, {}, value};
    }

    Token name(int position)
    {
        const qsizetype start = at_;
        // After a first letter or '_', digits may follow, so 'Field2' is one name.
        while (at_ < text_.size() && (text_[at_].isLetterOrNumber() || text_[at_] == u'_'))
            ++at_;
        return {TokenKind::Name, position, text_.mid(start, at_ - start)};
    }

    void skipDigits()
    {
        while (at_ < text_.size() && text_[at_].isDigit())
            ++at_;
    }

    // This is a reference, so the text must outlive the Lexer; parseFilter's argument does so for
    // the whole parse.
    const QString& text_;
    QChar decimal_;
    qsizetype at_ = 0;
};

bool isKeyword(const Token& token, QStringView keyword)
{
    return token.kind == TokenKind::Name && token.text.compare(keyword, Qt::CaseInsensitive) == 0;
}

std::optional<CompareOperator> compareOperator(const QString& op)
{
    if (op == u"=")
        return CompareOperator::Equal;
    if (op == u"<>")
        return CompareOperator::NotEqual;
    if (op == u"<")
        return CompareOperator::Less;
    if (op == u">")
        return CompareOperator::Greater;
    if (op == u"<=")
        return CompareOperator::LessOrEqual;
    if (op == u">=")
        return CompareOperator::GreaterOrEqual;
    return std::nullopt;
}

// Parsing and evaluating recurse once per level, so a text nested deeper than any filter a person
// writes is refused rather than allowed to exhaust the stack.
constexpr int kMaximumDepth = 200;

[[noreturn]] void failTooDeep(int position)
{
    failAt(position,
           QStringLiteral("expression nested more than %1 levels deep").arg(kMaximumDepth));
}

void adopt(FilterNode& parent, std::unique_ptr<FilterNode> child)
{
    // A leaf has depth 1, so a comparison of two leaves has depth 2 and 'a=1 OR b=2' has depth 3.
    // Chains nest to the left, so each further OR or AND in a chain adds a level.
    parent.depth = std::max(parent.depth, child->depth + 1);
    if (parent.depth > kMaximumDepth)
        failTooDeep(parent.position);
    parent.children.push_back(std::move(child));
}

std::unique_ptr<FilterNode> makeNode(FilterNodeKind kind, int position)
{
    auto node = std::make_unique<FilterNode>();
    node->kind = kind;
    node->position = position;
    return node;
}

QString describe(const Token& token)
{
    switch (token.kind) {
    case TokenKind::End:
        return QStringLiteral("end of text");
    case TokenKind::Text:
        return QStringLiteral("text");
    case TokenKind::Number:
        return QStringLiteral("number");
    default:
        return QStringLiteral("'%1'").arg(token.text);
    }
}

class Parser {
public:
    Parser(const QString& text, QChar decimalSeparator) : lexer_(text, decimalSeparator)
    {
        // Primes current_ with the first token, since every parse method expects current_ to hold
        // the next unread token.
        advance();
    }

    std::unique_ptr<FilterNode> parseCondition()
    {
        auto root = parseOr();
        // Anything left after a full OR chain is refused here, such as the second '=' of 'a = 1 =
        // 2'.
        if (current_.kind != TokenKind::End)
            failAt(current_.position, QStringLiteral("unexpected %1").arg(describe(current_)));
        // A lone value, such as a field or a text, is not a condition and fails here.
        requireCondition(*root);
        return root;
    }

private:
    // One level of NOT, parentheses or upper() while it is being parsed.
    class Nesting {
    public:
        // Tree depth alone cannot guard this recursion. Parentheses add no node, and NOT and
        // upper() recurse before adopt sees their child's depth. So the parser's own levels are
        // counted here and released by the destructor on return or throw.
        explicit Nesting(Parser& parser) : parser_(parser)
        {
            if (++parser_.nesting_ > kMaximumDepth)
                failTooDeep(parser_.current_.position);
        }
        ~Nesting() { --parser_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    void advance() { current_ = lexer_.next(); }

    // Where the text of a node begins: its leftmost operand, or its own keyword.
    static int startOf(const FilterNode& node)
    {
        const bool infix = node.kind == FilterNodeKind::Or || node.kind == FilterNodeKind::And ||
                           node.kind == FilterNodeKind::Compare ||
                           node.kind == FilterNodeKind::Like;
        // Infix nodes carry their operator's position, so errors point at the leftmost operand
        // instead. In '(a = 1) = 2' the left side is reported at 2, where 'a' starts, not at 4.
        return infix ? startOf(*node.children.front()) : node.position;
    }

    static void requireCondition(const FilterNode& node)
    {
        if (!node.isCondition())
            failAt(startOf(node), QStringLiteral("a comparison was expected"));
    }

    static void requireValue(const FilterNode& node)
    {
        if (node.isCondition())
            failAt(startOf(node), QStringLiteral("a value was expected, not a condition"));
    }

    // OR and AND: a left-to-right chain of operands of the next level.
    template <typename Next>
    std::unique_ptr<FilterNode> parseChain(QStringView keyword, FilterNodeKind kind, Next next)
    {
        // Next is a pointer to the next level's member function. The chain nests to the left: 'a=1
        // OR b=2 OR c=3' gives Or(Or(a=1, b=2), c=3). Both sides are checked as conditions only
        // after the right side has parsed.
        auto left = (this->*next)();
        while (isKeyword(current_, keyword)) {
            auto node = makeNode(kind, current_.position);
            advance();
            auto right = (this->*next)();
            requireCondition(*left);
            requireCondition(*right);
            adopt(*node, std::move(left));
            adopt(*node, std::move(right));
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<FilterNode> parseOr()
    {
        return parseChain(u"or", FilterNodeKind::Or, &Parser::parseAnd);
    }

    std::unique_ptr<FilterNode> parseAnd()
    {
        return parseChain(u"and", FilterNodeKind::And, &Parser::parseNot);
    }

    std::unique_ptr<FilterNode> parseNot()
    {
        if (!isKeyword(current_, u"not"))
            return parseComparison();
        auto node = makeNode(FilterNodeKind::Not, current_.position);
        const Nesting nesting(*this);
        advance();
        // Recursing into parseNot lets NOT NOT x nest; the operand must itself be a condition.
        auto operand = parseNot();
        requireCondition(*operand);
        adopt(*node, std::move(operand));
        return node;
    }

    std::unique_ptr<FilterNode> parseComparison()
    {
        auto left = parseOperand();
        std::unique_ptr<FilterNode> node;
        if (isKeyword(current_, u"like")) {
            node = makeNode(FilterNodeKind::Like, current_.position);
        } else if (current_.kind == TokenKind::Operator) {
            node = makeNode(FilterNodeKind::Compare, current_.position);
            // The lexer emits only the six operators that compareOperator maps, so the optional
            // always holds a value here.
            node->op = *compareOperator(current_.text);
        } else {
            // At most one comparison operator is taken; without one, the operand goes back to the
            // caller, which decides whether a value may stand there.
            return left;
        }
        advance();
        auto right = parseOperand();
        requireValue(*left);
        requireValue(*right);
        adopt(*node, std::move(left));
        adopt(*node, std::move(right));
        return node;
    }

    std::unique_ptr<FilterNode> parseOperand()
    {
        // This is a copy, because parseName advances past the name before it reads the token's
        // text and position.
        const Token token = current_;
        switch (token.kind) {
        case TokenKind::Text: {
            advance();
            auto node = makeNode(FilterNodeKind::Text, token.position);
            node->text = token.text;
            return node;
        }
        case TokenKind::Number: {
            advance();
            auto node = makeNode(FilterNodeKind::Number, token.position);
            node->number = token.number;
            return node;
        }
        case TokenKind::Open: {
            const Nesting nesting(*this);
            advance();
            // Parentheses add no node: the inner tree is returned as the operand itself. A
            // condition found here is refused by requireValue only if it is then compared.
            auto inner = parseOr();
            expectClose();
            return inner;
        }
        case TokenKind::Name:
            return parseName(token);
        default:
            failAt(token.position,
                   QStringLiteral("a value was expected, not %1").arg(describe(token)));
        }
    }

    std::unique_ptr<FilterNode> parseName(const Token& token)
    {
        // Reserved words can serve neither as field names nor as operands.
        for (QStringView keyword : {u"and", u"or", u"not", u"like"})
            if (isKeyword(token, keyword))
                failAt(token.position,
                       QStringLiteral("a value was expected, not %1").arg(describe(token)));
        advance();
        // A name is a call only when the next token is '('; otherwise it is a field, resolved
        // later by the Binder.
        if (current_.kind != TokenKind::Open) {
            auto node = makeNode(FilterNodeKind::Field, token.position);
            node->text = token.text;
            return node;
        }
        // upper is the only function; its argument may be any OR chain, but it must turn out to be
        // a value.
        if (token.text.compare(u"upper", Qt::CaseInsensitive) != 0)
            failAt(token.position, QStringLiteral("unknown function '%1'").arg(token.text));
        const Nesting nesting(*this);
        advance();
        auto node = makeNode(FilterNodeKind::Upper, token.position);
        auto argument = parseOr();
        requireValue(*argument);
        adopt(*node, std::move(argument));
        expectClose();
        return node;
    }

    void expectClose()
    {
        if (current_.kind != TokenKind::Close)
            failAt(current_.position,
                   QStringLiteral("')' was expected, not %1").arg(describe(current_)));
        advance();
    }

    Lexer lexer_;
    Token current_{TokenKind::End, 0, {}};
    int nesting_ = 0;
};
} // namespace

std::unique_ptr<FilterNode> parseFilter(const QString& text, QChar decimalSeparator)
{
    // A text of blanks only gives no tree, which FilterExpression treats as met by every record.
    if (text.trimmed().isEmpty())
        return nullptr;
    return Parser(text, decimalSeparator).parseCondition();
}
