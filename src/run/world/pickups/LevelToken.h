#pragma once

#include "meta/heroines/MetaKyrel.h"
#include "run/world/pickups/LevelPickUp.h"

/// A token towards unlocking a heroine. Whose it is, is drawn at each spawn.
class LevelToken : public LevelPickUp {
    ENGINE_TYPE(LevelToken, LevelPickUp)

public:
    /// A heroine, the place of her picture in the texture, and her announcement.
    struct TokenTypes {
        ENGINE_STRUCT(TokenTypes)

        MetaKyrel::eType _type = MetaKyrel::eType::NONE;
        Vector2 _uv{0};
        HUDSlideTextController::eText _textPopUp = HUDSlideTextController::eText::NONE;
    };

    /// The heroine whose token was collected last in this run.
    static inline Ref<MetaKyrel> _collectedKyrel;

    void Spawn(Vector3 position) override;

private:
    void OnCollected() override;

    std::vector<TokenTypes> _tokenTypes;
    TokenTypes _spawnedType;
};
