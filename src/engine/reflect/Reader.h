#pragma once

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Reader;

/// A fault in a content file. Its text names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the references written in content into objects.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;

    /// Gives the object that `source` names, fit for a reference of type `reference`, or fails.
    virtual Object& Resolve(const Reader& source, const Type& reference) const = 0;
};

/// One value of a content file, with its place. Asking for the wrong kind throws a `ContentError` naming that place.
class Reader {
public:
    /// The JSON and the resolver must outlive the reader and all that are taken from it.
    Reader(const Json& json, std::string place, const IReferenceResolver* resolver = nullptr);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// Also takes the texts "inf" and "-inf".
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;
    /// A list of at least `least` and at most `most` numbers.
    std::vector<float> AsFloats(std::size_t least, std::size_t most) const;
    std::vector<Reader> Elements() const;
    std::vector<std::pair<std::string, Reader>> Members() const;
    std::optional<Reader> Member(std::string_view name) const;
    Object& AsReference(const Type& reference) const;

    const Json& GetJson() const { return *_json; }
    const std::string& Place() const { return _place; }
    /// Other JSON, to be read as if it stood in this place.
    Reader WithJson(const Json& json) const;
    Reader WithResolver(const IReferenceResolver& resolver) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Expect(bool isRight, std::string_view kind) const;

    const Json* _json;
    std::string _place;
    const IReferenceResolver* _resolver;
};

} // namespace engine
