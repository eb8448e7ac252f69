#include "drive/Registry.h"
#include "drive/checks/Templates.h"
#include "engine/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Scenes.h"

namespace drive {
namespace {

/// Loading logs its own faults: unknown types and fields, wrong values, references to nothing.
void CheckThatEverythingLoads() {
    for (const Type* type : Type::All()) {
        // A mesh is a model's first, and a model of clips alone has none.
        const bool isAsset =
            type->Assets().load != nullptr && type != &Mesh::StaticType() && type != &SceneObject::StaticType();
        if (isAsset || type == &Record::StaticType()) {
            for (const std::string& path : Resources::List(*type)) {
                Resources::LoadAsset(*type, path);
            }
        }
    }
    for (const std::string& path : WholeTemplates()) {
        Resources::LoadTemplate(path);
    }
    for (const std::string& name : Scenes::Names()) {
        Scenes::Check(name);
    }
}

const bool IS_ADDED = Checks::Add({{"files", CheckThatEverythingLoads}});

} // namespace
} // namespace drive
