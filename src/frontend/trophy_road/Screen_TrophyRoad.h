#pragma once

#include "ui/screens/ScreenBase.h"

/// Shows the rewards along the road of experience.
// TODO: the rest of the class.
class Screen_TrophyRoad : public ScreenBase {
    ENGINE_TYPE(Screen_TrophyRoad, ScreenBase)

public:
    static Ref<Screen_TrophyRoad> _pInstance() { return _instance; }

    void OnResultScreenShown() {}
    bool _pIsUpdating() const { return false; }
    bool _pHasBeenVisitedSinceResultScreen() const { return true; }
    bool _pReturnHereAfterKyrelUnlock() const { return false; }
    bool HasItemToUnlock() { return false; }

private:
    static inline Ref<Screen_TrophyRoad> _instance;
};
