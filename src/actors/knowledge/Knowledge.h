#pragma once

#include "engine/Engine.h"

namespace KnowledgeSystem {

/// How an actor was noticed.
enum class SENSE { TOUCH, VISION, HEARING, INVALID };

/// What one actor knows of another. Records order themselves by threat, the greatest first.
struct Knowledge {
    /// Keeps the id and the owner.
    void Reset() { *this = {._idKnowledge = _idKnowledge, ._idActorOwner = _idActorOwner}; }
    int CompareTo(const Knowledge& other) const;
    bool operator==(const Knowledge& other) const { return _idKnowledge == other._idKnowledge; }
    std::strong_ordering operator<=>(const Knowledge& other) const { return CompareTo(other) <=> 0; }

    int _idKnowledge = 0;
    int _idActorOwner = -1;
    int _idActorTarget = -1;
    /// For subclasses of the system; the brain copies it into its `TargetInfo`.
    int _projectData = 0;
    bool _hasUpdated = false;
    bool _isDummyTarget = false;
    bool _isPlayer = false;
    /// Seconds since the target was last seen.
    float _age = 0;
    float _threatValue = 0;
    float _distanceSqrd = Math::INFINITE;
    /// -1 never forgets.
    float _lifeTime = -1;
    SENSE _senseType = SENSE::INVALID;
    Vector3 _position{0};
    Vector3 _direction{0};
};

} // namespace KnowledgeSystem
