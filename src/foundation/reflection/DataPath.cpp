/*
 * Builds paths from text or piece by piece. Elements, indices and the full text grow together in
 * the last Add overload, so they always match.
 */
#include "foundation/reflection/DataPath.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"

void DataPath::ParsePathStr(std::string_view pathText) {
    // Copied before Reset, so a path may parse its own full text. "a.b[2].c" becomes "a.b.2].c"
    // and splits into a, b, 2] and c.
    std::string text(pathText);
    std::erase(text, ' ');
    std::ranges::replace(text, '[', '.');
    Reset();
    for (std::string& piece : Strings::Split(text, '.')) {
        if (piece.ends_with(']')) {
            piece.pop_back();
        }
        Add(piece);
    }
}

void DataPath::Add(const std::string& text) {
    Add(text, Strings::ParseInt(text));
}

void DataPath::Add(int index) {
    Add(std::to_string(index), index);
}

void DataPath::Add(const std::string& text, std::optional<int> index) {
    if (index) {
        _fullPath += fmt::format("[{}]", *index);
    } else {
        _fullPath += _fullPath.empty() ? text : "." + text;
    }
    _elements.push_back(text);
    _indices.push_back(index);
}

void DataPath::RemoveLast() {
    *this = --*this;
}

// Adding piece by piece rebuilds the text: from "a.b[2].c", start 1 and length 2 give "b[2]".
DataPath DataPath::Subpath(int startIndex, int length) const {
    DataPath part;
    for (int i = startIndex; i < std::ssize(_elements) && (length < 0 || i - startIndex < length); ++i) {
        part.Add(_elements.at(i), _indices.at(i));
    }
    return part;
}

DataPath DataPath::operator+(const std::string& text) const {
    DataPath longer = *this;
    longer.Add(text);
    return longer;
}

DataPath DataPath::operator+(int index) const {
    return *this + std::to_string(index);
}

DataPath DataPath::operator--() const {
    // For an empty path the length is -1, which takes the rest, again nothing.
    return Subpath(0, static_cast<int>(_elements.size()) - 1);
}
