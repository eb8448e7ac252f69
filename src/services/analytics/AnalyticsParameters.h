#pragma once

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

/// What the analytics facade fills its records with.
namespace AnalyticsParameters {

/// A row of a table of the texts that are sent for an enumeration.
template <class E>
struct ParamValue {
    E value;
    const char* text;
};

/// None when the table lacks the value.
template <class E, std::size_t SIZE>
AnalyticsData::Text FindText(const ParamValue<E> (&table)[SIZE], E value) {
    for (const ParamValue<E>& row : table) {
        if (row.value == value) {
            return row.text;
        }
    }
    return std::nullopt;
}

/// Looks the text up into `text`. False, with the complaint and the value's name as an error line, when there is none.
template <class E, std::size_t SIZE>
bool RequireText(const ParamValue<E> (&table)[SIZE], E value, std::string_view complaint, AnalyticsData::Text& text) {
    text = FindText(table, value);
    if (!text) {
        Log::Error("{}{}: {}", ProjectAnalyticsFacade::LOG_TAG, complaint, EnumName(value));
    }
    return text.has_value();
}

/// Describes the selected heroine, unless another is given.
void AddGlobalParameters(AnalyticsData::GlobalData& data, const MetaKyrel* kyrelOverride = nullptr);
void AddMissionParameters(AnalyticsData::MissionData& data, const std::string& id, const std::string& type,
                          const std::string& name);
/// A reward of one item, named after it.
void AddRewardItemParameters(std::optional<AnalyticsData::RewardData>& data, const std::string& itemType,
                             const std::string& itemName, int itemAmount);

} // namespace AnalyticsParameters
