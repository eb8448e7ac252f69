#pragma once

#include "engine/reflect/Reader.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <functional>

namespace engine {

class PathResolver;

/// Builds a tree of scene objects from its JSON, which docs/engine/objects.md describes. First all objects and
/// components are made; then `ReadFields` fills them in, so references may point anywhere. Throws `ContentError`.
class TreeLoader {
public:
    /// What a key such as "model" does to the object that has it.
    using Keyword = void (*)(SceneObject& object, const Reader& value);

    /// Lets a higher layer of the engine add a key. Call it in a static initialiser.
    static bool AddKeyword(std::string key, Keyword apply);

    TreeLoader();
    ~TreeLoader();

    /// A template's root, outside the scene. The JSON must outlive the loader.
    std::unique_ptr<SceneObject> BuildTemplate(const Reader& source, std::string defaultName);
    /// A holder, outside the scene, whose children are the scene's "objects".
    std::unique_ptr<SceneObject> BuildScene(const Reader& source);
    void ReadFields();

    /// Builds one object from JSON text and puts it in the scene, for tests and tools.
    static Ref<SceneObject> CreateFromText(std::string_view json, SceneObject* parent = nullptr);

private:
    static Reader OpenTemplate(const Reader& use);
    const Type& TransformTypeFor(const Reader& source, const SceneObject* parent) const;
    void Apply(const Reader& source, SceneObject& object, SceneObject& fileRoot);
    void ApplyKey(const std::string& key, const Reader& value, SceneObject& object, SceneObject& fileRoot);
    void ApplyUse(const Reader& use, SceneObject& object);
    void AddComponents(const Reader& components, SceneObject& object);
    void AddChild(const Reader& source, SceneObject& parent, SceneObject& fileRoot);
    static void SetField(const std::string& address, const Reader& value, SceneObject& object);

    std::deque<std::unique_ptr<PathResolver>> _resolvers;
    std::vector<std::function<void()>> _fieldReads;
    int _useDepth = 0;
};

} // namespace engine
