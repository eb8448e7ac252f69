#pragma once

#include "engine/reflect/Members.h"

namespace engine {

/// What `ENGINE_DESCRIBE` lists a type's members with.
template <class T>
class TypeBuilder {
public:
    /// Makes the type from its `Describe`. Called once, by `StaticType`.
    static const Type& Build() {
        TypeBuilder builder;
        T::Describe(builder);
        return builder._editor.GetType();
    }

    /// A data member: loaded, copied, inspected and animated.
    template <class Value, class Class>
    TypeBuilder& Field(const char* name, Value Class::*member) {
        _editor.AddField(new detail::DataField<T, Value>(name, member));
        return *this;
    }

    /// The same through a getter and a setter, for a value whose change has effects.
    template <class Result, class Argument, class GetterClass, class SetterClass>
    TypeBuilder& Property(const char* name, Result (GetterClass::*get)() const, void (SetterClass::*set)(Argument)) {
        return AddProperty<Argument>(name, get, set);
    }

    /// A value that can only be inspected.
    template <class Result, class Class>
    TypeBuilder& Property(const char* name, Result (Class::*get)() const) {
        return AddProperty<Result>(name, get, nullptr);
    }

    /// A second way for content and clips to set what other fields hold. It is neither read nor copied.
    template <class Argument, class Class>
    TypeBuilder& Shorthand(const char* name, void (Class::*set)(Argument)) {
        return AddProperty<Argument>(name, nullptr, set);
    }

    /// A method for buttons, clip events and messages.
    template <class Result, class Class, class... Argument>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Argument...)) {
        _editor.AddMethod(new detail::BoundMethod<T, Result, Argument...>(name, method));
        return *this;
    }

    /// Gives a struct its own notation in content, in place of an object of fields. `value` points at a `T`.
    TypeBuilder& ReadWith(void (*read)(void* value, const Reader& source)) {
        _editor.Ops().read = read;
        return *this;
    }

    /// For a struct that holds references outside its described fields.
    TypeBuilder& RemapWith(void (*remap)(void* value, const CopyMap& copies)) {
        _editor.Ops().remap = remap;
        return *this;
    }

    /// Makes an asset class loadable by path, through its `static std::unique_ptr<T> FromFile(path)`.
    TypeBuilder& LoadedFrom(std::string folder, std::vector<std::string> extensions) {
        const auto load = [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
            return T::FromFile(file);
        };
        _editor.SetAssets({std::move(folder), std::move(extensions), load});
        return *this;
    }

private:
    TypeBuilder() : _editor(Start()) {}

    static TypeEditor Start() {
        if constexpr (std::is_base_of_v<Object, T>) {
            TypeEditor editor(Type::eKind::OBJECT, typeid(T));
            editor.SetBase(&T::BaseType::StaticType);
            if constexpr (std::is_default_constructible_v<T>) {
                editor.Ops().create = [] { return std::unique_ptr<Object>(new T()); };
            }
            return editor;
        } else {
            TypeEditor editor = detail::ValueType<T>(Type::eKind::STRUCT);
            Type::Operations& ops = editor.Ops();
            ops.read = [](void* value, const Reader& source) { T::StaticType().ReadFields(value, source); };
            ops.remap = [](void* value, const CopyMap& copies) { detail::RemapFields(T::StaticType(), value, copies); };
            return editor;
        }
    }

    template <class Value, class Getter, class Setter>
    TypeBuilder& AddProperty(const char* name, Getter get, Setter set) {
        _editor.AddField(new detail::PropertyField<T, std::remove_cvref_t<Value>, Getter, Setter>(name, get, set));
        return *this;
    }

    TypeEditor _editor;
};

} // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Opens the description of a class or struct, and makes the type known by its name. The body follows.
#define ENGINE_DESCRIBE(Self, builder)                                                                                 \
    const ::engine::Type& Self::StaticType() {                                                                         \
        static const ::engine::Type& described = ::engine::TypeBuilder<Self>::Build();                                 \
        return described;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(IS_REGISTERED_, __LINE__) =                                         \
        ::engine::Type::Register(&Self::StaticType);                                                                   \
    void Self::Describe([[maybe_unused]] ::engine::TypeBuilder<Self>& builder)

/// The same, in its header, for a class template with one type parameter, which the body knows as `T`.
#define ENGINE_DESCRIBE_TEMPLATE(Self, builder)                                                                        \
    template <class T>                                                                                                 \
    const ::engine::Type& Self<T>::StaticType() {                                                                      \
        static const ::engine::Type& described = ::engine::TypeBuilder<Self>::Build();                                 \
        return described;                                                                                              \
    }                                                                                                                  \
    template <class T>                                                                                                 \
    void Self<T>::Describe([[maybe_unused]] ::engine::TypeBuilder<Self>& builder)
