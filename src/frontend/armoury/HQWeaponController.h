#pragma once

#include "engine/Engine.h"
#include "meta/weapons/WeaponTypes.h"

namespace engine {
class Camera;
class Texture;
} // namespace engine

/// The headquarters' weapon viewer: it shows one model to a camera that circles it and draws into a picture.
class HQWeaponController : public Component {
    ENGINE_TYPE(HQWeaponController, Component)

public:
    /// Empty outside the headquarters.
    static Ref<HQWeaponController> _pInstance() { return _instance; }
    Ref<Texture> _pPicture() const;

    /// NONE shows no model.
    void Activate(eWeaponType type);
    void Deactivate() { Owner().SetActive(false); }
    void ResetRotation();

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceCamera();

    static inline Ref<HQWeaponController> _instance;

    Ref<Camera> _camera;
    float _distance = 0;
    /// In the order of the weapon types.
    std::vector<Ref<SceneObject>> _allGuns;
};
