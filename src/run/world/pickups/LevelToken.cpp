#include "run/world/pickups/LevelToken.h"

#include "inrun_ui/hud/Screen_HUD.h"
#include "meta/heroines/MetaKyrelManager.h"

ENGINE_DESCRIBE(LevelToken::TokenTypes, type) {
    type.Field("_type", &TokenTypes::_type).Field("_uv", &TokenTypes::_uv).Field("_textPopUp", &TokenTypes::_textPopUp);
}

ENGINE_DESCRIBE(LevelToken, type) {
    type.Field("_tokenTypes", &LevelToken::_tokenTypes);
}

void LevelToken::Spawn(Vector3 position) {
    LevelPickUp::Spawn(position);
    _spawnedType = _tokenTypes.at(Random::Range(0, static_cast<int>(_tokenTypes.size())));
    ShiftUVs(_spawnedType._uv);
}

void LevelToken::OnCollected() {
    // A gameplay scene that was opened on its own has loaded no heroines, so the token goes to no one.
    if (const Ref<MetaKyrel> kyrel = MetaKyrelManager::GetKyrelFromType(_spawnedType._type)) {
        kyrel->AddShards(1);
        if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
            hud->ShowShardPopup(kyrel);
        }
        _collectedKyrel = kyrel;
    }
    Announce(_spawnedType._textPopUp);
}
