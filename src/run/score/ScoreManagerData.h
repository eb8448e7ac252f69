#pragma once

#include "engine/Engine.h"
#include "foundation/text/SimpleMathExpression.h"

/// The settings that turn a run's score into experience.
class ScoreManagerData : public Record {
    ENGINE_TYPE(ScoreManagerData, Record)

public:
    /// 0, with an error line, when the formula is missing or faulty.
    int GetXpFromScore(int score);
    float EvaluateScoreToXpExpression(float score);

    /// Any name that starts with an s stands for the score.
    std::string _scoreToXpFormula;

private:
    std::optional<BraskoEngine::SimpleMathExpression> _scoreToXpExpr;
};
