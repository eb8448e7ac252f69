/*
 * Turns the text of a reference field into the object it names. A field whose element type is an
 * asset goes to `Resources`; other text is split at its colon into an object path and an optional
 * type, the path is followed to an object, and that object or one of its components is picked.
 * Failures go through `source.Fail`, and the code after such a call relies on it not returning.
 */
#include "engine/resources/PathResolver.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace engine {
namespace {

Object& ResolveAsset(const Reader& source, const Type& reference) {
    const Type& wanted = *reference.Element();
    // A JSON object where a record is wanted is the record itself, written in place; otherwise the
    // value is read as a path.
    const bool isInPlace = source.IsObject() && wanted.IsA(Record::StaticType());
    Asset* asset =
        isInPlace ? &Resources::MakeRecord(source, wanted) : Resources::LoadAsset(wanted, source.AsText()).Get();
    if (asset == nullptr) {
        source.Fail(fmt::format("there is no {} \"{}\"", wanted.Name(), source.AsText()));
    }
    // All record classes are loaded as one kind, so a path may lead to a record of another class
    // than the field takes.
    if (!reference.Ops().accepts(*asset)) {
        source.Fail(fmt::format("expected a {}, found a {}", wanted.Name(), asset->GetType().Name()));
    }
    return *asset;
}

Object* FindFitting(SceneObject& object, const Type& reference, const Type* picked) {
    // With no type picked, the object itself comes before its components, and then the first
    // component that fits wins.
    if (picked == nullptr && reference.Ops().accepts(object)) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (reference.Ops().accepts(*component) && (picked == nullptr || component->GetType().IsA(*picked))) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

Object& PathResolver::Resolve(const Reader& source, const Type& reference) const {
    if (reference.Element() != nullptr && reference.Element()->IsA(Asset::StaticType())) {
        return ResolveAsset(source, reference);
    }

    const std::string_view text = source.AsText();
    const std::size_t colon = text.find(':');
    // "Door/Hinge:Light" gives the path "Door/Hinge" and the type `Light`. Without a colon,
    // `substr(0, colon)` below is the whole text.
    const Type* picked = colon != std::string_view::npos ? Type::Find(text.substr(colon + 1)) : nullptr;
    if (colon != std::string_view::npos && picked == nullptr) {
        source.Fail(fmt::format("there is no type \"{}\"", text.substr(colon + 1)));
    }

    SceneObject& object = FindObject(text.substr(0, colon), source);
    Object* fitting = FindFitting(object, reference, picked);
    if (fitting == nullptr) {
        const Type* wanted = picked != nullptr ? picked : reference.Element();
        source.Fail(fmt::format("{} has no {}", object.Path(), wanted != nullptr ? wanted->Name() : reference.Name()));
    }
    return *fitting;
}

SceneObject& PathResolver::FindObject(std::string_view path, const Reader& source) const {
    Ref<SceneObject> found;
    // "@Door" is the root of a template, "/Door" is looked up from the file's root, and "Door"
    // from the object that holds the reference.
    if (path.starts_with('@')) {
        found = Resources::LoadTemplate(path.substr(1));
    } else if (_object == nullptr) {
        source.Fail("a record names a template as \"@Path\"");
    } else {
        found = path.starts_with('/') ? _fileRoot->Find(path.substr(1)) : _object->Find(path);
    }
    if (!found) {
        source.Fail(fmt::format("there is no object \"{}\"", path));
    }
    return *found;
}

} // namespace engine
