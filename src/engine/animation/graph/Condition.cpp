/*
 * Turns a condition's text into a list of tests and checks them against an animator's parameters.
 * Each parameter is read as a float, so a flag or trigger counts as set when it is not 0. Holds
 * changes nothing; LayerPlayer calls UseUpTriggers separately, once it takes the transition.
 */
#include "engine/animation/graph/Condition.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <regex>

namespace engine {

ENGINE_DESCRIBE(Condition, type) {
    type.ReadWith([](void* condition, const Reader& source) { static_cast<Condition*>(condition)->Read(source); });
}

bool Condition::Holds(const Animator& animator) const {
    // With no tests this is true, so a transition without a condition depends on its time alone.
    return std::ranges::all_of(_tests, [&](const Test& test) { return test.Holds(animator.GetFloat(test.parameter)); });
}

void Condition::UseUpTriggers(Animator& animator) const {
    for (const Test& test : _tests) {
        // A test does not record its parameter's kind, so the reset is asked for each one.
        animator.ResetTrigger(test.parameter);
    }
}

bool Condition::Test::Holds(float value) const {
    switch (comparison) {
    case eComparison::EQUAL:
        return value == operand;
    case eComparison::UNEQUAL:
        return value != operand;
    case eComparison::LESS:
        return value < operand;
    case eComparison::GREATER:
        return value > operand;
    }
    return false;
}

void Condition::Read(const Reader& source) {
    static const std::regex SEPARATOR("&&");
    // Group 1 is a negated name, 2 a plain name, 3 the comparison and 4 the number. Nine digits
    // before the point keep the number well within a float.
    static const std::regex TEST(R"( *(?:!(\w+)|(\w+)(?: *(==|!=|<|>) *(-?\d{1,9}(?:\.\d+)?))?) *)");
    static const std::map<std::string, eComparison> COMPARISONS{{"==", eComparison::EQUAL},
                                                                {"!=", eComparison::UNEQUAL},
                                                                {"<", eComparison::LESS},
                                                                {">", eComparison::GREATER}};
    const std::string& text = source.AsText();
    _tests.clear();
    // The -1 asks for the text between separators. Empty text still gives one empty piece, which
    // the pattern refuses.
    for (std::sregex_token_iterator piece(text.begin(), text.end(), SEPARATOR, -1), end; piece != end; ++piece) {
        std::smatch match;
        if (!std::regex_match(piece->first, piece->second, match, TEST)) {
            source.Fail("expected tests such as \"Name\", \"!Name\" or \"Name > 1\", joined by \"&&\"");
        }
        // "!IsDefeated" becomes a test for equal to 0, "IsRunning" for unequal to 0, and "Speed >
        // 0.5" keeps its own comparison and number.
        if (match[1].matched) {
            _tests.push_back({match[1], eComparison::EQUAL, 0});
        } else if (match[3].matched) {
            _tests.push_back({match[2], COMPARISONS.at(match[3]), std::stof(match[4])});
        } else {
            _tests.push_back({match[2], eComparison::UNEQUAL, 0});
        }
    }
}

} // namespace engine
