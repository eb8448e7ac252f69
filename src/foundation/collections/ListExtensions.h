#pragma once

#include "engine/Engine.h"

/// General operations whose first argument is the thing they work on. This header has those on lists.
namespace Extensions {

template <class T, class... Elements>
void Add(std::vector<T>& list, Elements&&... elements) {
    (list.push_back(std::forward<Elements>(elements)), ...);
}

template <class T>
std::string StringJoin(const std::vector<T>& list, std::string_view separator) {
    return fmt::format("{}", fmt::join(list, separator));
}

/// An absent list reads "NULL".
template <class T>
std::string StringJoin(const std::vector<T>* list, std::string_view separator) {
    return list != nullptr ? StringJoin(*list, separator) : "NULL";
}

template <class Dictionary, class Action>
void EnumerateDictionary(const Dictionary& dictionary, Action action) {
    for (const auto& [key, value] : dictionary) {
        action(key, value);
    }
}

/// Makes a random cycle: every element leaves its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        std::swap(list[i], list[Random::Range(0, i)]);
    }
}

} // namespace Extensions
