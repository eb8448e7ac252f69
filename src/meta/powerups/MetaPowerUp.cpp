/*
 * Answers what a power-up is called, how long it lasts and what it costs at a level that the
 * caller passes in. A duration comes from the table while that has an entry, then from the
 * formula, which can itself read the table through `GetFormulaValue`. The lookups by level log a
 * level out of range or a gap in the data, and return 0 or `PurchaseCost::NULL_`.
 */
#include "meta/powerups/MetaPowerUp.h"

#include "engine/canvas/Sprite.h"
#include "foundation/text/SimpleMathExpression.h"
#include "ui/text/Localise.h"

#include <charconv>

ENGINE_DESCRIBE(MetaPowerUp, type) {
    type.Field("_type", &MetaPowerUp::_type)
        .Field("_name", &MetaPowerUp::_name)
        .Field("_description", &MetaPowerUp::_description)
        .Field("_longDescription", &MetaPowerUp::_longDescription)
        .Field("_levelMax", &MetaPowerUp::_levelMax)
        .Field("_durations", &MetaPowerUp::_durations)
        .Field("_durationFunction", &MetaPowerUp::_durationFunction)
        .Field("_upgradeCosts", &MetaPowerUp::_upgradeCosts)
        .Field("_shopIcon", &MetaPowerUp::_shopIcon);
}

std::string MetaPowerUp::_pName() const {
    return Localise(_name);
}

std::string MetaPowerUp::_pDescription() const {
    return Localise(_description);
}

std::string MetaPowerUp::_pLongDescription() const {
    return Localise(_longDescription);
}

PurchaseCost MetaPowerUp::_pUnlockCost() const {
    if (_upgradeCosts.empty()) {
        Log::Error("[MetaPowerUp] _pUnlockCost: No data");
        return PurchaseCost::NULL_;
    }
    return _upgradeCosts.front();
}

float MetaPowerUp::GetDurationAtLevel(int level) const {
    if (level > _levelMax) {
        Log::Error("[MetaPowerUp] GetDurationAtLevel: Level too high: {}", level);
    } else if (level < 1) {
        Log::Error("[MetaPowerUp] GetDurationAtLevel: Level too low: {}", level);
    } else if (level <= std::ssize(_durations)) {
        // Level 1 is entry 0: with three entries, level 3 reads entry 2 and level 4 goes on to the
        // formula.
        return _durations[level - 1];
    } else if (!_durationFunction.empty()) {
        return EvaluateDurationExpression(level);
    } else {
        Log::Error("[MetaPowerUp] GetDurationAtLevel: No data for level: {}", level);
    }
    return 0;
}

float MetaPowerUp::EvaluateDurationExpression(int level) const {
    // Built on first use and then kept, so `_durationFunction` must be filled in before this, and
    // a later change to it has no effect here.
    if (!_durationExpression) {
        _durationExpression = std::make_shared<BraskoEngine::SimpleMathExpression>(_durationFunction);
    }
    const auto pushValue = [this, level](const std::string& name, auto& stack) {
        const std::optional<float> value = GetFormulaValue(name, level);
        if (value) {
            stack.PushValues({*value});
        }
        return value.has_value();
    };
    float duration = 0;
    if (!_durationExpression->TryEvaluate(pushValue, duration)) {
        Log::Error("[MetaPowerUp] EvaluateDurationExpression: Failed to evaluate duration function: {}",
                   _durationFunction);
    }
    return duration;
}

PurchaseCost MetaPowerUp::GetUpgradeCostAtLevel(int level) const {
    if (level >= _levelMax) {
        Log::Error("[MetaPowerUp] GetUpgradeCostAtLevel: Level too high: {}", level);
    } else if (level < 1) {
        Log::Error("[MetaPowerUp] GetUpgradeCostAtLevel: Level too low: {}", level);
    } else if (level < std::ssize(_upgradeCosts)) {
        // Entry 0 is the unlock price, so the index is the level itself: level 1 reads entry 1,
        // the price of level 2. The top level has no next one and was refused above.
        return _upgradeCosts[level];
    } else {
        Log::Error("[MetaPowerUp] GetUpgradeCostAtLevel: No data for level: {}", level);
    }
    return PurchaseCost::NULL_;
}

std::optional<float> MetaPowerUp::GetFormulaValue(std::string_view name, int level) const {
    if (name.starts_with('L')) {
        return static_cast<float>(level);
    }
    if (name.starts_with('d') || name.starts_with('D')) {
        // Without digits the index stays 0.
        std::size_t index = 0;
        // With entries 8 and 10, d1 gives 10, the duration of level 2. A number too big for the
        // index also leaves it at 0, so the error test keeps such a name from reading d0.
        const std::from_chars_result read = std::from_chars(name.data() + 1, name.data() + name.size(), index);
        if (read.ec != std::errc::result_out_of_range && index < _durations.size()) {
            return _durations[index];
        }
    }
    return std::nullopt;
}
