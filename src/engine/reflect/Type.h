#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class EnumTable;
class Reader;

/// For a deep copy: each original object and its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Types refer to each other through functions, so that they may do so in circles and in any order.
using TypeGetter = const Type& (*)();

/// A described field or property. `owner` is the address of a struct, or the `Object*` of an object.
class Field {
public:
    Field(std::string name, TypeGetter type) : _name(std::move(name)), _type(type) {}
    virtual ~Field() = default;

    const std::string& Name() const { return _name; }
    const Type& GetType() const { return _type(); }

    /// A property goes through a getter and a setter, and has no address.
    virtual bool IsProperty() const { return true; }
    virtual void* Address(void* /*owner*/) const { return nullptr; }
    /// Empty for a shorthand, which can only be written.
    virtual std::any Get(void* owner) const = 0;
    /// False when the value is of another type, or the property has no setter.
    virtual bool Set(void* owner, const std::any& value) const = 0;
    virtual void Read(void* owner, const Reader& source) const = 0;
    virtual void Copy(void* toOwner, void* fromOwner, const CopyMap& copies) const = 0;

private:
    std::string _name;
    TypeGetter _type;
};

/// A method that content, clips and messages can call by name. It takes one argument at most.
class Method {
public:
    Method(std::string name, TypeGetter argument) : _name(std::move(name)), _argument(argument) {}
    virtual ~Method() = default;

    const std::string& Name() const { return _name; }
    /// Null when it takes none.
    const Type* ArgumentType() const { return _argument != nullptr ? &_argument() : nullptr; }
    /// False when the argument does not fit. A method without one ignores what it is given.
    virtual bool Call(Object& target, const std::any& argument) const = 0;

private:
    std::string _name;
    TypeGetter _argument;
};

/// What is known of a class or a value's type at run time. `TypeOf<T>()` makes it, from `ENGINE_DESCRIBE` for classes.
///
/// Values travel as `void*` to the C++ value, or boxed in `std::any`. A box holds the C++ value itself, except that
/// every reference is boxed as `Ref<Object>`.
class Type {
public:
    enum class eKind {
        BOOL,
        INTEGER,
        NUMBER,
        TEXT,
        ENUM,
        PLAIN,
        OPTIONAL,
        LIST,
        ARRAY,
        MAP,
        REFERENCE,
        STRUCT,
        OBJECT
    };

    /// How the type's values are handled. What does not apply to its kind is null.
    struct Operations {
        void (*read)(void* value, const Reader& source) = nullptr;
        void (*assign)(void* to, const void* from) = nullptr;
        void (*remap)(void* value, const CopyMap& copies) = nullptr;
        std::string (*toText)(const void* value) = nullptr;
        std::any (*box)(const void* value) = nullptr;
        bool (*unbox)(void* value, const std::any& boxed) = nullptr;
        /// A default value that lives as long as the pointer does.
        std::shared_ptr<void> (*makeValue)() = nullptr;

        // LIST and ARRAY. An OPTIONAL is a list of none or one.
        std::size_t (*size)(const void* list) = nullptr;
        void* (*element)(void* list, std::size_t index) = nullptr;
        void (*resize)(void* list, std::size_t size) = nullptr;

        // REFERENCE
        Object* (*target)(const void* reference) = nullptr;
        bool (*accepts)(Object& candidate) = nullptr;

        // OBJECT
        std::unique_ptr<Object> (*create)() = nullptr;
    };

    /// Where the assets of a type lie under the content folder, and how one is read. `load` throws on a bad file.
    struct AssetSource {
        std::string folder;
        std::vector<std::string> extensions;
        std::unique_ptr<Object> (*load)(const std::filesystem::path& file) = nullptr;
    };

    Type(eKind kind, const std::type_info& info);

    /// A class by its short or its full name; null when none is described.
    static const Type* Find(std::string_view name);
    /// Every described class, by name.
    static std::vector<const Type*> All();
    /// The type of a boxed value; null when nothing has asked for that type yet.
    static const Type* Of(const std::any& boxed);
    static bool Register(TypeGetter type);

    eKind Kind() const { return _kind; }
    const std::string& Name() const { return _name; }
    /// With namespaces and enclosing classes, joined by "::".
    const std::string& FullName() const { return _fullName; }
    const Type* Base() const { return _base != nullptr ? &_base() : nullptr; }
    /// Whether this is `other` or derives from it.
    bool IsA(const Type& other) const;
    /// What a container holds or a reference points at; null for a reference to an interface.
    const Type* Element() const { return _element != nullptr ? &_element() : nullptr; }
    const EnumTable* Enumerators() const { return _enumerators; }
    const Operations& Ops() const { return _operations; }
    const AssetSource& Assets() const { return _assets; }

    /// Inherited fields included, the root class's first.
    const std::vector<const Field*>& Fields() const { return _fields; }
    const Field* FindField(std::string_view name) const;
    /// The most derived class's method wins.
    const Method* FindMethod(std::string_view name) const;

    /// Null for an abstract class.
    std::unique_ptr<Object> Create() const;
    /// Sets the fields that a JSON object names, in its order. An unknown member is an error, except `ignored`.
    void ReadFields(void* owner, const Reader& source, std::string_view ignored = {}) const;
    void ReadField(void* owner, std::string_view name, const Reader& source) const;
    void CopyFields(void* toOwner, void* fromOwner, const CopyMap& copies) const;
    /// Reads a value of this type into a box.
    std::any ReadBoxed(const Reader& source) const;
    /// A value as a person would like to read it.
    std::string ToText(const void* value) const;

private:
    friend class TypeEditor;

    eKind _kind;
    std::string _fullName;
    std::string _name;
    TypeGetter _base = nullptr;
    TypeGetter _element = nullptr;
    const EnumTable* _enumerators = nullptr;
    Operations _operations;
    AssetSource _assets;
    std::vector<const Field*> _fields;
    std::vector<std::unique_ptr<const Field>> _ownFields;
    std::vector<std::unique_ptr<const Method>> _ownMethods;
};

/// Makes a `Type` and fills it in. Types last for the whole process.
class TypeEditor {
public:
    TypeEditor(Type::eKind kind, const std::type_info& info);

    const Type& GetType() const { return *_type; }
    Type::Operations& Ops() { return _type->_operations; }
    void SetBase(TypeGetter base);
    void SetElement(TypeGetter element) { _type->_element = element; }
    void SetEnumerators(const EnumTable& table) { _type->_enumerators = &table; }
    void SetAssets(Type::AssetSource assets);
    /// These take ownership.
    void AddField(const engine::Field* field);
    void AddMethod(const engine::Method* method);

private:
    Type* _type;
};

/// The C++ name of any type, with its namespaces.
std::string FullTypeName(const std::type_info& info);
/// The same without namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& info);

template <class T>
class TypeBuilder;

} // namespace engine

/// Stands first in a described value type; `ENGINE_DESCRIBE` lists its fields in the .cpp.
#define ENGINE_STRUCT(Self)                                                                                            \
public:                                                                                                                \
    static const ::engine::Type& StaticType();                                                                         \
    static void Describe(::engine::TypeBuilder<Self>& type);

/// Stands first in every component, record and asset class; `ENGINE_DESCRIBE` lists its members in the .cpp.
#define ENGINE_TYPE(Self, ...)                                                                                         \
    ENGINE_STRUCT(Self)                                                                                                \
    using BaseType = __VA_ARGS__;                                                                                      \
    const ::engine::Type& GetType() const override {                                                                   \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:
