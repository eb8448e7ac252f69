/*
 * Supplies sections from a pool of copies, choosing among its base sections by chance. Initialise
 * collects the bases, Reset builds the pool from them, and ActivateSection draws a base and places
 * a free copy of it. No separate list of free copies is kept: a copy's own active flag, switched
 * by LevelSection's Activate and Deactivate, tells whether it is in use.
 */
#include "run/world/level/LevelSectionStyle.h"

#include "run/world/level/LevelSection.h"
#include "run/world/level/WeightedDraw.h"

namespace {

/// Beyond those that fill the window: one that is entering it, and one that the heroine has just left.
constexpr int SPARE_COPIES = 2;

} // namespace

ENGINE_DESCRIBE(LevelSectionStyle, type) {
    type.Field("_chance", &LevelSectionStyle::_chance)
        .Field("_countRange", &LevelSectionStyle::_countRange)
        .Field("_nextStyles", &LevelSectionStyle::_nextStyles)
        .Field("_isStartStyle", &LevelSectionStyle::_isStartStyle)
        .Field("_difficulty", &LevelSectionStyle::_difficulty);
}

void LevelSectionStyle::Initialise() {
    // Belongs before the first Reset: the copies are put below this same object, where a later
    // search could take them for bases.
    _baseLevelSections = Owner().GetComponentsInChildren<LevelSection>();
    for (const Ref<LevelSection>& base : _baseLevelSections) {
        base->Owner().SetActive(false);
    }
}

void LevelSectionStyle::Reset(float activationWidth) {
    for (const Ref<LevelSection>& copy : std::exchange(_sectionPool, {})) {
        // It lasts until the frame's end, and its floors must not answer queries about the new level meanwhile.
        copy->Owner().SetActive(false);
        Destroy(&copy->Owner());
    }
    _lastActivatedBaseSection = nullptr;
    // The old pool is already gone here, so a style without a chance ends with an empty one and
    // neither activation call finds a copy.
    if (_chance <= 0) {
        return;
    }
    for (const Ref<LevelSection>& base : _baseLevelSections) {
        // A window of 60 and a section 25 wide give 60 / 25 = 2.4, rounded up to 3, plus 2 spare:
        // 5 copies. The width has to be above zero. A base without a chance gets no copies.
        const int copies = base->_pChance() > 0 ? Math::CeilToInt(activationWidth / base->_pWidth()) + SPARE_COPIES : 0;
        for (int i = 0; i < copies; ++i) {
            _sectionPool.push_back(Instantiate(*base, &Owner()));
            _sectionPool.back()->Initialise(*base);
        }
    }
}

Ref<LevelSection> LevelSectionStyle::ActivateSection(float x) {
    const Ref<LevelSection> base =
        DrawByChance(_baseLevelSections, [this](const LevelSection& other) { return IsSectionAllowedToSpawn(other); });
    if (!base) {
        Log::Error("LevelSectionStyle>ActivateSection() - Chance error. Style: {}", Name());
        return nullptr;
    }
    // Set before a copy is sought, so the base counts as the last one even when none of its copies
    // is free.
    _lastActivatedBaseSection = base;
    const Ref<LevelSection> copy = ActivateFreeCopy(base, x);
    if (!copy) {
        Log::Error("LevelSectionStyle>ActivateSection() - Pool availability error. Style: {}", Name());
    }
    return copy;
}

// Ignores both the chances and the ban on repeats, and does not change which base counts as the
// last one.
Ref<LevelSection> LevelSectionStyle::ActivateAnySection(float x) {
    return ActivateFreeCopy(nullptr, x);
}

// Prevents the same section twice in a row; a style with a single base has to repeat it.
bool LevelSectionStyle::IsSectionAllowedToSpawn(const LevelSection& base) const {
    return _baseLevelSections.size() == 1 || &base != _lastActivatedBaseSection;
}

// The weight is each following style's own chance, and styles whose object is switched off are
// passed over.
Ref<LevelSectionStyle> LevelSectionStyle::RandomNextStyle() const {
    const Ref<LevelSectionStyle> next =
        DrawByChance(_nextStyles, [](const LevelSectionStyle& style) { return style.Owner().IsActiveSelf(); });
    if (!next) {
        Log::Error("LevelSectionStyle>RandomNextStyle() - Chance error. Style: {}", Name());
    }
    return next;
}

// Both ends of the range can come up: the + 1 makes up for an upper bound that Range leaves out. A
// range of 1 to 1 calls Range(1, 2) and gives 1.
int LevelSectionStyle::RandomCount() const {
    return Random::Range(_countRange.x, _countRange.y + 1);
}

// Activate sets the copy's active flag before this returns, so the next call cannot hand out the
// same one.
Ref<LevelSection> LevelSectionStyle::ActivateFreeCopy(const LevelSection* base, float x) {
    for (const Ref<LevelSection>& copy : _sectionPool) {
        if ((base == nullptr || copy->_pBaseSection() == base) && !copy->Owner().IsActiveSelf()) {
            copy->Activate(x);
            return copy;
        }
    }
    return nullptr;
}
