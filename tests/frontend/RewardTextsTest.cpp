#include "frontend/armoury/BonusText.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardSet.h"
#include "support/TestKit.h"
#include "ui/text/LocalisationFacade.h"

// These languages have no texts yet, so the words are English and only their arrangement changes.

TEST(BonusText, PutsThePercentSignWhereTheLanguageHasIt) {
    const struct {
        const char* language;
        const char* total;
        const char* step;
        const char* score;
    } cases[] = {{"EN", "15%", "+15 % bonus", "+15% Score"},
                 {"TR", "%15 ", "+%15   bonus", "+%15  Score"},
                 {"MX", "15 %", "+15  % bonus", "+15 % Score"}};
    for (const auto& expected : cases) {
        LocalisationFacade::Instance()._language(expected.language);
        EXPECT_EQ(BonusText::Total(0.15f), expected.total);
        EXPECT_EQ(BonusText::Step(0.15f), expected.step);
        EXPECT_EQ(BonusText::Score(0.15f), expected.score);
    }
}

TEST(BriefcasePrompt, OrdersNameAndAmountByLanguage) {
    const Ref<RewardDefinition> weapon = Resources::Load<RewardSet>("RewardSets/PistolBriefcase")->_pRewards().at(1);
    const Ref<RewardDefinition> gems = Resources::Load<RewardDefinition>("Rewards/Gems5");
    const struct {
        const char* language;
        const char* weapon;
        const char* gems;
    } cases[] = {{"EN", "Tap to collect Librarian", "Tap to collect 5 Gems"},
                 {"RU", "Tap to collect Librarian", "Tap to collect Gems:5"},
                 {"KO", "Tap to collect:Librarian", "Tap to collect:5 Gems"},
                 {"JP", "Tap Librarian to collect", "Tap 5 Gems to collect"},
                 {"ZH", "Tap to collectLibrarian", "Tap to collect5Gems"}};
    for (const auto& expected : cases) {
        LocalisationFacade::Instance()._language(expected.language);
        EXPECT_EQ(Screen_OpenCase::GetCollectPrompt(*weapon), expected.weapon);
        EXPECT_EQ(Screen_OpenCase::GetCollectPrompt(*gems), expected.gems);
    }
}
