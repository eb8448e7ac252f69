/*
 * Provides list helpers as templates that take the element type from the list argument. Some
 * change the list in place, while others work on a copy and return it, which the `[[nodiscard]]`
 * marks point out. The resizing helpers change one element at a time, so that callbacks can run
 * around each step.
 */
#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <functional>

/// Searching, picking, copying and resizing of lists. What finds nothing gives -1 or a default value.
namespace CollectionExtensions {

// `type_identity_t` keeps this parameter out of type deduction, so a lambda converts to the
// function type while `T` comes from the list.
template <class T>
using Predicate = std::type_identity_t<std::function<bool(const T&)>>;
using IndexCallback = Callback<int>;

/// Throws `std::out_of_range` for a negative count.
void RequireNonNegative(int count, std::string_view parameterName);

/// Without a predicate, every element.
template <class T>
std::vector<T> FindAll(const std::vector<T>& list, const Predicate<T>& predicate) {
    std::vector<T> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                 [&](const T& element) { return !predicate || predicate(element); });
    return found;
}

// An empty predicate finds nothing here, whereas `FindAll` then takes every element.
template <class T>
int IndexOf(const std::vector<T>& list, const Predicate<T>& predicate) {
    const auto found = predicate ? std::find_if(list.begin(), list.end(), predicate) : list.end();
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

template <class T>
int IndexOf(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns a copy, so `T` needs a default constructor even if the list is never empty. A default
// result cannot be told from an equal element.
template <class T>
T First(const std::vector<T>& list) {
    return list.empty() ? T() : list.front();
}

template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    // The result is used directly as an index, so this relies on `Random::Range` excluding its
    // upper bound.
    return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T GetRandom(std::vector<T>& list, bool doRemove) {
    if (list.empty()) {
        return T();
    }
    const auto chosen = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    // Copied before the erase, which invalidates the iterator. Erasing keeps the order of the
    // remaining elements.
    T element = *chosen;
    if (doRemove) {
        list.erase(chosen);
    }
    return element;
}

// The first list is taken by value, so the caller's list stays as it was unless it is moved in.
template <class T>
[[nodiscard]] std::vector<T> Concat(std::vector<T> list, const std::vector<T>& other) {
    list.insert(list.end(), other.begin(), other.end());
    return list;
}

// Returns a new list and leaves both arguments unchanged.
template <class T>
[[nodiscard]] std::vector<T> Add(const std::vector<T>& list, const std::vector<T>& others) {
    return Concat(list, others);
}

template <class T>
[[nodiscard]] std::vector<T> Push(std::vector<T> list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
    return list;
}

/// Removes one equal element for each of the items.
template <class T>
void Remove(std::vector<T>& list, std::vector<T> items) {
    // Removing {1, 1} from {1, 2, 1, 1} leaves {2, 1}, and items without a match are ignored.
    // `items` is a copy, so passing the list itself does not disturb this loop.
    for (const T& item : items) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
    }
}

template <class T>
void CloneTo(const std::vector<T>& list, std::vector<T>* toList) {
    if (toList != nullptr) {
        *toList = list;
    }
}

/// The action may add to the list or remove from it.
template <class T>
void ForEach(const std::vector<T>& list, const std::type_identity_t<Callback<T>>& action) {
    // An index and a fresh size check survive a reallocation, which iterators would not. Elements
    // appended by the action are visited too, but if it removes the current element, the next one
    // moves into its place and is skipped.
    for (std::size_t i = 0; i < list.size(); ++i) {
        action(list[i]);
    }
}

template <class T>
void SafeClear(std::vector<T>* list) {
    if (list != nullptr) {
        list->clear();
    }
}

/// The callbacks get the index of the element that comes.
template <class T>
void SetCountAtLeast(std::vector<T>& list, int countAtLeast, std::type_identity_t<T> value,
                     const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {}) {
    // The signed size makes a negative count end the loop at once. Growing from 2 to 3 elements
    // passes index 2 to both callbacks.
    while (std::ssize(list) < countAtLeast) {
        onPreAdd(static_cast<int>(list.size()));
        list.push_back(value);
        onAdded(static_cast<int>(list.size()) - 1);
    }
}

/// The callbacks get the index of the element that goes, which is always the last.
template <class T>
void SetCountAtMost(std::vector<T>& list, int countAtMost, const IndexCallback& onPreRemove = {},
                    const IndexCallback& onRemoved = {}) {
    // Without this check a negative count would keep the loop popping from an empty list.
    RequireNonNegative(countAtMost, "countAtMost");
    while (std::ssize(list) > countAtMost) {
        onPreRemove(static_cast<int>(list.size()) - 1);
        list.pop_back();
        onRemoved(static_cast<int>(list.size()));
    }
}

template <class T>
void SetCount(std::vector<T>& list, int count, std::type_identity_t<T> defaultValue, const IndexCallback& onPreAdd = {},
              const IndexCallback& onAdded = {}, const IndexCallback& onPreRemove = {},
              const IndexCallback& onRemoved = {}) {
    // Checked first, so a negative count throws before any change or callback. After that, at most
    // one of the two calls has work to do, unless a callback changes the list itself.
    RequireNonNegative(count, "count");
    SetCountAtLeast(list, count, std::move(defaultValue), onPreAdd, onAdded);
    SetCountAtMost(list, count, onPreRemove, onRemoved);
}

} // namespace CollectionExtensions

/// The operations of `CollectionExtensions` that suit a list which someone else owns.
namespace ReadOnlyListExtensions {
using CollectionExtensions::FindAll;
using CollectionExtensions::ForEach;
} // namespace ReadOnlyListExtensions
