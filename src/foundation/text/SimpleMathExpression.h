#pragma once

#include "foundation/text/SimpleMathParser.h"

#include <functional>
#include <span>

namespace BraskoEngine {

/// A formula, compiled once and evaluated on demand in 32-bit floats. It knows + - * / ^, unary minus, brackets, and
/// sin, cos, tan, asin, acos, atan, atan2, sqrt, abs, sign, int, min and max; the caller resolves all other names.
/// Unary minus binds tightest, so -2^2 is 4. Faults are thrown as `std::runtime_error`.
class SimpleMathExpression {
public:
    using EParseOptions = SimpleMathParser::EParseOptions;

    /// The evaluation stack, as a name handler sees it.
    class IValueStack {
    public:
        virtual ~IValueStack() = default;

        /// The last ends on top.
        virtual void PushValues(const std::vector<float>& values) = 0;
        /// Gives a function its arguments in source order. False, popping nothing, when either side has too few.
        virtual bool PopValues(int popCount, std::span<float> values) = 0;
    };

    /// Pushes the value of a variable, or pops a function's arguments and pushes its result. False for an unknown name.
    using DNamedTokenHandler = std::function<bool(const std::string& name, IValueStack& valueStack)>;

    /// An entry of the operator table. While compiling, it also stands for an open bracket or function call.
    struct Operator {
        std::string _str;
        int _prec = 0;
        bool _left = false;
    };

    /// One step of the compiled formula. Only a number has a value.
    struct RpnToken {
        std::string _str;
        std::optional<float> _value;
    };

    static constexpr int OPERATOR_PRECEDENCE_OPEN_BRACKET = 10;

    SimpleMathExpression() = default;
    explicit SimpleMathExpression(std::string expr, EParseOptions parseOptions = EParseOptions::NONE);

    /// False, with a result of 0, when operands are missing or left over. An unknown name throws.
    bool TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const;
    float Evaluate(const DNamedTokenHandler& namedTokenHandler = {}) const;
    float EvaluateForX(float x) const;

    static bool TryEvaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler,
                            float& result);
    static float Evaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler);
    /// Compiles with `ALGEBRA`.
    static float EvaluateForX(std::string expr, float x);

    static const Operator* FindOperator(std::string_view opStr);
    static bool IsOperator(std::string_view token) { return FindOperator(token) != nullptr; }
    static int GetOperatorPrecedence(std::string_view op);
    static bool IsOperatorLeftAssociative(std::string_view op);

private:
    std::string _expr;
    std::vector<RpnToken> _rpnTokens;
};

} // namespace BraskoEngine
