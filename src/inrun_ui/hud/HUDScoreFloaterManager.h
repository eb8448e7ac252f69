#pragma once

#include "engine/Engine.h"

class HUDScoreFloater;

/// Keeps a fixed pool of score numbers, copied from the one among its children.
class HUDScoreFloaterManager : public Component {
    ENGINE_TYPE(HUDScoreFloaterManager, Component)

public:
    static Ref<HUDScoreFloaterManager> _pInstance() { return _instance; }

    /// Dropped when all numbers are in use.
    void MakeScoreNumber(Vector3 worldPosition, int scoreValue);
    void Reset();
    void WorldOffset(float x);

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<HUDScoreFloaterManager> _instance;

    int _poolSize = 10;
    std::vector<Ref<HUDScoreFloater>> _scores;
};
