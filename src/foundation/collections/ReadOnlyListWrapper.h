/*
 * Gives read access to a list without copying or owning it. Each read fetches the list anew
 * through the base class, so changes by the owner show at once, and a getter may switch to another
 * list between calls. The owner has to keep the list alive while it is in use here.
 */
#pragma once

#include "foundation/collections/CollectionExtensions.h"

/// Reaches a list that someone else owns, either directly or through a function that is asked at every access.
template <class ElementT>
class ReadOnlyListWrapperBase {
public:
    using List = std::vector<ElementT>;
    using ListGetter = std::function<const List*()>;

    ReadOnlyListWrapperBase() = default;
    explicit ReadOnlyListWrapperBase(const List* list) : _wrappedList(list) {}
    explicit ReadOnlyListWrapperBase(ListGetter getList) : _getWrappedList(std::move(getList)) {}

    const List* _pWrappedList() const {
        // A list given directly wins, and the getter is asked only without one.
        if (_wrappedList == nullptr && _getWrappedList) {
            return _getWrappedList();
        }
        return _wrappedList;
    }

private:
    const List* _wrappedList = nullptr;
    ListGetter _getWrappedList;
};

/// A live view of a list, which refuses every change with `std::logic_error`.
template <class ElementT>
class ReadOnlyListWrapper : public ReadOnlyListWrapperBase<ElementT> {
public:
    using ReadOnlyListWrapperBase<ElementT>::ReadOnlyListWrapperBase;

    // `begin` and `end` fetch the list separately, so a getter has to return the same list to both
    // during a loop.
    auto begin() const { return Elements().begin(); }
    auto end() const { return Elements().end(); }
    // `at` throws `std::out_of_range` for a bad index, including a negative one, which converts to
    // a huge unsigned number.
    const ElementT& operator[](int index) const { return Elements().at(index); }
    int Count() const { return static_cast<int>(Elements().size()); }
    bool IsReadOnly() const { return true; }
    int IndexOf(const ElementT& item) const { return CollectionExtensions::IndexOf(Elements(), item); }
    bool Contains(const ElementT& item) const { return CollectionExtensions::Contains(Elements(), item); }

    void CopyTo(std::vector<ElementT>& array, int arrayIndex) const {
        for (const ElementT& element : Elements()) {
            // The array has to be large enough already. When it is not, `at` throws after the
            // elements that fit have been written.
            array.at(arrayIndex++) = element;
        }
    }

    void Set(int, const ElementT&) { throw std::logic_error("Cannot set item in readonly list"); }
    void Insert(int, const ElementT&) { throw std::logic_error("Cannot insert item in readonly list"); }
    void Add(const ElementT&) { throw std::logic_error("Cannot add item in readonly list"); }
    void RemoveAt(int) { throw std::logic_error("Cannot remove item in readonly list"); }
    void Remove(const ElementT&) { throw std::logic_error("Cannot remove item in readonly list"); }
    void Clear() { throw std::logic_error("Cannot clear items in readonly list"); }

private:
    // The single place where a missing list becomes an exception, so the reading methods need no
    // null test.
    const std::vector<ElementT>& Elements() const {
        const std::vector<ElementT>* list = this->_pWrappedList();
        if (list == nullptr) {
            throw std::logic_error("list is null");
        }
        return *list;
    }
};
