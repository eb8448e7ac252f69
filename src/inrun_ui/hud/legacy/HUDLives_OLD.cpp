/*
 * Builds a row of heart images from a template, paints them full or empty, and moves a fading
 * glint along them. Initialise has to run first, since SetLives and the glint's movement both work
 * on the list it fills.
 */
#include "inrun_ui/hud/legacy/HUDLives_OLD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

ENGINE_DESCRIBE(HUDLives_OLD, type) {
    type.Field("_pipFull", &HUDLives_OLD::_pipFull)
        .Field("_pipEmpty", &HUDLives_OLD::_pipEmpty)
        .Field("_updateEffectImage", &HUDLives_OLD::_updateEffectImage)
        .Field("_lifeHeartRef", &HUDLives_OLD::_lifeHeartRef)
        .Field("_heartRect", &HUDLives_OLD::_heartRect);
}

void HUDLives_OLD::OnCreate() {
    _instance = this;
}

void HUDLives_OLD::Initialise(int currentHearts, int maxHearts) {
    for (const Ref<SceneObject>& child : _heartRect->Owner().Children()) {
        // The template may sit somewhere under this same parent, so the child that holds it is
        // spared; the copies below need it.
        if (!_lifeHeartRef->Owner().IsWithin(*child)) {
            Destroy(child);
        }
    }
    _lifeHearts.clear();
    for (int i = 0; i < maxHearts; ++i) {
        const Ref<Image> heart = Instantiate(*_lifeHeartRef, &_heartRect->Owner());
        heart->GetTransform().SetLocalScale(Vector3(1));
        heart->Owner().SetActive(true);
        _lifeHearts.push_back(heart);
    }
    _updateEffectImage->SetEnabled(false);
    _addLifeEffectTime = 0;
    // Comes last because it paints the hearts just created.
    SetLives(currentHearts);
}

void HUDLives_OLD::SetLives(int count) {
    for (int i = 0; i < std::ssize(_lifeHearts); ++i) {
        // With five hearts and a count of 3, hearts 0 to 2 are full. A count beyond the row simply
        // fills it.
        _lifeHearts[i]->SetSprite(i < count ? _pipFull : _pipEmpty);
    }
}

void HUDLives_OLD::DoAddLifeEffect() {
    _addLifeEffectTime = ADD_LIFE_EFFECT_TIME;
    _updateEffectImage->SetEnabled(true);
}

void HUDLives_OLD::OnFrame() {
    if (_addLifeEffectTime <= 0) {
        return;
    }
    _addLifeEffectTime = std::max(0.0f, _addLifeEffectTime - Time::Delta());
    const float progress = 1 - _addLifeEffectTime / ADD_LIFE_EFFECT_TIME;
    _updateEffectImage->SetEnabled(_addLifeEffectTime > 0);
    _updateEffectImage->SetColor(Colors::WHITE.WithAlpha(1 - progress));
    // Two hearts are needed to measure the spacing; with fewer, the glint fades where it is.
    if (_lifeHearts.size() >= 2) {
        const Vector3 first = _lifeHearts[0]->GetTransform().Position();
        const Vector3 step = _lifeHearts[1]->GetTransform().Position() - first;
        // Halfway through, the glint is 2.5 spacings from the first heart at half opacity.
        _updateEffectImage->GetTransform().SetPosition(first + step * (ADD_LIFE_MOVE_HEARTS * progress));
    }
}
