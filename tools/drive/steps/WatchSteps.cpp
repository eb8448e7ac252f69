/*
 * Adds the steps that compare facts, print them, wait and take screenshots. Expect and WaitUntil
 * differ only in their default time limit: both split the step at its comparison word, ask the
 * fact again on each test and let Holds judge the answer.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace drive {
namespace {

bool IsComparison(const std::string& word) {
    return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=" ||
           word == "contains";
}

bool Holds(const std::string& actual, const std::string& comparison, const std::string& wanted) {
    if (comparison == "contains") {
        return Strings::Contains(actual, wanted);
    }
    // Numbers compare by value where both sides parse, so 10 is more than 9 and 1.0 equals 1. For
    // == and != other values compare as text; the ordering comparisons are then false.
    const std::optional<double> left = Strings::ParseDouble(actual);
    const std::optional<double> right = Strings::ParseDouble(wanted);
    if (comparison == "==" || comparison == "!=") {
        // The test for equality is matched against the operator: 2 != 3 gives false == false,
        // which holds.
        return (left && right ? *left == *right : actual == wanted) == (comparison == "==");
    }
    if (!left || !right) {
        return false;
    }
    // Equal numbers satisfy only <= and >=. Otherwise, for 3 > 2, "less" is false and so is the
    // leading '<', so it holds.
    return *left == *right ? comparison.ends_with('=') : (*left < *right) == comparison.starts_with('<');
}

/// The value of the fact that the first `wordCount` words of a step name.
std::string Ask(const Step& step, std::size_t wordCount) {
    const auto fact = Facts::Find(step.Word(0));
    if (fact == nullptr) {
        throw Failure(fmt::format("there is no fact \"{}\"", step.Word(0)));
    }
    // The fact gets a step of its own, named by the first word and holding the others up to
    // wordCount, which must be at least 1.
    return fact({step.Word(0), {step.words.begin() + 1, step.words.begin() + wordCount}, step.place});
}

void ExpectWithin(Driver& driver, const Step& step, float defaultLimit) {
    // In "field Panel width == 3 5" the comparison is at 3, so the fact gets Panel and width, 3 is
    // wanted and 5 is the limit.
    const std::size_t at = std::find_if(step.words.begin(), step.words.end(), IsComparison) - step.words.begin();
    const std::string& wanted = step.Word(at + 1);
    std::string actual;
    const auto holds = [&] {
        // Kept outside the lambda so that the failure can show the last answer.
        actual = Ask(step, at);
        return Holds(actual, step.Word(at), wanted);
    };
    if (!driver.RunUntil(holds, step.Number(at + 2, defaultLimit))) {
        throw Failure(fmt::format("it is \"{}\"", actual));
    }
}

void Expect(Driver& driver, const Step& step) {
    ExpectWithin(driver, step, 0);
}

void WaitUntil(Driver& driver, const Step& step) {
    ExpectWithin(driver, step, Driver::PATIENCE);
}

void Print(Driver&, const Step& step) {
    fmt::print("{}: {}\n", fmt::join(step.words, " "), Ask(step, step.words.size()));
}

void WaitSeconds(Driver& driver, const Step& step) {
    driver.RunSeconds(step.Number(0));
}

void Screenshot(Driver& driver, const Step& step) {
    driver.SaveScreenshot(step.Word(0));
}

const bool IS_ADDED = Steps::Add({{"expect", Expect},
                                  {"wait-until", WaitUntil},
                                  {"print", Print},
                                  {"wait", WaitSeconds},
                                  {"screenshot", Screenshot}});

} // namespace
} // namespace drive
