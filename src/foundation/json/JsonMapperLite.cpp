/*
 * Parses JSON text by letting the library's reader push tokens into a builder, which keeps a stack
 * of the containers still open. A container joins its parent only when it ends, so the top of the
 * stack is where the next value belongs. Member names wait beside their container until the value
 * arrives. Malformed text ends in an exception, while a refused or memberless document ends in an
 * empty result.
 */
#include "foundation/json/JsonMapperLite.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "foundation/json/JsonKind.h"

#include <nlohmann/json.hpp>

namespace {

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (JsonMapperLite::DO_DEBUG) {
        Log::Info("JsonMapperLite: {}", fmt::format(format, std::forward<Args>(args)...));
    }
}

/// Builds the tree from the tokens of the library's reader, whose interface sets the names of the methods.
class TreeBuilder final : public Json::json_sax_t {
public:
    // Moves the tree out, so it can be taken once. `[1, 2]` gives nothing because no member was
    // stored, while `[{"a": 1}]` gives the whole array.
    std::optional<Json> TakeResult() { return _loadedAnything ? std::move(_root) : std::nullopt; }

    // Answering true without adding anything drops the element and lets the reader go on.
    bool null() override { return IsInArray() || AddScalar("Null"); }
    bool boolean(bool value) override { return AddScalar(value); }
    bool number_integer(std::int64_t value) override { return AddScalar(value); }
    bool number_float(double value, const std::string&) override { return AddScalar(value); }
    bool string(std::string& value) override { return AddScalar(std::move(value)); }
    bool binary(Json::binary_t&) override { return true; }

    // Whole numbers are kept signed where they fit. From 9223372036854775808 upwards they become
    // doubles, which lose the lowest digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? AddScalar(static_cast<std::int64_t>(value))
                                                  : AddScalar(static_cast<double>(value));
    }

    bool start_object(std::size_t) override {
        if (_open.empty()) {
            Trace("Json checked and started with a Object.");
        } else {
            Trace("{}Object Started", IsInArray() ? "Array " : "");
        }
        // The node starts as null and turns into an object when its first member is assigned in
        // `Add`. Without members it stays null.
        return Open(Json());
    }

    bool key(std::string& name) override {
        Trace("Property name found [{}]", name);
        // Each open node has its own name, so a nested object cannot overwrite the name its parent
        // is waiting to use.
        _open.back().memberName = std::move(name);
        return true;
    }

    bool end_object() override {
        Trace("Object Ended");
        return Close();
    }

    bool start_array(std::size_t) override {
        if (_open.empty()) {
            Trace("Json checked and started with a Array.");
        }
        Trace("Array Started");
        return Open(Json::array());
    }

    bool end_array() override {
        Trace("Array Ended");
        return Close();
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Throwing keeps broken text apart from a refused scalar, which stops the reader by
        // returning false.
        throw std::runtime_error(error.what());
    }

private:
    /// An object or array whose end is yet to come.
    struct OpenNode {
        Json node;
        std::string memberName;
    };

    bool IsInArray() const { return !_open.empty() && _open.back().node.is_array(); }

    bool Open(Json node) {
        // Checked before the push: 200 containers may be open at once, and the next one throws.
        if (std::ssize(_open) >= JsonMapperLite::MAX_DEPTH) {
            throw std::runtime_error("JSON is nested too deeply");
        }
        _open.push_back({std::move(node), {}});
        return true;
    }

    bool Close() {
        // The node is moved out before the pop destroys its slot, and the pop comes before `Add`
        // so that the parent is on top again.
        Json node = std::move(_open.back().node);
        _open.pop_back();
        Add(std::move(node));
        return true;
    }

    bool AddScalar(Json value) {
        // A document that is just a scalar, such as `42`, is refused. False stops the reader.
        if (_open.empty()) {
            Log::Error("Unexpected Token when reading JSONData");
            return false;
        }
        if (JsonMapperLite::DO_DEBUG) {
            TraceScalar(value);
        }
        Add(std::move(value));
        return true;
    }

    void TraceScalar(const Json& value) const {
        std::string kind = EnumName(JsonKindOf(value));
        if (IsInArray()) {
            kind = "Array " + (value.is_boolean() ? "bool" : Strings::ToLower(kind));
        }
        Trace("{} found [{}]", kind, value.is_string() ? value.get<std::string>() : value.dump());
    }

    void Add(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (IsInArray()) {
            _open.back().node.push_back(std::move(value));
        } else {
            // A repeated name replaces the earlier value: `{"a": 1, "a": 2}` keeps 2.
            _open.back().node[_open.back().memberName] = std::move(value);
            _loadedAnything = true;
        }
    }

    std::vector<OpenNode> _open;
    std::optional<Json> _root;
    bool _loadedAnything = false;
};

} // namespace

std::optional<Json> JsonMapperLite::ToObject(std::string_view text) {
    TreeBuilder builder;
    // The returned flag can be ignored: it is false only after a refused scalar, and the builder
    // then holds nothing to take.
    Json::sax_parse(text, &builder);
    return builder.TakeResult();
}
