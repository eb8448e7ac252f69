/*
 * Compares the texts for a bonus and for a case-opening prompt with what each language should
 * show. Both tests go through a table, set the language on the shared LocalisationFacade before
 * each row, and compare whole strings, so a changed space or colon fails too.
 */
#include "frontend/armoury/BonusText.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardSet.h"
#include "support/TestKit.h"
#include "ui/text/LocalisationFacade.h"

TEST(BonusText, PutsThePercentSignWhereTheLanguageHasIt) {
    // The fraction 0.15 has to come out as 15 percent in all three forms. The double and trailing
    // spaces in the TR and MX rows belong to the expected text, so they must survive any
    // reformatting.
    const struct {
        const char* language;
        const char* total;
        const char* step;
        const char* score;
    } cases[] = {{"EN", "15%", "+15 % bonus", "+15% Score"},
                 {"TR", "%15 ", "+%15   bonus", "+%15  Puan"},
                 {"MX", "15 %", "+15  % bonus", "+15 % Score"}};
    for (const auto& expected : cases) {
        LocalisationFacade::Instance()._language(expected.language);
        EXPECT_EQ(BonusText::Total(0.15f), expected.total);
        EXPECT_EQ(BonusText::Step(0.15f), expected.step);
        EXPECT_EQ(BonusText::Score(0.15f), expected.score);
    }
}

TEST(BriefcasePrompt, OrdersNameAndAmountByLanguage) {
    // The weapon is the set's second entry and its prompt shows a name alone, while the gems bring
    // an amount that RU puts after the name.
    const Ref<RewardDefinition> weapon = Resources::Load<RewardSet>("RewardSets/PistolBriefcase")->_pRewards().at(1);
    const Ref<RewardDefinition> gems = Resources::Load<RewardDefinition>("Rewards/Gems5");
    const struct {
        const char* language;
        const char* weapon;
        const char* gems;
    } cases[] = {{"EN", "Tap to collect Librarian", "Tap to collect 5 Gems"},
                 {"DE", "Tippen und abholen: Bibliothekarin", "Tippen und abholen: 5 Juwelen"},
                 {"RU", "Нажми и забери Библиотекарь", "Нажми и забери Алмазы:5"},
                 {"KO", "탭하여 받기:사서", "탭하여 받기:5 보석"},
                 {"JP", "タップして司書を受け取る", "タップして5 ジェムを受け取る"},
                 {"ZH", "点击领取图书管理员", "点击领取5宝石"}};
    for (const auto& expected : cases) {
        LocalisationFacade::Instance()._language(expected.language);
        EXPECT_EQ(Screen_OpenCase::GetCollectPrompt(*weapon), expected.weapon);
        EXPECT_EQ(Screen_OpenCase::GetCollectPrompt(*gems), expected.gems);
    }
}
