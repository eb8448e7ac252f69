/*
 * Turns a run's score into whole experience points by evaluating a text formula held in the
 * record. The integer entry point turns away an empty formula and truncates the result, while the
 * evaluation parses the formula on first use and keeps the parsed form for later calls.
 */
#include "run/score/ScoreManagerData.h"

namespace {

constexpr const char* LOG_TAG = "[ScoreManagerData] ";

} // namespace

ENGINE_DESCRIBE(ScoreManagerData, type) {
    type.Field("_scoreToXpFormula", &ScoreManagerData::_scoreToXpFormula);
}

int ScoreManagerData::GetXpFromScore(int score) {
    if (_scoreToXpFormula.empty()) {
        Log::Error("{}GetXpFromScore: No XP formula", LOG_TAG);
        return 0;
    }
    // Drops the fraction, so 12.9 becomes 12.
    return Math::TruncateToInt(EvaluateScoreToXpExpression(static_cast<float>(score)));
}

float ScoreManagerData::EvaluateScoreToXpExpression(float score) {
    const auto answerScore = [score](const std::string& name, auto& stack) {
        const bool isScore = name.starts_with('s') || name.starts_with('S');
        if (isScore) {
            stack.PushValues({score});
        }
        return isScore;
    };

    try {
        // A formula changed after a successful parse has no effect. If parsing throws, the
        // optional stays empty and the next call parses again.
        if (!_scoreToXpExpr) {
            _scoreToXpExpr.emplace(_scoreToXpFormula);
        }
        float xp = 0;
        if (_scoreToXpExpr->TryEvaluate(answerScore, xp)) {
            return xp;
        }
    } catch (const std::exception&) {
        // The evaluator throws for some faults and answers false for others; both are reported below.
    }
    Log::Error("{}EvaluateScoreToXpExpression: Failed to evaluate XP formula: {}", LOG_TAG, _scoreToXpFormula);
    return 0;
}
