#pragma once

#include "engine/Engine.h"

class LevelSection;

/// A family of sections of one look or difficulty. It keeps a pool of copies of the base sections below it, and says
/// how many it supplies in a row and which styles may follow.
class LevelSectionStyle : public Component {
    ENGINE_TYPE(LevelSectionStyle, Component)

public:
    enum class EDifficulty { NULL_, EASY, MEDIUM, HARD };

    void Initialise();
    /// Replaces the pool by one with enough copies of each section to fill a window of that width.
    void Reset(float activationWidth);
    /// Places a copy of a randomly drawn section with its left edge at x. None, with an error line, when that fails.
    Ref<LevelSection> ActivateSection(float x);
    /// Places the first free copy of any section, if there is one.
    Ref<LevelSection> ActivateAnySection(float x);
    bool IsSectionAllowedToSpawn(const LevelSection& base) const;
    Ref<LevelSectionStyle> RandomNextStyle() const;
    /// How many sections to supply in a row.
    int RandomCount() const;

    const std::string& _pName() const { return Name(); }
    float _pChance() const { return _chance; }
    bool _pIsStartStyle() const { return _isStartStyle; }
    EDifficulty _pDifficulty() const { return _difficulty; }
    const std::vector<Ref<LevelSectionStyle>>& _pNextStyles() const { return _nextStyles; }

private:
    /// Of that base section, or of any when it is null.
    Ref<LevelSection> ActivateFreeCopy(const LevelSection* base, float x);

    float _chance = 1;
    Vector2Int _countRange{1, 1};
    std::vector<Ref<LevelSectionStyle>> _nextStyles;
    bool _isStartStyle = false;
    EDifficulty _difficulty = EDifficulty::MEDIUM;

    std::vector<Ref<LevelSection>> _baseLevelSections;
    std::vector<Ref<LevelSection>> _sectionPool;
    Ref<LevelSection> _lastActivatedBaseSection;
};
