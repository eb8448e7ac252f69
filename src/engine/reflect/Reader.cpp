/*
 * Reads JSON as typed values, and throws a `ContentError` that names the place when the kind is
 * wrong. Readers for elements and members extend that place and hand on the resolver, so a fault
 * deep inside reads like "a.json > parts[Door] > size: expected a number, found string". A reader
 * only points at its JSON and its resolver, so both must outlive it.
 */
#include "engine/reflect/Reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

Reader::Reader(const Json& json, std::string place, const IReferenceResolver* resolver)
    : _json(&json), _place(std::move(place)), _resolver(resolver) {}

bool Reader::IsNull() const {
    return _json->is_null();
}
bool Reader::IsBool() const {
    return _json->is_boolean();
}
bool Reader::IsNumber() const {
    return _json->is_number();
}
bool Reader::IsText() const {
    return _json->is_string();
}
bool Reader::IsList() const {
    return _json->is_array();
}
bool Reader::IsObject() const {
    return _json->is_object();
}

bool Reader::AsBool() const {
    Expect(IsBool(), "true or false");
    return _json->get<bool>();
}

std::int64_t Reader::AsInteger() const {
    // Goes by how the number is written: 3 passes, while 3.0 is parsed as a floating-point number
    // and fails.
    Expect(_json->is_number_integer(), "a whole number");
    return _json->get<std::int64_t>();
}

double Reader::AsNumber() const {
    // JSON has no infinity, so these two texts stand for it, and `stod` understands both. Other
    // texts fail below.
    if (IsText() && (AsText() == "inf" || AsText() == "-inf")) {
        return std::stod(AsText());
    }
    Expect(IsNumber(), "a number");
    return _json->get<double>();
}

const std::string& Reader::AsText() const {
    Expect(IsText(), "a text");
    // Refers into the JSON itself, and is valid only as long as that is unchanged.
    return _json->get_ref<const std::string&>();
}

std::vector<float> Reader::AsFloats(std::size_t least, std::size_t most) const {
    // Both bounds are inclusive. The message says "3" when they are both 3, and "2 to 4" when they
    // differ.
    if (!IsList() || _json->size() < least || _json->size() > most) {
        const std::string count = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
        Fail(fmt::format("expected a list of {} numbers", count));
    }
    std::vector<float> numbers;
    for (const Json& element : *_json) {
        // An element that is not a plain number goes through `AsFloat`, with the place of the
        // whole list.
        numbers.push_back(element.is_number() ? element.get<float>() : WithJson(element).AsFloat());
    }
    return numbers;
}

std::vector<Reader> Reader::Elements() const {
    Expect(IsList(), "a list");
    std::vector<Reader> elements;
    for (const Json& element : *_json) {
        // A name says more than an index to whoever must find the place.
        const bool isNamed = element.is_object() && element.contains("name") && element["name"].is_string();
        // The size before the element is added is its index, so a nameless second element of
        // "parts" becomes "parts[1]".
        const std::string label = isNamed ? element["name"].get<std::string>() : std::to_string(elements.size());
        elements.emplace_back(element, fmt::format("{}[{}]", _place, label), _resolver);
    }
    return elements;
}

std::vector<std::pair<std::string, Reader>> Reader::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Reader>> members;
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        members.emplace_back(member.key(), Reader(member.value(), _place + " > " + member.key(), _resolver));
    }
    return members;
}

std::optional<Reader> Reader::Member(std::string_view name) const {
    Expect(IsObject(), "an object");
    // A missing member gives none, but one that is present and null gives a reader for which
    // `IsNull` is true.
    const auto member = _json->find(name);
    if (member == _json->end()) {
        return std::nullopt;
    }
    return Reader(*member, fmt::format("{} > {}", _place, name), _resolver);
}

Object& Reader::AsReference(const Type& reference) const {
    // `Fail` throws, so the resolver below is never null.
    if (_resolver == nullptr) {
        Fail("a reference cannot stand here");
    }
    return _resolver->Resolve(*this, reference);
}

// Keeps the place and the resolver, so faults in the other JSON are reported as if found here.
Reader Reader::WithJson(const Json& json) const {
    return {json, _place, _resolver};
}
// Leaves this reader as it was; the new one, and those taken from it, use the given resolver.
Reader Reader::WithResolver(const IReferenceResolver& resolver) const {
    return {*_json, _place, &resolver};
}
void Reader::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", _place, problem));
}

void Reader::Expect(bool isRight, std::string_view kind) const {
    if (!isRight) {
        // `type_name` gives the JSON library's word for what was found, such as "string" or
        // "null".
        Fail(fmt::format("expected {}, found {}", kind, _json->type_name()));
    }
}

} // namespace engine
