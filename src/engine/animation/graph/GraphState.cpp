/*
 * Reads states and their motions from content, and shares out a state's weight among its motions
 * during play. ReadStates builds each state and hands clips to ReadMotion, which either reads an
 * AnimationClip or keeps a bare name for GraphLayer::Link to resolve. Weigh then takes the blend
 * parameters as a point and measures each motion's influence there.
 */
#include "engine/animation/graph/GraphState.h"

#include "engine/reflect/Describe.h"
#include "engine/render/model/Model.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace engine {
namespace {

/// A record stands in place or has a folder in its path; a model's clip has a bare name.
Motion ReadMotion(const Reader& source, Vector2 place) {
    Motion motion;
    motion.place = place;
    if (source.IsObject() || source.AsText().find('/') != std::string::npos) {
        motion.clip = ReadValue<Ref<AnimationClip>>(source);
    } else {
        motion.modelClipName = source.AsText();
    }
    return motion;
}

void ReadMotions(void* value, const Reader& source) {
    std::vector<Motion>& motions = static_cast<Motions*>(value)->list;
    if (source.IsList()) {
        for (const Reader& element : source.Elements()) {
            // The index is the place, so the third clip of a list has the whole weight at (2, 0).
            motions.push_back(ReadMotion(element, {motions.size(), 0}));
        }
        return;
    }
    for (const auto& [name, place] : source.Members()) {
        // Here the key is the clip and the value its place: {"Walk": 0.5} puts Walk at (0.5, 0).
        // ReadMotion wants a reader on the clip, so the key is wrapped as one.
        const Json clip = name;
        const Vector2 point = place.IsNumber() ? Vector2(place.AsFloat(), 0) : ReadValue<Vector2>(place);
        motions.push_back(ReadMotion(place.WithJson(clip), point));
    }
}

void ReadNames(void* value, const Reader& source) {
    static_cast<Names*>(value)->list =
        source.IsText() ? std::vector{source.AsText()} : ReadValue<std::vector<std::string>>(source);
}

void ReadStates(void* value, const Reader& source) {
    for (const auto& [name, fields] : source.Members()) {
        GraphState& state = static_cast<GraphStates*>(value)->list.emplace_back();
        state.name = name;
        if (!fields.IsText()) {
            GraphState::StaticType().ReadFields(&state, fields, "clip");
        }
        // A state given as text is its own clip. A single clip replaces whatever clips has read.
        if (const std::optional<Reader> clip = fields.IsText() ? fields : fields.Member("clip")) {
            state.motions.list = {ReadMotion(*clip, Vector2(0))};
        }
    }
}

/// Falls from 1 at the motion's own place to 0 at any other's. Along a line, that is plain interpolation.
float Influence(const Motion& motion, const std::vector<Motion>& all, Vector2 point) {
    float influence = 1;
    for (const Motion& other : all) {
        const Vector2 span = other.place - motion.place;
        // Skips the motion itself and others at the same place, where the division would be by
        // zero. Motions that share a place get equal influence.
        if (span != Vector2(0)) {
            // With places 0, 1 and 3 and the point at 2, the motions get 0, 0.5 and 0.5; the
            // nearest neighbour on each side sets the limit.
            influence = std::min(influence, 1 - glm::dot(point - motion.place, span) / Math::SqrLength(span));
        }
    }
    return Math::Clamp01(influence);
}

} // namespace

ENGINE_DESCRIBE(Motions, type) {
    type.ReadWith(&ReadMotions);
}

ENGINE_DESCRIBE(Names, type) {
    type.ReadWith(&ReadNames);
}

ENGINE_DESCRIBE(GraphStates, type) {
    type.ReadWith(&ReadStates);
}

ENGINE_DESCRIBE(GraphState, type) {
    type.Field("id", &GraphState::id)
        .Field("clips", &GraphState::motions)
        .Field("blend", &GraphState::blendParameters)
        .Field("time", &GraphState::timeParameter)
        .Field("loop", &GraphState::isLooping)
        .Field("speed", &GraphState::speed)
        .Field("fade", &GraphState::fade)
        .Field("next", &GraphState::next)
        .Field("behaviours", &GraphState::behaviours);
}

float Motion::Length() const {
    // A motion with a bare name has neither clip until it is linked, so linking must come first.
    return modelClip != nullptr ? modelClip->length : clip->Length();
}

void GraphState::Weigh(const Animator& animator, std::vector<float>& weights) const {
    // Axes without a parameter stay 0, so a state that does not blend shows the motion at the
    // origin.
    Vector2 point(0);
    for (std::size_t axis = 0; axis < blendParameters.list.size(); ++axis) {
        point[static_cast<int>(axis)] = animator.GetFloat(blendParameters.list[axis]);
    }
    weights.clear();
    for (const Motion& motion : motions.list) {
        weights.push_back(Influence(motion, motions.list, point));
    }
    // Off a line the influences can exceed 1 together: places (0, 0), (1, 0) and (0, 1) each get
    // 0.5 at (0.5, 0.5), which becomes a third each.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) {
        weight = total > 0 ? weight / total : 0;
    }
}

} // namespace engine
