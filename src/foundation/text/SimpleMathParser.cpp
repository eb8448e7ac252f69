/*
 * Walks once through a formula from left to right and reports each piece through callbacks,
 * building nothing itself. ParseExpression strips the white space and runs a Scanner, whose
 * _expectsOperand flag decides how the next character is read. The static recognisers judge the
 * text at a given index and report a length, and the Scanner then moves on by it. Matching the
 * brackets and counting operands is left to the receiver of the callbacks.
 */
#include "foundation/text/SimpleMathParser.h"

#include <charconv>

namespace BraskoEngine {
namespace {

using EParseOptions = SimpleMathParser::EParseOptions;

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr std::string_view PREFIX_OPERATORS = "-";
constexpr std::string_view INFIX_OPERATORS = "+-*/^%";

bool Has(EParseOptions options, EParseOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

/// Zero outside the text.
char CharAt(std::string_view text, int index) {
    // Lets the scanning loops look past the end without a check, since zero is no digit, letter or
    // operator.
    return index >= 0 && index < std::ssize(text) ? text[index] : '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int SkipDigits(std::string_view text, int index) {
    while (IsDigit(CharAt(text, index))) {
        ++index;
    }
    return index;
}

/// One walk through a formula without white space. It expects an operand and an operator by turns.
class Scanner {
public:
    Scanner(std::string_view text, const SimpleMathParser::Callbacks& callbacks, EParseOptions options)
        : _text(text), _callbacks(callbacks), _options(options) {}

    // True means only that every piece was recognised in its place: "1+" and "1)" pass too.
    bool Run() {
        bool isValid = true;
        while (isValid && _position < std::ssize(_text)) {
            isValid = _expectsOperand ? ScanOperand() : ScanAfterOperand();
        }
        // Reported after failure as well; the position is then that of the first piece not
        // recognised, counted without white space.
        _callbacks.onEnd(_position);
        return isValid;
    }

private:
    bool ScanOperand() {
        // Numbers come before operators, so the minus of "-5" belongs to the number, while in "-x"
        // it is left to ScanOperator as a prefix.
        if (ScanNumber() || ScanName()) {
            return true;
        }
        if (Take('(')) {
            _callbacks.onOpenParenthesis({});
            return true;
        }
        return ScanOperator();
    }

    bool ScanAfterOperand() {
        // Operators come first here, so in "3-5" the minus is infix and not the sign of a second
        // number.
        if (ScanOperator()) {
            return true;
        }
        if (Take(')')) {
            _callbacks.onCloseParenthesis();
            return true;
        }
        if (Take(',')) {
            _callbacks.onSeparator();
        } else if (Has(_options, EParseOptions::IMPLICIT_MULTIPLICATION) && IsAtOperand()) {
            // Reports a multiplication without moving on; the next round reads the operand itself.
            // "2x" thus arrives as 2, * and x.
            _callbacks.onOperator("*", SimpleMathParser::ARITY_INFIX);
        } else {
            return false;
        }
        _expectsOperand = true;
        return true;
    }

    bool ScanNumber() {
        int length = 0;
        float value = 0;
        if (!SimpleMathParser::IsNumber(_text, _position, length, value)) {
            return false;
        }
        _callbacks.onNumber(TakeText(length), value);
        _expectsOperand = false;
        return true;
    }

    bool ScanName() {
        int length = 0;
        std::string name;
        bool isFunction = false;
        if (!SimpleMathParser::IsName(_text, _position, length, name, isFunction, _options)) {
            return false;
        }
        _position += length;
        if (isFunction) {
            // The length of a name leaves out its bracket, which is taken here because one
            // callback reports both.
            Take('(');
            _callbacks.onOpenParenthesis(name);
        } else {
            _callbacks.onVariable(name);
            _expectsOperand = false;
        }
        return true;
    }

    bool ScanOperator() {
        int length = 0;
        int arity = 0;
        if (!SimpleMathParser::IsOperator(_text, _position, !_expectsOperand, length, arity)) {
            return false;
        }
        _callbacks.onOperator(TakeText(length), arity);
        _expectsOperand = true;
        return true;
    }

    /// Looks ahead with a scanner that tells nobody.
    bool IsAtOperand() const {
        const SimpleMathParser::Callbacks silent;
        // The temporary scanner has its own position and expects an operand from the start, so
        // this one stays where it is.
        return Scanner(_text.substr(_position), silent, _options).ScanOperand();
    }

    bool Take(char expected) {
        if (CharAt(_text, _position) != expected) {
            return false;
        }
        ++_position;
        return true;
    }

    // The exchange moves the position on and yields the old one, where the piece starts.
    std::string_view TakeText(int length) { return _text.substr(std::exchange(_position, _position + length), length); }

    std::string_view _text;
    const SimpleMathParser::Callbacks& _callbacks;
    EParseOptions _options;
    int _position = 0;
    bool _expectsOperand = true;
};

} // namespace

bool SimpleMathParser::ParseExpression(std::string_view expr, const Callbacks& callbacks, EParseOptions parseOptions) {
    // The scanner views this copy, which outlives it. With the white space gone, "1 2" reads as
    // 12.
    std::string text(expr);
    std::erase_if(text, [](char c) { return WHITE_SPACE.find(c) != std::string_view::npos; });
    return Scanner(text, callbacks, parseOptions).Run();
}

bool SimpleMathParser::IsNumber(std::string_view str, int start, int& length, float& value) {
    const bool isNegative = CharAt(str, start) == '-';
    const int digitsStart = isNegative ? start + 1 : start;
    const int wholeEnd = SkipDigits(str, digitsStart);
    const bool hasPoint = CharAt(str, wholeEnd) == '.';
    const int end = hasPoint ? SkipDigits(str, wholeEnd + 1) : wholeEnd;
    // At least one digit is needed, before or after the point: "5." and ".5" are numbers, "." and
    // "-" are not. Exponents are not read, so "1e5" ends after the 1.
    if (end - digitsStart == (hasPoint ? 1 : 0)) {
        return false;
    }
    length = end - start;
    // Out of range, from_chars leaves the value untouched, so it is set by hand. A non-zero digit
    // before the point means too large; otherwise the number is too small and becomes a signed
    // zero.
    if (std::from_chars(str.data() + start, str.data() + end, value).ec == std::errc::result_out_of_range) {
        const bool isTooLarge = str.find_first_not_of('0', digitsStart) < static_cast<std::size_t>(wholeEnd);
        value = std::copysign(isTooLarge ? Math::INFINITE : 0.0f, isNegative ? -1.0f : 1.0f);
    }
    return true;
}

bool SimpleMathParser::IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length,
                                  int& arity) {
    // The caller's expectation alone tells the two meanings of "-" apart.
    const std::string_view operators = isExpectingInfixOrPostfix ? INFIX_OPERATORS : PREFIX_OPERATORS;
    if (operators.find(CharAt(str, start)) == std::string_view::npos) {
        return false;
    }
    length = 1;
    arity = isExpectingInfixOrPostfix ? ARITY_INFIX : ARITY_PREFIX;
    return true;
}

bool SimpleMathParser::IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                              EParseOptions options) {
    const bool hasSingleLetters = Has(options, EParseOptions::SINGLE_LETTER_VARIABLES);
    const char first = CharAt(str, start);
    if (!IsLetter(first) && (first != '_' || hasSingleLetters)) {
        return false;
    }
    int end = start + 1;
    while (IsLetter(CharAt(str, end)) || IsDigit(CharAt(str, end)) || CharAt(str, end) == '_') {
        ++end;
    }
    // With both options set, "x(" is the variable x times a bracket, but "sin(" is still a call.
    const bool isFactorOfBracket = end == start + 1 && Has(options, EParseOptions::IMPLICIT_MULTIPLICATION);
    isFunction = CharAt(str, end) == '(' && !(hasSingleLetters && isFactorOfBracket);
    // With single letters, "xy" yields only "x" now and leaves "y" for the next step; a function
    // keeps its full name.
    length = hasSingleLetters && !isFunction ? 1 : end - start;
    name = str.substr(start, length);
    return true;
}

} // namespace BraskoEngine
