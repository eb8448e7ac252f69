/*
 * Reads ranges and bursts from content, and works out for a particle system how many burst
 * particles are due, where each particle starts and how it looks as it ages. None of the queries
 * changes the settings. The picks advance the caller's sequence instead, so their order affects
 * later picks.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(ValueRange, type) {
    type.ReadWith([](void* value, const Reader& source) {
        // A lone number makes a vector of one, whose front and back are the same, so low equals
        // high.
        const std::vector<float> ends = source.IsNumber() ? std::vector{source.AsFloat()} : source.AsFloats(2, 2);
        static_cast<ValueRange*>(value)->low = ends.front();
        static_cast<ValueRange*>(value)->high = ends.back();
    });
}

ENGINE_DESCRIBE(ParticleBurst, type) {
    type.ReadWith([](void* value, const Reader& source) {
        const std::vector<float> numbers = source.AsFloats(2, 2);
        *static_cast<ParticleBurst*>(value) = {numbers[0], Math::RoundToInt(numbers[1])};
    });
}

int ParticleSettings::CountBursts(float from, float to) const {
    // `burst` belongs to the step that leaves zero: -0.1 to 0.1 counts it, 0.1 to 0.3 does not.
    int count = from <= 0 && to > 0 ? burst : 0;
    for (const ParticleBurst& later : bursts) {
        count += from <= later.time && later.time < to ? later.count : 0;
    }
    return count;
}

Ray ParticleSettings::PickStart(RandomSequence& random) const {
    switch (shape) {
    case eShape::CONE: {
        const Vector2 spread = random.InsideUnitCircle();
        // The distance from the centre, 0 to 1, scales the tilt, so particles at the rim lean by
        // the full `angle`.
        const float tilt = glm::length(spread) * angle * Math::DEG_TO_RAD;
        return {Vector3(spread * radius, 0), Vector3(Math::Normalised(spread) * std::sin(tilt), std::cos(tilt))};
    }
    case eShape::SPHERE:
    case eShape::HEMISPHERE: {
        Vector3 point = random.InsideUnitSphere();
        point.z = shape == eShape::HEMISPHERE ? std::abs(point.z) : point.z;
        return {point * radius, point};
    }
    case eShape::CIRCLE: {
        const Vector3 outwards(Math::Normalised(random.InsideUnitCircle()), 0);
        return {outwards * radius, outwards};
    }
    case eShape::BOX:
        break;
    }
    const Vector3 share{random.Value(), random.Value(), random.Value()};
    return {(share - 0.5f) * box, Axis::FORWARD};
}

Color ParticleSettings::PickColor(RandomSequence& random) const {
    return colors.empty() ? color : color * colors[random.Range(0, static_cast<int>(colors.size()))];
}

Color ParticleSettings::TintAt(float life) const {
    Color tint = Colors::WHITE;
    if (!colorOverLife.empty()) {
        // With three colours, life 0.75 gives place 1.5, halfway between the second and third. At
        // life 1, `from` is already the last index, so `to` is held there.
        const float place = Math::Clamp01(life) * static_cast<float>(colorOverLife.size() - 1);
        const auto from = static_cast<std::size_t>(place);
        const std::size_t to = std::min(from + 1, colorOverLife.size() - 1);
        tint = Color::Lerp(colorOverLife[from], colorOverLife[to], place - static_cast<float>(from));
    }
    return alphaOverLife.IsEmpty() ? tint : tint.WithAlpha(tint.a * Math::Clamp01(alphaOverLife.Evaluate(life)));
}

float ParticleSettings::GrowthAt(float life) const {
    return sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(life);
}

} // namespace engine
