#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

#include <deque>

class HUDSlidingText;

/// Queues the announcements that slide across a run, and lets them in one after another.
class HUDSlideTextController : public Component {
    ENGINE_TYPE(HUDSlideTextController, Component)

public:
    /// Each is an index into the texts.
    enum class eText {
        NONE = -1,
        COMBO_2,
        COMBO_3,
        COMBO_4,
        COMBO_PLUS,
        ENEMY,
        CHOPPER,
        MAGNET,
        SHIELD,
        DOUBLE_SCORE,
        ZELPHOR_FOUND,
        SECRET_FILE_FOUND,
        PACKAGE_FOUND,
        BOMB_FOUND,
        CAMERA_DESTROYED,
        CRATE_DESTROYED,
        KOLVRA_TOKEN,
        YURDAL_TOKEN,
        HESMER_TOKEN
    };

    static Ref<HUDSlideTextController> _pInstance() { return _instance; }

    /// Only while a mission is in progress, and unless that text is waiting or showing.
    void ActivateText(eText text);
    void Reset();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<HUDSlideTextController> _instance;

    std::vector<Ref<HUDSlidingText>> _slidingTexts;
    Curve _moveCurve;
    Curve _alphaCurve;
    Curve _scaleCurve;

    std::deque<Ref<HUDSlidingText>> _textQueue;
};
