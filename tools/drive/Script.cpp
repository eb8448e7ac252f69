/*
 * Reads a script into one flat list of steps, with the steps of an included file put where the
 * include stood. Each step carries its own file and line for messages. Words are checked when a
 * step asks for them, so a missing or unfit one shows only when that step runs.
 */
#include "drive/Script.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace drive {
namespace {

// The first file has depth 0, so includes may nest 16 deep. This is what stops a file that
// includes itself.
constexpr int MAX_INCLUDE_DEPTH = 16;

Step ParseLine(const std::string& line, std::string place) {
    Step step;
    step.place = std::move(place);
    std::istringstream stream(line);
    std::string word;
    // Blanks are skipped before the look at '#', so it starts a comment only at the start of a
    // word: `a#b` and `"#1"` stay words.
    while ((stream >> std::ws).peek() != '#' && stream >> std::quoted(word)) {
        if (step.verb.empty()) {
            step.verb = word;
        } else {
            step.words.push_back(word);
        }
    }
    return step;
}

void Append(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    std::ifstream stream(file);
    if (!stream || depth > MAX_INCLUDE_DEPTH) {
        throw Failure(fmt::format("{}: {}", file.string(), stream ? "includes itself" : "cannot be read"));
    }
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        Step step = ParseLine(line, fmt::format("{}:{}", file.string(), number));
        if (step.verb == "include") {
            // The path is relative to the including file, not to the working directory.
            Append(file.parent_path() / step.Word(0), depth + 1, steps);
        } else if (!step.verb.empty()) {
            steps.push_back(std::move(step));
        }
    }
}

} // namespace

const std::string& Step::Word(std::size_t index) const {
    if (!Has(index)) {
        throw Failure(fmt::format("\"{}\" needs more words", verb));
    }
    return words[index];
}

float Step::Number(std::size_t index) const {
    const std::optional<float> number = engine::Strings::ParseFloat(Word(index));
    if (!number) {
        throw Failure(fmt::format("\"{}\" is no number", Word(index)));
    }
    return *number;
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    Append(file, 0, steps);
    return steps;
}

} // namespace drive
