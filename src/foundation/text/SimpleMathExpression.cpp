/*
 * Compiles a formula into postfix tokens once, in the constructor, and runs those tokens on a
 * stack for each evaluation. The Compiler receives the pieces from SimpleMathParser through
 * callbacks and orders them, so "1+2*3" becomes 1 2 3 * +. TryEvaluate then feeds the tokens to a
 * new ValueStack and offers unknown names to the caller's handler; the other evaluation methods
 * build on it. Evaluating changes nothing in the expression, as all working state is in that
 * stack.
 */
#include "foundation/text/SimpleMathExpression.h"

#include <algorithm>
#include <cmath>

namespace BraskoEngine {
namespace {

using Operator = SimpleMathExpression::Operator;
using RpnToken = SimpleMathExpression::RpnToken;

// Stands for unary minus among the tokens, which keeps it apart from the binary "-". The scanner
// accepts no "~" in a formula, so the two cannot clash.
constexpr std::string_view NEGATION = "~";
constexpr std::string_view OPEN_BRACKET = "(";

/// A built-in operator or function.
template <class... Operands>
struct BuiltIn {
    std::string_view name;
    float (*apply)(Operands...);
};

// Angles are in radians, and "int" cuts towards zero, so -2.7 becomes -2.
constexpr BuiltIn<float> UNARY_BUILT_INS[] = {
    {NEGATION, [](float a) { return -a; }},         {"sin", [](float a) { return std::sin(a); }},
    {"cos", [](float a) { return std::cos(a); }},   {"tan", [](float a) { return std::tan(a); }},
    {"asin", [](float a) { return std::asin(a); }}, {"acos", [](float a) { return std::acos(a); }},
    {"atan", [](float a) { return std::atan(a); }}, {"sqrt", [](float a) { return std::sqrt(a); }},
    {"abs", [](float a) { return std::abs(a); }},   {"sign", Math::Sign},
    {"int", [](float a) { return std::trunc(a); }},
};

// The first operand is the left one in the formula. Division by zero yields an infinity or NaN and
// does not throw.
constexpr BuiltIn<float, float> BINARY_BUILT_INS[] = {
    {"+", [](float a, float b) { return a + b; }},
    {"-", [](float a, float b) { return a - b; }},
    {"*", [](float a, float b) { return a * b; }},
    {"/", [](float a, float b) { return a / b; }},
    {"^", [](float a, float b) { return std::pow(a, b); }},
    {"atan2", [](float a, float b) { return std::atan2(a, b); }},
    {"min", [](float a, float b) { return std::min(a, b); }},
    {"max", [](float a, float b) { return std::max(a, b); }},
};

template <class Entry, std::size_t SIZE>
const Entry* FindBuiltIn(const Entry (&table)[SIZE], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Entry::name);
    return found != std::end(table) ? found : nullptr;
}

// The scanner accepts "%" as an infix operator but the table has no entry for it, so "5%2" throws
// here while compiling.
const Operator& KnownOperator(std::string_view text) {
    const Operator* known = SimpleMathExpression::FindOperator(text);
    if (known == nullptr) {
        throw std::runtime_error(fmt::format("Unknown operator: {}", text));
    }
    return *known;
}

/// Puts the scanner's tokens into postfix order, by the shunting-yard method.
class Compiler {
public:
    // Numbers and variables go straight to the output, while operators and brackets wait until
    // their operands are out.
    std::vector<RpnToken> Compile(const std::string& expr, SimpleMathParser::EParseOptions options) {
        SimpleMathParser::Callbacks callbacks;
        callbacks.onNumber = [this](std::string_view text, float value) { Append(text, value); };
        callbacks.onVariable = [this](std::string_view name) { Append(name); };
        callbacks.onOperator = {this, &Compiler::OnOperator};
        callbacks.onOpenParenthesis = {this, &Compiler::OnOpenParenthesis};
        callbacks.onCloseParenthesis = {this, &Compiler::OnCloseParenthesis};
        callbacks.onSeparator = {this, &Compiler::PopToOpenBracket};
        // The parse must come first in this condition, since its callbacks set the bracket flag.
        if (!SimpleMathParser::ParseExpression(expr, callbacks, options) || _hasStrayBracket) {
            throw std::runtime_error("Failed to parse expression: " + expr);
        }
        while (!_waiting.empty()) {
            PopToOutput();
        }
        // Moving the output away leaves the compiler spent, so each formula needs a new one.
        return std::move(_output);
    }

private:
    void OnOperator(std::string_view text, int arity) {
        // Nothing needs to be popped first, as no operator binds tighter than negation: "2^-x"
        // becomes 2 x ~ ^.
        if (arity == SimpleMathParser::ARITY_PREFIX) {
            _waiting.push_back(KnownOperator(NEGATION));
            return;
        }
        const Operator& next = KnownOperator(text);
        while (IsOperatorOnTop() && GoesBefore(_waiting.back(), next)) {
            PopToOutput();
        }
        _waiting.push_back(next);
    }

    // A function name waits in place of its bracket and with the same precedence, so one entry
    // both limits the popping and remembers what to call.
    void OnOpenParenthesis(std::string_view functionName) {
        _waiting.push_back({std::string(functionName.empty() ? OPEN_BRACKET : functionName),
                            SimpleMathExpression::OPERATOR_PRECEDENCE_OPEN_BRACKET, false});
    }

    void OnCloseParenthesis() {
        PopToOpenBracket();
        // After the popping, the top is a bracket, a function or nothing. A plain bracket is
        // dropped, whereas a function goes out behind its arguments: "max(a,b)" becomes a b max.
        if (_waiting.empty()) {
            _hasStrayBracket = true;
        } else if (_waiting.back()._str == OPEN_BRACKET) {
            _waiting.pop_back();
        } else {
            PopToOutput();
        }
    }

    // At a comma this completes one argument and leaves the function waiting for the next.
    void PopToOpenBracket() {
        while (IsOperatorOnTop()) {
            PopToOutput();
        }
    }

    // On equal precedence, associativity decides. "8-3-2" becomes 8 3 - 2 -, which is 3, while
    // "2^3^2" becomes 2 3 2 ^ ^, which is 512.
    static bool GoesBefore(const Operator& earlier, const Operator& later) {
        return earlier._prec > later._prec || (earlier._prec == later._prec && earlier._left);
    }

    bool IsOperatorOnTop() const {
        // The bracket's precedence exceeds that of every operator, so without this test GoesBefore
        // would let brackets be popped as well.
        return !_waiting.empty() && _waiting.back()._prec != SimpleMathExpression::OPERATOR_PRECEDENCE_OPEN_BRACKET;
    }

    void PopToOutput() {
        Append(_waiting.back()._str);
        _waiting.pop_back();
    }

    void Append(std::string_view text, std::optional<float> value = std::nullopt) {
        _output.push_back({std::string(text), value});
    }

    std::vector<RpnToken> _output;
    // Operators and open brackets whose turn has not come; the last one is the top.
    std::vector<Operator> _waiting;
    bool _hasStrayBracket = false;
};

/// The stack on which one evaluation runs.
class ValueStack : public SimpleMathExpression::IValueStack {
public:
    // A built-in token adds at most one value, so room for one per token suffices unless a handler
    // pushes more.
    explicit ValueStack(std::size_t capacity) { _values.reserve(capacity); }

    void PushValues(const std::vector<float>& values) override {
        _values.insert(_values.end(), values.begin(), values.end());
    }

    bool PopValues(int popCount, std::span<float> values) override {
        if (popCount < 0 || std::ssize(_values) < popCount || std::ssize(values) < popCount) {
            return false;
        }
        std::copy(_values.end() - popCount, _values.end(), values.begin());
        _values.resize(_values.size() - popCount);
        return true;
    }

    /// False when the token is neither a number nor built in.
    bool Apply(const RpnToken& token) {
        std::array<float, 2> operands{};
        if (token._value) {
            _values.push_back(*token._value);
        } else if (const auto* binary = FindBuiltIn(BINARY_BUILT_INS, token._str)) {
            // A binary operator short of operands works on zeros and lets the run go on; the flag
            // then stays set and voids the result. A unary one throws at once.
            _lackedOperands |= !PopValues(2, operands);
            _values.push_back(binary->apply(operands[0], operands[1]));
        } else if (const auto* unary = FindBuiltIn(UNARY_BUILT_INS, token._str)) {
            if (!PopValues(1, operands)) {
                throw std::runtime_error("Missing operand: " + token._str);
            }
            _values.push_back(unary->apply(operands[0]));
        } else {
            return false;
        }
        return true;
    }

    std::optional<float> Result() const {
        // A complete formula leaves exactly one value. "1,2" leaves two and an empty formula none,
        // so neither has a result.
        return _values.size() == 1 && !_lackedOperands ? std::optional(_values.front()) : std::nullopt;
    }

private:
    std::vector<float> _values;
    bool _lackedOperands = false;
};

} // namespace

// The tokens are compiled from the member, not from the moved parameter; this relies on _expr
// being declared before _rpnTokens.
SimpleMathExpression::SimpleMathExpression(std::string expr, EParseOptions parseOptions)
    : _expr(std::move(expr)), _rpnTokens(Compiler().Compile(_expr, parseOptions)) {}

bool SimpleMathExpression::TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    ValueStack stack(_rpnTokens.size());
    for (const RpnToken& token : _rpnTokens) {
        // The handler is asked only after the built-ins, so it cannot redefine a name such as
        // "sin".
        const bool isHandled = stack.Apply(token) || (namedTokenHandler && namedTokenHandler(token._str, stack));
        if (!isHandled) {
            throw std::runtime_error("Unhandled token: " + token._str);
        }
    }
    result = stack.Result().value_or(0);
    return stack.Result().has_value();
}

float SimpleMathExpression::Evaluate(const DNamedTokenHandler& namedTokenHandler) const {
    float result = 0;
    if (!TryEvaluate(namedTokenHandler, result)) {
        throw std::runtime_error("Failed to evaluate expression: " + _expr);
    }
    return result;
}

float SimpleMathExpression::EvaluateForX(float x) const {
    return Evaluate([x](const std::string& name, IValueStack& stack) {
        // Function names arrive here too, so a call to one that is not built in, such as "f(x)",
        // throws as well.
        if (name != "x" && name != "X") {
            throw std::runtime_error("Unexpected variable: " + name);
        }
        stack.PushValues({x});
        return true;
    });
}

bool SimpleMathExpression::TryEvaluate(std::string expr, EParseOptions parseOptions,
                                       const DNamedTokenHandler& namedTokenHandler, float& result) {
    return SimpleMathExpression(std::move(expr), parseOptions).TryEvaluate(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(std::string expr, EParseOptions parseOptions,
                                     const DNamedTokenHandler& namedTokenHandler) {
    return SimpleMathExpression(std::move(expr), parseOptions).Evaluate(namedTokenHandler);
}

float SimpleMathExpression::EvaluateForX(std::string expr, float x) {
    return SimpleMathExpression(std::move(expr), EParseOptions::ALGEBRA).EvaluateForX(x);
}

const Operator* SimpleMathExpression::FindOperator(std::string_view opStr) {
    // Built on the first call and never changed, so the pointers and references handed out stay
    // valid.
    static const std::vector<Operator> OPERATORS = {{"+", 1, true}, {"-", 1, true},  {"*", 2, true},
                                                    {"/", 2, true}, {"^", 3, false}, {std::string(NEGATION), 4, false}};
    const auto found = std::ranges::find(OPERATORS, opStr, &Operator::_str);
    return found != OPERATORS.end() ? &*found : nullptr;
}

// Throws for anything outside the operator table, function names included.
int SimpleMathExpression::GetOperatorPrecedence(std::string_view op) {
    return KnownOperator(op)._prec;
}

bool SimpleMathExpression::IsOperatorLeftAssociative(std::string_view op) {
    return KnownOperator(op)._left;
}

} // namespace BraskoEngine
