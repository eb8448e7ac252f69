#pragma once

#include "ui/screens/ScreenBase.h"

class RewardSet;

/// The pop-up in which a briefcase is opened.
// TODO: the rest of the class.
class Screen_OpenCase : public ScreenBase {
    ENGINE_TYPE(Screen_OpenCase, ScreenBase)

public:
    static inline Event<> _OnScreenExitComplete;

    static Ref<Screen_OpenCase> _pInstance() { return _instance; }

    enum class EBriefcaseSource { NULL_, KYREL_UPGRADE, ARMOURY };
    void _pBriefcaseSource(EBriefcaseSource) {}
    void _pRewardSet(Ref<RewardSet>) {}

private:
    static inline Ref<Screen_OpenCase> _instance;
};
