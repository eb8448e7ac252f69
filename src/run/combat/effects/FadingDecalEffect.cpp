/*
 * Runs one decal from Activate until its life is used up, when it switches its own object off and
 * so becomes idle for the pool. Activate sets place, turn and size afresh, because the same object
 * serves many marks.
 */
#include "run/combat/effects/FadingDecalEffect.h"

#include "engine/render/MeshRenderer.h"

ENGINE_DESCRIBE(FadingDecalEffect, type) {
    type.Field("_totalLife", &FadingDecalEffect::_totalLife)
        .Field("_randomStartRotation", &FadingDecalEffect::_randomStartRotation)
        .Field("_doFade", &FadingDecalEffect::_doFade)
        .Field("_spinSpeed", &FadingDecalEffect::_spinSpeed)
        .Field("_growSpeed", &FadingDecalEffect::_growSpeed)
        .Field("_doRandomSize", &FadingDecalEffect::_doRandomSize)
        .Field("_separateAxis", &FadingDecalEffect::_separateAxis)
        .Field("_sizeRange", &FadingDecalEffect::_sizeRange);
}

void FadingDecalEffect::Activate(Vector3 position, Vector3 normal, float size) {
    _life = _totalLife;
    Transform& decal = GetTransform();
    decal.SetPosition(position);
    // Forward points into the surface, so turns about z keep the mark flat on it.
    decal.SetForward(-normal);
    if (_randomStartRotation) {
        decal.Rotate(Vector3(0, 0, Random::Range(0, 360)));
    }
    Vector3 scale(size);
    if (_doRandomSize) {
        scale.x *= Random::Range(_sizeRange.x, _sizeRange.y);
        // Without separate axes one draw serves both, which keeps the shape: a size of 2 and a
        // draw of 1.5 give 3 by 3.
        scale.y = _separateAxis ? size * Random::Range(_sizeRange.x, _sizeRange.y) : scale.x;
    }
    decal.SetLocalScale(scale);
    RefreshColors();
}

void FadingDecalEffect::RefreshColors() {
    if (_doFade) {
        // Fades evenly: with 0.5 left of 2 the alpha is 0.25.
        GetComponent<MeshRenderer>()->SetTint(Colors::WHITE.WithAlpha(_life / _totalLife));
    }
}

void FadingDecalEffect::OnFrame() {
    _life -= Time::Delta();
    if (_life <= 0) {
        Owner().SetActive(false);
        // Leaves before the tint is set, so the alpha cannot go below zero.
        return;
    }
    RefreshColors();
    GetTransform().Rotate({0, 0, _spinSpeed * Time::Delta()});
    GetTransform().SetLocalScale(GetTransform().LocalScale() + _growSpeed * Time::Delta());
}
