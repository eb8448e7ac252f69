#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataPath;

/// What can be read of a `DataPath`.
class IDataPathReadOnly {
public:
    virtual ~IDataPathReadOnly() = default;

    /// The names, and the indices as text.
    virtual const std::vector<std::string>& _pElements() const = 0;
    /// For each element its index, or none for a name.
    virtual const std::vector<std::optional<int>>& _pIndices() const = 0;
    virtual const std::string& _pFullPath() const = 0;
    /// A negative length takes all the rest.
    virtual DataPath Subpath(int startIndex, int length) const = 0;
};

/// A way through an object's data by member names and list indices, written "a.b[2].c".
class DataPath : public IDataPathReadOnly {
public:
    DataPath() = default;
    explicit DataPath(std::string_view pathText) { ParsePathStr(pathText); }

    /// Blanks are ignored, and "b.2" is the same as "b[2]".
    void ParsePathStr(std::string_view pathText);
    /// A text that reads as an integer becomes an index.
    void Add(const std::string& text);
    void Add(int index);
    void Add(const std::string& text, std::optional<int> index);
    void RemoveLast();
    void Copy(const DataPath& source) { *this = source; }
    void Reset() { *this = DataPath(); }

    bool _pIsEmpty() const { return _elements.empty(); }
    const std::vector<std::string>& _pElements() const override { return _elements; }
    const std::vector<std::optional<int>>& _pIndices() const override { return _indices; }
    const std::string& _pFullPath() const override { return _fullPath; }
    DataPath Subpath(int startIndex, int length) const override;

    DataPath operator+(const std::string& text) const;
    DataPath operator+(int index) const;
    /// A copy without the last element. This path stays as it is.
    [[nodiscard]] DataPath operator--() const;

private:
    std::vector<std::string> _elements;
    std::vector<std::optional<int>> _indices;
    std::string _fullPath;
};
