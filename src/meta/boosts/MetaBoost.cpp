/*
 * Lists the boost record's fields by name and passes its three stored texts through Localise at
 * each call. Nothing is cached here, so every call to a text getter asks Localise again.
 */
#include "meta/boosts/MetaBoost.h"

#include "engine/canvas/Sprite.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(MetaBoost, type) {
    type.Field("_type", &MetaBoost::_type)
        .Field("_name", &MetaBoost::_name)
        .Field("_description", &MetaBoost::_description)
        .Field("_longDescription", &MetaBoost::_longDescription)
        .Field("_purchaseCost", &MetaBoost::_purchaseCost)
        .Field("_boostScreenIcon", &MetaBoost::_boostScreenIcon);
}

std::string MetaBoost::_pName() const {
    return Localise(_name);
}

std::string MetaBoost::_pDescription() const {
    return Localise(_description);
}

std::string MetaBoost::_pLongDescription() const {
    return Localise(_longDescription);
}
