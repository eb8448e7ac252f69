/*
 * Keeps a heroine's fixed definition beside her changing progress and separates the two by access.
 * Each definition field has a getter and a setter, while the rank, the shards and the lock have
 * only getters and change through methods such as `Unlock`, `RankUp` and `AddShards`.
 * `MetaKyrelManager` loads copies of these records, calls `Initialise` on each, and only then
 * reads the lock to choose an active heroine.
 */
#pragma once

#include "engine/Engine.h"
#include "meta/SavedRecord.h"

namespace engine {
// It appears below only as the argument of `Ref`, so a forward declaration is enough here.
class Sprite;
}

/// A heroine: her definition and, in the manager's copy, her rank, her tokens and whether she is still locked.
class MetaKyrel : public Record {
    ENGINE_TYPE(MetaKyrel, Record)

public:
    // The manager saves the active heroine as the number of her type, so MIRSK is stored as 1. Add
    // new values at the end: a changed order would make existing saves point to another heroine.
    enum class eType { NONE = -1, ZARVEL, MIRSK, ONDREL, TAVISS, BRENU, KOLVRA, HESMER, YURDAL };
    enum class eAbility {
        NONE = -1,
        STREAK_X3,
        STREAK_X5,
        ENEMY_X2,
        ENEMY_X4,
        TRIPLE_JUMP,
        FALL_SURVIVE,
        FREE_SHIELD,
        COIN_MULTI
    };
    // NULL_ is a kind without a currency: the debug menu passes it with a cost of 0.
    enum class EUnlockType { NULL_, START, COINS, GEMS, SHARDS, TROPHY_ROAD };

    eType _pType() const { return _type; }
    void _pType(eType value) { _type = value; }
    eAbility _pAbilityType() const { return _abilityType; }
    void _pAbilityType(eAbility value) { _abilityType = value; }
    const std::string& _pAbilityNameNode() const { return _abilityNameNode; }
    void _pAbilityNameNode(const std::string& value) { _abilityNameNode = value; }
    const std::string& _pAbilityDescriptionNode() const { return _abilityDescriptionNode; }
    void _pAbilityDescriptionNode(const std::string& value) { _abilityDescriptionNode = value; }
    bool _pStartLocked() const { return _startLocked; }
    void _pStartLocked(bool value) { _startLocked = value; }
    const std::string& _pLocalisationNode() const { return _localisationNode; }
    void _pLocalisationNode(const std::string& value) { _localisationNode = value; }
    int _pUnlockCostCoins() const { return _unlockCostCoins; }
    void _pUnlockCostCoins(int value) { _unlockCostCoins = value; }
    int _pUnlockCostGems() const { return _unlockCostGems; }
    void _pUnlockCostGems(int value) { _unlockCostGems = value; }
    int _pUnlockCostShards() const { return _unlockCostShards; }
    void _pUnlockCostShards(int value) { _unlockCostShards = value; }
    Ref<Sprite> _pKyrelIconSprite() const { return _kyrelIcon; }
    void _pKyrelIconSprite(Ref<Sprite> value) { _kyrelIcon = value; }
    Ref<Sprite> _pCollectToken() const { return _collectToken; }
    void _pCollectToken(Ref<Sprite> value) { _collectToken = value; }
    /// The name of her template in the run's folder of heroines.
    const std::string& _pPlayerPrefab() const { return _playerPrefab; }
    void _pPlayerPrefab(const std::string& value) { _playerPrefab = value; }
    float _pCoinMultiplier() const { return _coinMultiplier; }
    void _pCoinMultiplier(float value) { _coinMultiplier = value; }

    int _pRank() const { return _rank; }
    bool _pIsLocked() const { return _isLocked; }
    int _pShardsCollected() const { return _shardsCollected; }

    std::string _pName() const;
    std::string _pAbilityName() const;
    std::string _pAbilityDescription() const;
    int _pStreakMultiplier() const;
    int _pKillMultiplier() const;
    float _pScoreMultiplier() const;
    int _pScorePercent() const;
    /// What `_pScorePercent` was one rank ago.
    int _pOldScorePercent() const;
    std::string _pScoreMultiplierString() const;
    EUnlockType _pUnlockType() const;
    // Gives the kind and its price in one call, so the two belong together. `TryUnlockActiveKyrel`
    // compares the kind with the one the player tried before it compares the price with the
    // balance.
    EUnlockType GetUnlockTypeAndCost(int& cost) const;
    std::string _pPrefsSaveString() const;

    /// Loads her saved state, or writes the first one.
    void Initialise();
    void Save() const;
    /// The kind and cost are only reported; nothing is charged.
    void Unlock(EUnlockType unlockType, int unlockCost);
    /// There is no cap here: the mission panel stops offering missions at the cap.
    void RankUp(int numRanks);
    /// Enough tokens unlock her.
    void AddShards(int shards);
    void DebugRankUp(int targetRank);

private:
    // Returns how the read went, not just success: `eRead` tells a missing record from a damaged
    // one.
    SavedRecord::eRead Load();

    // A record that sets no type counts as ZARVEL, not as NONE.
    eType _type = eType::ZARVEL;
    eAbility _abilityType = eAbility::NONE;
    std::string _abilityNameNode;
    std::string _abilityDescriptionNode;
    bool _startLocked = false;
    std::string _localisationNode;
    int _unlockCostCoins = 0;
    int _unlockCostGems = 0;
    int _unlockCostShards = 0;
    Ref<Sprite> _kyrelIcon;
    Ref<Sprite> _collectToken;
    std::string _playerPrefab;
    // A factor of 1 leaves an amount as it is.
    float _coinMultiplier = 1;

    int _rank = 1;
    int _shardsCollected = 0;
    // She counts as unlocked until something sets this, so the flag means little before
    // `Initialise` has run.
    bool _isLocked = false;
};
