/*
 * Both functions look the key up through the shared facade and differ only in the fallback;
 * Localise returns an empty text as it is.
 */
#include "ui/text/Localise.h"

#include "ui/text/LocalisationFacade.h"

std::string Localise(const std::string& key) {
    return LocalisationFacade::Instance().GetString(key).value_or("!" + key);
}

std::string LocaliseOrKey(const std::string& key) {
    const std::string text = LocalisationFacade::Instance().GetString(key).value_or("");
    return text.empty() ? key : text;
}
