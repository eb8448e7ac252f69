#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class HUDHealthUnit;
class Weapon;

/// Shows whom the heroine is aiming at, how firm her lock is and how much health the target has left. Its parts hang
/// in a rectangle that fills the screen.
class HUDReticule : public Component {
    ENGINE_TYPE(HUDReticule, Component)

public:
    enum class eState { NO_TARGET, NO_LOS, LOS };

    static constexpr int MAX_HEALTH_UNITS = 10;
    static constexpr float TARGET_LOCK_TIME = 0.125f;

    static Ref<HUDReticule> _pInstance() { return _instance; }

    /// Every frame while there is a target. `targetTimer` is the time since it was chosen.
    void SetTarget(Vector2 normalisedScreenPosition, bool haveLOS, float targetTimer, const Weapon* weapon,
                   bool canDamagePlayer, float health, float maxHealth);
    void ClearTarget();

private:
    void OnCreate() override;
    void SetPartsVisible(bool isVisible);
    void ShowAimLine(Vector2 target, Vector2 block);
    void ShowHealth(float health, float maxHealth, Color color);
    void HideHealth();

    static inline Ref<HUDReticule> _instance;

    Ref<Image> _moveToCircle;
    Ref<Image> _moveToLine;
    Ref<RectTransform> _blockParent;
    Ref<Image> _mainReticle;
    Ref<HUDHealthUnit> _healthUnitBase;
    Color _colorBadTarget;
    Color _colorGoodTarget;
    Color _colorDangerTarget;
    float _healthUnitStartAngle = -90;
    float _healthUnitRange = 180;
    float _healthUnitSpacing = 10;

    float _aimLineFadeIn = 0;
    float _lockProgress = 0;
    std::vector<Ref<HUDHealthUnit>> _healthUnits;
};
