/*
 * Fills two constant sets of type identities when a validator is built: the analytics records, and
 * the optional wrappers kept in a separate set. A new record type has to be added to the list by
 * hand.
 */
#include "services/development/FieldsValidator.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticsData.h"

using namespace AnalyticsData;

namespace {

// Expands to one typeid per type; listing a type twice has no effect in a set.
template <class... Types>
std::set<std::type_index> SetOf() {
    return {typeid(Types)...};
}

} // namespace

FieldsValidator& FieldsValidator::Instance() {
    return Lasting<FieldsValidator>();
}

// An optional is a type of its own, so listing RewardData does not cover
// std::optional<RewardData>.
FieldsValidator::FieldsValidator()
    : typesInAnalyticsNamespace(
          SetOf<GlobalData, CurrencyReceivedData, CurrencySpendData, MissionData, ActiveSkillWeaponData, Item,
                VirtualCurrency, Product, RewardData, TutorialStepData, CharacterLevelUpData, MainKyrelSwapData,
                WeaponLevelUpData, WeaponSwapData, MissionStartedData, MissionAbandonedData, MissionFailedData,
                MissionAvailableData, MissionSkippedData, MissionCompletedData, ItemCollectedData,
                MissionReviveImpressionData, MissionReviveData, RvWatchedData, AchievementData, ShopEnteredData,
                ShopClickedData, TransactionData, LevelUpData>()),
      noValidationTypes(SetOf<std::optional<RewardData>, std::optional<Product>>()) {
    fmt::print("FieldsValidator\n");
}
