/*
 * Gives an object its model on creation, loaded from the folder that the scene's kit names. The
 * kit has to be created before the models, or they take the default folder.
 */
#include "run/world/scenery/CityModel.h"

#include "engine/render/model/Model.h"

namespace {

constexpr const char* DEFAULT_FOLDER = "Harbour";

} // namespace

ENGINE_DESCRIBE(CityKit, type) {
    type.Field("_folder", &CityKit::_folder);
}

std::string CityKit::Folder() {
    return _instance ? _instance->_folder : DEFAULT_FOLDER;
}

void CityKit::OnCreate() {
    _instance = this;
}

ENGINE_DESCRIBE(CityModel, type) {
    type.Field("_modelName", &CityModel::_modelName).Field("_isDressed", &CityModel::_isDressed);
}

void CityModel::OnCreate() {
    // The flag is set even if the load below fails, so a missing model is not tried again.
    if (std::exchange(_isDressed, true)) {
        return;
    }
    const std::string path = fmt::format("{}/{}", CityKit::Folder(), _modelName);
    if (const Ref<Model> model = Resources::Load<Model>(path)) {
        model->AttachTo(Owner());
    } else {
        Log::Error("{}: there is no model \"{}\"", Owner().Path(), path);
    }
}
