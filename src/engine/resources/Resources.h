#pragma once

#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Loads assets, records and templates by path, once each. What is missing gives none, silently; what is faulty gives
/// none and an error line that names the file. A path has no extension and lies within its kind's folder.
class Resources {
public:
    /// `T` is an asset or record class; or `SceneObject` for a template; or a component on a template's root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return LoadAsset(T::StaticType(), path).template As<T>();
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadTemplate(path);
        } else {
            const Ref<SceneObject> root = LoadTemplate(path);
            return root ? root->GetComponent<T>() : Ref<T>();
        }
    }

    /// The records of a type in a folder and below it, sorted by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> loaded;
        for (const std::string& path : List(T::StaticType(), folder)) {
            if (const Ref<T> asset = Load<T>(path)) {
                loaded.push_back(asset);
            }
        }
        return loaded;
    }

    static Ref<Asset> LoadAsset(const Type& type, std::string_view path);
    static Ref<SceneObject> LoadTemplate(std::string_view path);
    /// A .json or .txt file in `content/texts/`.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Whether there is a file for that path, whether it has been loaded or not.
    static bool Exists(const Type& type, std::string_view path);
    /// Whether that path has been loaded, or has been tried and found faulty.
    static bool IsLoaded(const Type& type, std::string_view path);
    /// The paths of all files that could hold that type (`SceneObject` for templates) in a folder and below it.
    static std::vector<std::string> List(const Type& type, std::string_view folder = {});

    /// Makes a record of a JSON object that names its "type", or else is of `defaultType`. Throws `ContentError`.
    static Record& MakeRecord(const Reader& source, const Type& defaultType);
};

} // namespace engine
