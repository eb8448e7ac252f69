#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// The scanner under `SimpleMathExpression`: walks a formula and reports each token.
class SimpleMathParser {
public:
    /// Flags.
    enum class EParseOptions {
        NONE = 0,
        /// An operand straight after an operand multiplies it: "2x".
        IMPLICIT_MULTIPLICATION = 1,
        /// "xy" is two variables.
        SINGLE_LETTER_VARIABLES = 2,
        ALGEBRA = IMPLICIT_MULTIPLICATION | SINGLE_LETTER_VARIABLES,
        PROGRAM = NONE
    };

    static constexpr int ARITY_PREFIX = -1;
    static constexpr int ARITY_INFIX = 0;

    /// What the scanner tells. Any of these may be empty.
    struct Callbacks {
        Callback<std::string_view, float> onNumber;
        /// With the operator's arity.
        Callback<std::string_view, int> onOperator;
        /// With the function's name, which is empty for a plain bracket.
        Callback<std::string_view> onOpenParenthesis;
        Callback<> onCloseParenthesis;
        Callback<std::string_view> onVariable;
        Callback<> onSeparator;
        /// With the position at which the scan ended or failed, not counting white space.
        Callback<int> onEnd;
    };

    /// False at the first character that fits nowhere. Neither brackets nor a trailing operator are checked.
    static bool ParseExpression(std::string_view expr, const Callbacks& callbacks, EParseOptions parseOptions);

    /// An optional minus, then digits with at most one point.
    static bool IsNumber(std::string_view str, int start, int& length, float& value);
    static bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity);
    /// The length leaves out a function's bracket.
    static bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                       EParseOptions options);
};

} // namespace BraskoEngine
