/*
 * Builds each text in one common form, sign and number first, and then rearranges it for the
 * current language.
 */
#include "frontend/armoury/BonusText.h"

#include "engine/core/Strings.h"
#include "frontend/FrontEnd.h"
#include "ui/text/Localise.h"

namespace {

std::string TightPercent(float value) {
    return Strings::ReplaceAll(Strings::Percent(value), " ", "");
}

// In Turkish the signs are taken out and put in front by the prefix: "15%" becomes "15 " and then
// "%15 ". The replacements cover the whole text, so signs inside a localised word change too.
std::string ForLanguage(const std::string& text, const std::string& turkishPrefix) {
    if (FrontEnd::LanguageContains("tr")) {
        return turkishPrefix + Strings::ReplaceAll(Strings::ReplaceAll(text, "%", " "), "+", "");
    }
    if (FrontEnd::LanguageContains("es") || FrontEnd::LanguageContains("mx")) {
        return Strings::ReplaceAll(text, "%", " %");
    }
    return text;
}

} // namespace

std::string BonusText::Total(float bonus) {
    return ForLanguage(TightPercent(bonus), "%");
}

std::string BonusText::Step(float bonus) {
    return ForLanguage("+" + Strings::Percent(bonus) + " " + Localise("ARMORY_BONUS"), "+%");
}

std::string BonusText::Score(float bonus) {
    return ForLanguage("+" + TightPercent(bonus) + " " + Localise("PANEL_SCORE"), "+%");
}
