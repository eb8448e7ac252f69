#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// What a script asked for did not come about.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: a verb and its words. The getters throw `Failure` for a missing or unfit word.
struct Step {
    std::string verb;
    std::vector<std::string> words;
    /// "file:line".
    std::string place;

    bool Has(std::size_t index) const { return index < words.size(); }
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return Has(index) ? Number(index) : fallback; }
};

/// Reads a script, with its includes in place. Words are parted by blanks unless quoted, and '#' starts a comment.
std::vector<Step> ReadScript(const std::filesystem::path& file);

} // namespace drive
