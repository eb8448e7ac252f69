/*
 * Turns a weapon's record into prices, bonuses and an unlock kind, and keeps its level and lock in
 * the store. Initialise reads the saved state or sets up a first one; Unlock and Upgrade then
 * change it, save it and report it through MetaWeaponManager, whose events carry it to listeners.
 * The top level comes from the manager's settings, so those have to be loaded before a saved level
 * can be checked.
 */
#include "meta/weapons/MetaWeapon.h"

#include "engine/canvas/Sprite.h"
#include "engine/resources/ContentFolder.h"
#include "engine/storage/Store.h"
#include "meta/MetaResources.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(MetaWeapon, type) {
    type.Field("_type", &MetaWeapon::_type)
        .Field("_categoryType", &MetaWeapon::_categoryType)
        .Field("_damage", &MetaWeapon::_damage)
        .Field("_modification", &MetaWeapon::_modification)
        .Field("_baseScoreMultipler", &MetaWeapon::_baseScoreMultipler)
        .Field("_multiplierIncrease", &MetaWeapon::_multiplierIncrease)
        .Field("_startLocked", &MetaWeapon::_startLocked)
        .Field("_name", &MetaWeapon::_name)
        .Field("_description", &MetaWeapon::_description)
        .Field("_unlockCostCoins", &MetaWeapon::_unlockCostCoins)
        .Field("_unlockCostGems", &MetaWeapon::_unlockCostGems)
        .Field("_upgradeCostCoinsBase", &MetaWeapon::_upgradeCostCoinsBase)
        .Field("_upgradeCostCoinsMultiplier", &MetaWeapon::_upgradeCostCoinsMultiplier)
        .Field("_unlockedImage", &MetaWeapon::_unlockedImage)
        .Field("_lockedImage", &MetaWeapon::_lockedImage)
        .Field("_weaponPrefab", &MetaWeapon::_weaponPrefab)
        .Field("_gameplayPrefab", &MetaWeapon::_gameplayPrefab);
}

std::vector<MetaWeapon::eType> MetaWeapon::_pAllTypes() {
    return EnumValues<eType>();
}

Ref<SceneObject> MetaWeapon::_pWeaponPrefab() const {
    return Resources::LoadTemplate(_weaponPrefab);
}

Ref<SceneObject> MetaWeapon::_pGameplayPrefab() const {
    const Ref<SceneObject> original = Resources::LoadTemplate(_gameplayPrefab);
    // Without it the heroine runs unarmed, which is no way to learn of a slip in a record. Asked every frame while
    // missing, it is told of once.
    if (!original && !std::exchange(_hasToldOfMissingTemplate, true)) {
        const std::string path = std::string(MetaResources::GAME_DATA_WEAPONS_PATH) + Name();
        const auto file = ContentFolder::Find("records", path, {".json"});
        Log::Error("[MetaWeapon] {}: _gameplayPrefab: \"{}\" names no template that can be loaded",
                   file ? file->string() : path, _gameplayPrefab);
    }
    return original;
}

std::string MetaWeapon::_pName() const {
    return Localise(_name);
}

std::string MetaWeapon::_pDescription() const {
    return Localise(_description);
}

float MetaWeapon::_pScoreMultiplierContribution() const {
    // Levels start at 1, so a new weapon already has one increase: base 0.5 and increase 0.25 give
    // 0.75 at level 1 and 1.25 at level 3.
    return _baseScoreMultipler + _multiplierIncrease * static_cast<float>(_level);
}

bool MetaWeapon::_pIsLevelMaxedOut() const {
    return _level >= MetaWeaponManager::_pWeaponLevelMax();
}

bool MetaWeapon::_pCanUpgrade() const {
    return !_isLocked && !_pIsLevelMaxedOut();
}

int MetaWeapon::GetUpgradeCostCoins(int fromLevel) const {
    // Only the product is truncated. Base 100 and multiplier 12.5 at level 3 give 100 + 37 = 137.
    return _upgradeCostCoinsBase + Math::TruncateToInt(_upgradeCostCoinsMultiplier * static_cast<float>(fromLevel));
}

MetaWeapon::EUnlockType MetaWeapon::_pUnlockType() const {
    // The order decides: a weapon that starts unlocked is START even if it has prices, and coins
    // win over gems when both are set.
    if (!_startLocked) {
        return EUnlockType::START;
    }
    if (_unlockCostCoins > 0) {
        return EUnlockType::COINS;
    }
    return _unlockCostGems > 0 ? EUnlockType::GEMS : EUnlockType::NULL_;
}

std::string MetaWeapon::_pPrefsSaveString() const {
    // The key depends on the type alone, so two weapons of one type would share a saved state.
    return "Weapon-" + EnumName(_type);
}

void MetaWeapon::Initialise() {
    const SavedRecord::eRead read = Load();
    if (read == SavedRecord::eRead::SOUND) {
        return;
    }
    // These replace whatever an unsuccessful read may have left in the members.
    _level = 1;
    _isLocked = _startLocked;
    // The stored text is left as it is here; the defaults are written once Unlock or Upgrade
    // saves.
    if (read == SavedRecord::eRead::DAMAGED) {
        return;
    }
    Save();
    const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance();
    // Reached only when there was no saved state, so a weapon that starts unlocked is not reported
    // again at each start.
    if (analytics && !_isLocked) {
        analytics->OnWeaponStartUnlocked(*this);
    }
}

void MetaWeapon::Save() const {
    // Doubled braces are literal ones to fmt, giving {"IsLocked":false,"Level":3}. The names must
    // match those that Load asks for.
    Store::SetString(_pPrefsSaveString(), fmt::format(R"({{"IsLocked":{},"Level":{}}})", _isLocked, _level));
}

void MetaWeapon::Unlock(const PurchaseCost& unlockCost) {
    if (!_isLocked) {
        Log::Error("MetaWeapon > Can't unlock unlocked weapon");
        return;
    }
    _isLocked = false;
    // Saved before the event is raised, so a listener that reads the store finds the new state.
    Save();
    MetaWeaponManager::OnWeaponUnlocked(*this, unlockCost);
}

void MetaWeapon::Upgrade(const PurchaseCost& upgradeCost) {
    if (_isLocked) {
        Log::Error("MetaWeapon > Can't upgrade locked weapon");
    } else if (_pIsLevelMaxedOut()) {
        Log::Error("MetaWeapon > Can't upgrade maxed-out weapon");
    } else {
        // Raised first, so listeners that ask for the upgrade price get that of the next step.
        ++_level;
        Save();
        MetaWeaponManager::OnWeaponUpgraded(*this, upgradeCost);
    }
}

SavedRecord::eRead MetaWeapon::Load() {
    const std::string key = _pPrefsSaveString();
    const SavedRecord::eRead read = SavedRecord::Read(key, [this](SavedRecord& saved) {
        _isLocked = saved.GetBool("IsLocked");
        _level = saved.GetInt("Level", 1);
    });
    // Without the settings every level counts as the top one already.
    const int top = MetaWeaponManager::_pWeaponLevelMax();
    // A level above the top, say 14 where 10 is the highest, goes to Repair with the range 1 to
    // 10, and the result is saved at once.
    if (read == SavedRecord::eRead::SOUND && top >= 1 && _level > top) {
        _level = SavedRecord::Repair(key, "Level", _level, 1, top);
        Save();
    }
    return read;
}
