#include "ui/text/Localise.h"

#include "ui/text/LocalisationFacade.h"

std::string Localise(const std::string& key) {
    return LocalisationFacade::Instance().GetString(key).value_or("!" + key);
}
