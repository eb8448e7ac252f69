/*
 * Keeps the registry of run-time types and does the work on values that needs no knowledge of
 * their C++ type. A `TypeEditor` enters a blank `Type` and fills it in through later calls.
 * Getters queued by `Register` run at the next lookup by name or listing. Reading goes from each
 * member of a JSON object to the `Field` of that name, while boxing and text go through the type's
 * `Operations`.
 */
#include "engine/reflect/Type.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Reader.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <typeindex>

namespace engine {
namespace {

struct Registry {
    // Held by pointer, so a `Type` keeps its address while this vector grows.
    std::vector<std::unique_ptr<Type>> types;
    std::unordered_map<std::type_index, const Type*> byInfo;
    /// Described before main(), and made only when a class is first sought by name.
    std::vector<TypeGetter> unmade;
    std::map<std::string, const Type*, std::less<>> classes;
};

const std::map<std::string, const Type*, std::less<>>& Classes() {
    Registry& registry = Lasting<Registry>();
    // The queue is emptied before the getters run, so one that registers another class does not
    // disturb this loop; the next call picks that class up.
    for (const TypeGetter getter : std::exchange(registry.unmade, {})) {
        const Type& type = getter();
        // After `a::Foo` and then `b::Foo`, "Foo" finds the first, and both full names work. A
        // full name takes its key even from another class's short name.
        registry.classes.emplace(type.Name(), &type);
        registry.classes.insert_or_assign(type.FullName(), &type);
    }
    return registry.classes;
}

} // namespace

std::string FullTypeName(const std::type_info& info) {
    // The buffer comes from malloc and is null on failure, when the mangled name serves instead.
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr);
    std::string name = demangled != nullptr ? demangled : info.name();
    std::free(demangled);
    return name;
}

std::string ShortTypeName(const std::type_info& info) {
    const std::string name = FullTypeName(info);
    // Searching back from the first '<' skips scopes inside template arguments:
    // `engine::Ref<engine::Object>` gives `Ref<engine::Object>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

const Type& Object::StaticType() {
    static const Type& type = TypeEditor(Type::eKind::OBJECT, typeid(Object)).GetType();
    return type;
}

Type::Type(eKind kind, const std::type_info& info)
    : _kind(kind), _fullName(FullTypeName(info)), _name(kind == eKind::TEXT ? "string" : ShortTypeName(info)) {}

const Type* Type::Find(std::string_view name) {
    const auto found = Classes().find(name);
    return found != Classes().end() ? found->second : nullptr;
}

std::vector<const Type*> Type::All() {
    std::vector<const Type*> types;
    for (const auto& [name, type] : Classes()) {
        // A class can stand under two keys; counting only the full name lists it once.
        if (name == type->FullName()) {
            types.push_back(type);
        }
    }
    return types;
}

const Type* Type::Of(const std::any& boxed) {
    // This does not run the queue of unmade classes, unlike `Find`.
    const auto& byInfo = Lasting<Registry>().byInfo;
    const auto found = byInfo.find(boxed.type());
    return found != byInfo.end() ? found->second : nullptr;
}

bool Type::Register(TypeGetter type) {
    Lasting<Registry>().unmade.push_back(type);
    return true;
}

bool Type::IsA(const Type& other) const {
    return this == &other || (Base() != nullptr && Base()->IsA(other));
}

const Field* Type::FindField(std::string_view name) const {
    for (const Field* field : _fields) {
        if (field->Name() == name) {
            return field;
        }
    }
    return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const {
    for (const auto& method : _ownMethods) {
        if (method->Name() == name) {
            return method.get();
        }
    }
    return Base() != nullptr ? Base()->FindMethod(name) : nullptr;
}

std::unique_ptr<Object> Type::Create() const {
    return _operations.create != nullptr ? _operations.create() : nullptr;
}

void Type::ReadFields(void* owner, const Reader& source, std::string_view ignored) const {
    // A fault part way throws and leaves the earlier members set. Fields that are not named keep
    // their values.
    for (const auto& [name, member] : source.Members()) {
        if (name != ignored) {
            ReadField(owner, name, member);
        }
    }
}

void Type::ReadField(void* owner, std::string_view name, const Reader& source) const {
    const Field* field = FindField(name);
    if (field == nullptr) {
        source.Fail(fmt::format("{} has no field \"{}\"", _name, name));
    }
    field->Read(owner, source);
}

void Type::CopyFields(void* toOwner, void* fromOwner, const CopyMap& copies) const {
    for (const Field* field : _fields) {
        field->Copy(toOwner, fromOwner, copies);
    }
}

std::any Type::ReadBoxed(const Reader& source) const {
    // Needs a type whose `makeValue`, `read` and `box` are set. The box gets its own copy, and the
    // temporary is freed even if reading throws.
    const std::shared_ptr<void> value = _operations.makeValue();
    _operations.read(value.get(), source);
    return _operations.box(value.get());
}

std::string Type::ToText(const void* value) const {
    if (_operations.toText != nullptr) {
        return _operations.toText(value);
    }
    if (_operations.size != nullptr) {
        // A vector of three ints gives "int[3]".
        return fmt::format("{}[{}]", Element()->Name(), _operations.size(value));
    }
    return _name;
}

TypeEditor::TypeEditor(Type::eKind kind, const std::type_info& info) {
    Registry& registry = Lasting<Registry>();
    _type = registry.types.emplace_back(std::make_unique<Type>(kind, info)).get();
    registry.byInfo.emplace(info, _type);
}

void TypeEditor::SetBase(TypeGetter base) {
    _type->_base = base;
    // Replaces the whole list, so this must come before `AddField`, and the base must be complete:
    // fields a and b here, then c added, give a, b, c.
    _type->_fields = base().Fields();
}

void TypeEditor::SetAssets(Type::AssetSource assets) {
    _type->_assets = std::move(assets);
}

void TypeEditor::AddField(const engine::Field* field) {
    _type->_ownFields.emplace_back(field);
    _type->_fields.push_back(field);
}

void TypeEditor::AddMethod(const engine::Method* method) {
    _type->_ownMethods.emplace_back(method);
}

} // namespace engine
