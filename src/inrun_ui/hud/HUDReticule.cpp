/*
 * Moves a reticle from the centre of the screen onto a target, with a line and a circle that point
 * the way, and rings it with the target's health. SetTarget does all the work and is called every
 * frame, since the motion, the lock and the fades advance by one step per call. ClearTarget hides
 * everything and resets that progress. The health segments are made once and reused; each plays
 * its own disappearance.
 */
#include "inrun_ui/hud/HUDReticule.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "inrun_ui/hud/HUDHealthUnit.h"

namespace {

constexpr Vector2 SCREEN_CENTRE{0.5f, 0.5f};
constexpr float TRAVEL_TIME = 0.5f;
constexpr float SHRINK_TIME = 0.25f;
constexpr float START_SCALE = 3;
constexpr float LINE_FADE_IN_TIME = 0.25f;
constexpr float LINE_WIDTH = 20;
/// The line fades in between these two lengths, in screen heights.
constexpr float LINE_HIDDEN_LENGTH = 0.1f;
constexpr float LINE_VISIBLE_LENGTH = 0.3f;
constexpr float FULL_CIRCLE = 360;

} // namespace

ENGINE_DESCRIBE(HUDReticule, type) {
    type.Field("_moveToCircle", &HUDReticule::_moveToCircle)
        .Field("_moveToLine", &HUDReticule::_moveToLine)
        .Field("_blockParent", &HUDReticule::_blockParent)
        .Field("_mainReticle", &HUDReticule::_mainReticle)
        .Field("_healthUnitBase", &HUDReticule::_healthUnitBase)
        .Field("_colorBadTarget", &HUDReticule::_colorBadTarget)
        .Field("_colorGoodTarget", &HUDReticule::_colorGoodTarget)
        .Field("_colorDangerTarget", &HUDReticule::_colorDangerTarget)
        .Field("_healthUnitStartAngle", &HUDReticule::_healthUnitStartAngle)
        .Field("_healthUnitRange", &HUDReticule::_healthUnitRange)
        .Field("_healthUnitSpacing", &HUDReticule::_healthUnitSpacing);
}

void HUDReticule::OnCreate() {
    _instance = this;
    // The segment from the scene serves as the first unit and as the model for the others.
    _healthUnits = {_healthUnitBase};
    while (std::ssize(_healthUnits) < MAX_HEALTH_UNITS) {
        _healthUnits.push_back(Instantiate(*_healthUnitBase, _healthUnitBase->Owner().Parent()));
    }
    // Comes after the loop so that the copies are hidden as well.
    ClearTarget();
}

void HUDReticule::ClearTarget() {
    SetPartsVisible(false);
    // The next target's reticle starts its journey from here.
    _blockParent->SetAnchors(SCREEN_CENTRE, SCREEN_CENTRE);
    _aimLineFadeIn = 0;
    _lockProgress = 0;
    HideHealth();
}

void HUDReticule::SetTarget(Vector2 normalisedScreenPosition, bool haveLOS, float targetTimer, const Weapon* /*weapon*/,
                            bool canDamagePlayer, float health, float maxHealth) {
    SetPartsVisible(true);

    // Starts from where the reticle is now, not from a stored origin, so it follows a target that
    // moves. At 0.1 s it covers a fifth of the remaining gap, and at 0.5 s all of it.
    const Vector2 block = Math::Lerp(_blockParent->AnchorMin(), normalisedScreenPosition, targetTimer / TRAVEL_TIME);
    _blockParent->SetAnchors(block, block);
    // Shrinks from 3 to 1; halfway, at 0.125 s, the scale is 2.
    _blockParent->SetLocalScale(Vector3(Math::Lerp(START_SCALE, 1, targetTimer / SHRINK_TIME)));
    ShowAimLine(normalisedScreenPosition, block);

    const float lockStep = Time::UnscaledDelta() / TARGET_LOCK_TIME;
    _lockProgress = Math::Clamp01(_lockProgress + (haveLOS ? lockStep : -lockStep));
    // A frame of 0.025 s moves the lock by 0.2 either way. This cap ties it to the age of the
    // target: at 0.05 s it can't pass 0.4, so a lock built on one target doesn't carry over when
    // the timer restarts for another.
    _lockProgress = std::min(_lockProgress, targetTimer / TARGET_LOCK_TIME);

    const Color locked = canDamagePlayer ? _colorDangerTarget : _colorGoodTarget;
    const Color color = Color::Lerp(_colorBadTarget, locked, _lockProgress);
    _mainReticle->SetColor(color);
    ShowHealth(health, maxHealth, color);
}

void HUDReticule::SetPartsVisible(bool isVisible) {
    for (const Ref<Image>& part : {_mainReticle, _moveToCircle, _moveToLine}) {
        part->Owner().SetActive(isVisible);
    }
}

void HUDReticule::ShowAimLine(Vector2 target, Vector2 block) {
    RectTransform& line = _moveToLine->GetRect();
    // Measured on the canvas, so that the line meets the reticle at any size of the window.
    const Vector2 screen = line.ParentRect()->Size();
    // Anchors are fractions of the screen, so they are scaled to canvas units before a length or
    // an angle is taken.
    const Vector2 span = (target - block) * screen;
    const float length = glm::length(span);

    _moveToCircle->GetRect().SetAnchors(target, target);
    line.SetAnchors(target, target);
    // The angle is measured from straight up: a target directly above the reticle gives 0, one
    // directly to its right gives -90.
    line.SetLocalEulerAngles({0, 0, std::atan2(-span.x, span.y) * Math::RAD_TO_DEG});
    line.SetSizeDelta({LINE_WIDTH, length});

    _aimLineFadeIn = Math::Clamp01(_aimLineFadeIn + Time::UnscaledDelta() / LINE_FADE_IN_TIME);
    const float visibility = Math::InverseLerp(LINE_HIDDEN_LENGTH, LINE_VISIBLE_LENGTH, length / screen.y);
    // The weaker of the two fades wins. A line of 0.2 screen heights allows 0.5, so it fades as
    // the reticle closes in. The timed fade restarts only in ClearTarget, not on a change of
    // target.
    const Color color = Colors::WHITE.WithAlpha(std::min(_aimLineFadeIn, visibility));
    _moveToLine->SetColor(color);
    _moveToCircle->SetColor(color);
}

void HUDReticule::ShowHealth(float health, float maxHealth, Color color) {
    const int unitCount = Math::CeilToInt(maxHealth);
    if (unitCount <= 0) {
        HideHealth();
        return;
    }
    // Rounded up, so a health of 2.5 still shows three segments.
    const int unitsLeft = Math::CeilToInt(health);
    // With the default fields and four units, each arc is 45 degrees and its fill is 35/360. The
    // first angle is -95 and the next -140, which leaves 10 degrees between neighbours.
    const float arc = _healthUnitRange / static_cast<float>(unitCount);
    const float fill = (arc - _healthUnitSpacing) / FULL_CIRCLE;
    const float firstAngle = _healthUnitStartAngle - _healthUnitSpacing / 2;
    for (int i = 0; i < MAX_HEALTH_UNITS; ++i) {
        if (i < unitsLeft) {
            _healthUnits[i]->Activate(firstAngle - arc * static_cast<float>(i), fill, color);
        } else {
            // Lost segments fade out; those already hidden ignore the call.
            _healthUnits[i]->Deactivate(false);
        }
    }
}

void HUDReticule::HideHealth() {
    for (const Ref<HUDHealthUnit>& unit : _healthUnits) {
        unit->Deactivate(true);
    }
}
