#pragma once

#include "engine/reflect/Reader.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Resolves the references written on one object of a scene or template, or in a record.
class PathResolver : public IReferenceResolver {
public:
    /// For a record, which can refer only to assets and templates.
    PathResolver() = default;
    PathResolver(SceneObject& object, SceneObject& fileRoot) : _object(&object), _fileRoot(&fileRoot) {}

    Object& Resolve(const Reader& source, const Type& reference) const override;
    /// The object at a path; fails in the name of `source` when there is none.
    SceneObject& FindObject(std::string_view path, const Reader& source) const;

private:
    SceneObject* _object = nullptr;
    SceneObject* _fileRoot = nullptr;
};

} // namespace engine
