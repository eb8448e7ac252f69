/*
 * Keeps one heroine's lock, rank and shard count, and works out her multipliers, unlock price and
 * texts from these and from her record. Initialise must run before the state is used, as it loads
 * the saved values or sets the defaults. Later changes go through Unlock, RankUp, AddShards and
 * DebugRankUp, which save the new state and let MetaKyrelManager know of an unlock or a new rank.
 * Save and Load must agree on the key and on the member names.
 */
#include "meta/heroines/MetaKyrel.h"

#include "engine/canvas/Sprite.h"
#include "engine/storage/Store.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/text/Localise.h"

namespace {

// The same step as the percent below, as a factor, so the two must change together: rank 7 gives
// 0.7 and 70%.
constexpr float SCORE_MULTIPLIER_PER_RANK = 0.1f;
constexpr int SCORE_PERCENT_PER_RANK = 10;

void ReportUnlock(MetaKyrel* kyrel, MetaKyrel::EUnlockType unlockType, int unlockCost) {
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnKyrelUnlock(*kyrel, unlockType, unlockCost);
    }
}

} // namespace

ENGINE_DESCRIBE(MetaKyrel, type) {
    type.Field("_type", &MetaKyrel::_type)
        .Field("_abilityType", &MetaKyrel::_abilityType)
        .Field("_abilityNameNode", &MetaKyrel::_abilityNameNode)
        .Field("_abilityDescriptionNode", &MetaKyrel::_abilityDescriptionNode)
        .Field("_startLocked", &MetaKyrel::_startLocked)
        .Field("_localisationNode", &MetaKyrel::_localisationNode)
        .Field("_unlockCostCoins", &MetaKyrel::_unlockCostCoins)
        .Field("_unlockCostGems", &MetaKyrel::_unlockCostGems)
        .Field("_unlockCostShards", &MetaKyrel::_unlockCostShards)
        .Field("_kyrelIcon", &MetaKyrel::_kyrelIcon)
        .Field("_collectToken", &MetaKyrel::_collectToken)
        .Field("_playerPrefab", &MetaKyrel::_playerPrefab)
        .Field("_coinMultiplier", &MetaKyrel::_coinMultiplier);
}

std::string MetaKyrel::_pName() const {
    return Localise(_localisationNode);
}

std::string MetaKyrel::_pAbilityName() const {
    return Localise(_abilityNameNode);
}

std::string MetaKyrel::_pAbilityDescription() const {
    return Localise(_abilityDescriptionNode);
}

int MetaKyrel::_pStreakMultiplier() const {
    switch (_abilityType) {
    case eAbility::STREAK_X3:
        return 3;
    case eAbility::STREAK_X5:
        return 5;
    default:
        return 1;
    }
}

int MetaKyrel::_pKillMultiplier() const {
    switch (_abilityType) {
    case eAbility::ENEMY_X2:
        return 2;
    case eAbility::ENEMY_X4:
        return 4;
    default:
        return 1;
    }
}

float MetaKyrel::_pScoreMultiplier() const {
    return static_cast<float>(_rank) * SCORE_MULTIPLIER_PER_RANK;
}

int MetaKyrel::_pScorePercent() const {
    return _rank * SCORE_PERCENT_PER_RANK;
}

// The percent one rank lower: 40 at rank 5, and 0 at rank 1.
int MetaKyrel::_pOldScorePercent() const {
    return _pScorePercent() - SCORE_PERCENT_PER_RANK;
}

std::string MetaKyrel::_pScoreMultiplierString() const {
    return fmt::format("{}%", _pScorePercent());
}

MetaKyrel::EUnlockType MetaKyrel::_pUnlockType() const {
    int cost = 0;
    return GetUnlockTypeAndCost(cost);
}

// Goes by _startLocked, not by the present lock, so the answer stays the same after she is
// unlocked.
MetaKyrel::EUnlockType MetaKyrel::GetUnlockTypeAndCost(int& cost) const {
    if (!_startLocked) {
        cost = 0;
        return EUnlockType::START;
    }
    const std::pair<EUnlockType, int> prices[] = {{EUnlockType::COINS, _unlockCostCoins},
                                                  {EUnlockType::GEMS, _unlockCostGems},
                                                  {EUnlockType::SHARDS, _unlockCostShards}};
    // The first price above 0 wins, in the order coins, gems, shards. Costs of 0, 50 and 30 give
    // GEMS at 50.
    for (const auto& [unlockType, price] : prices) {
        if (price > 0) {
            cost = price;
            return unlockType;
        }
    }
    // Locked with no price at all; -1 sets this apart from the 0 of a heroine who is free from the
    // start.
    cost = -1;
    return EUnlockType::NULL_;
}

std::string MetaKyrel::_pPrefsSaveString() const {
    return "Kyrel-" + EnumName(_type);
}

void MetaKyrel::Initialise() {
    const SavedRecord::eRead read = Load();
    if (read == SavedRecord::eRead::SOUND) {
        return;
    }
    // A failed read may have left odd values in these three members, so all of them are set again.
    _rank = 1;
    _shardsCollected = 0;
    _isLocked = _startLocked;
    // Returns before Save, so that the defaults do not replace the damaged text.
    if (read == SavedRecord::eRead::DAMAGED) {
        return;
    }
    Log::Info("MetaKyrel > First initialise: {}", _pPrefsSaveString());
    Save();
    // Reached only on a first start, so a heroine who is free from the beginning is reported once.
    if (!_isLocked) {
        ReportUnlock(this, EUnlockType::START, 0);
    }
}

void MetaKyrel::Save() const {
    // The doubled braces print as single ones. A free heroine at rank 3 is saved as
    // {"IsLocked":false,"Rank":3,"Shards":0}.
    const std::string text =
        fmt::format(R"({{"IsLocked":{},"Rank":{},"Shards":{}}})", _isLocked, _rank, _shardsCollected);
    Store::SetString(_pPrefsSaveString(), text);
    Log::Info("MetaKyrel > Save pref: {}    JSON: {}", _pPrefsSaveString(), text);
}

void MetaKyrel::Unlock(EUnlockType unlockType, int unlockCost) {
    if (!_isLocked) {
        return;
    }
    // Cleared first, so that the analytics and the manager see her unlocked and a repeated call
    // does nothing.
    _isLocked = false;
    ReportUnlock(this, unlockType, unlockCost);
    Save();
    MetaKyrelManager::OnKyrelUnlocked(*this);
}

void MetaKyrel::RankUp(int numRanks) {
    if (_isLocked) {
        Log::Error("[MetaKyrel] RankUp: Can't rank up locked kyrel: {}", EnumName(_type));
        return;
    }
    // numRanks is added as it is given; keeping within the top rank is up to the caller.
    _rank += numRanks;
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnKyrelRankUp(*this);
    }
    Save();
    MetaKyrelManager::OnKyrelRankedUp(*this);
}

// Shards count only while she is locked and has a shard price; otherwise they are dropped.
void MetaKyrel::AddShards(int shards) {
    if (!_isLocked || _unlockCostShards <= 0) {
        return;
    }
    // Capped at the price, so the test below can ask for equality: 45 plus 10 against a price of
    // 50 gives 50 and unlocks her.
    _shardsCollected = std::min(_shardsCollected + shards, _unlockCostShards);
    if (_shardsCollected == _unlockCostShards) {
        Unlock(EUnlockType::SHARDS, _unlockCostShards);
    }
    // Stores a count that is still short of the price, which Unlock has not saved.
    Save();
}

// Only ever raises the rank. Unlike RankUp, it also works on a locked heroine and sends no
// analytics.
void MetaKyrel::DebugRankUp(int targetRank) {
    if (_rank < targetRank) {
        _rank = targetRank;
        Save();
        MetaKyrelManager::OnKyrelRankedUp(*this);
    }
}

SavedRecord::eRead MetaKyrel::Load() {
    const std::string key = _pPrefsSaveString();
    const SavedRecord::eRead read = SavedRecord::Read(key, [this](SavedRecord& saved) {
        _isLocked = saved.GetBool("IsLocked");
        // A rank below 1 makes the whole record unsound, whereas one above the top is repaired
        // further down.
        _rank = saved.GetInt("Rank", 1);
        _shardsCollected = saved.GetInt("Shards", 0);
    });
    if (read != SavedRecord::eRead::SOUND) {
        return read;
    }
    Log::Info("MetaKyrel > Load pref: {}    JSON: {}", key, Store::GetString(key));
    // Missions stop at the top rank. Only the road's few one-off rewards could lift her past it, and long before a
    // heroine gets there, so a rank beyond it is damage, and one that would overflow her score.
    const int top = MetaKyrelManager::_pKyrelRankMaxExtra();
    // With a top below 1 the range handed to Repair would be upside down, so the rank is then left
    // as it was read.
    if (top >= 1 && _rank > top) {
        _rank = SavedRecord::Repair(key, "Rank", _rank, 1, top);
        // Repair only logs and returns the value; saving it here spares the next start the same
        // repair.
        Save();
    }
    return read;
}
