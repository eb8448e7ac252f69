/*
 * Holds the parameters that steer a graph and runs one `LayerPlayer` for each of its layers. A
 * frame advances all layers, blends them into one pose, lets inverse kinematics correct the bones,
 * and then notifies the layers. Layers, bound clips and the skeleton are made when first needed
 * and kept from then on. Parameters are looked up by name, and one that is not there reads as 0.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/graph/LayerPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/model/Model.h"

namespace engine {

ENGINE_DESCRIBE(AnimatorStateBehaviour, type) {}

ENGINE_DESCRIBE(Animator, type) {
    type.Field("graph", &Animator::_graph).Method("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;

Animator::~Animator() = default;

// `std::hash` promises equal results only within one run of the program, so these numbers must not
// be saved or written into content.
int Animator::Hash(std::string_view fullPath) {
    return static_cast<int>(std::hash<std::string_view>()(fullPath));
}

void Animator::SetFloat(std::string_view name, float value) {
    auto known = _parameters.find(name);
    if (known == _parameters.end()) {
        known = _parameters.emplace(name, Parameter()).first;
    }
    // The game divides 0 by 0 now and then; that must not reach a pose.
    known->second = {std::isfinite(value) ? value : 0, false};
}

void Animator::SetTrigger(const std::string& name) {
    _parameters[name] = {1, true};
}

void Animator::ResetTrigger(std::string_view name) {
    const auto known = _parameters.find(name);
    // A plain number of the same name is left alone. An erased trigger reads as 0, the same as one
    // that was never set.
    if (known != _parameters.end() && known->second.isTrigger) {
        _parameters.erase(known);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto known = _parameters.find(name);
    return known != _parameters.end() ? known->second.value : 0;
}

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    if (LayerPlayer* player = FindLayer(layer)) {
        player->Play(state, std::isfinite(normalisedTime) ? normalisedTime : 0);
    }
}

int Animator::LayerCount() const {
    return _graph ? _graph->LayerCount() : 0;
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player != nullptr ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) {
        player->SetWeight(weight);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player != nullptr ? player->CurrentState() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player != nullptr ? player->NextState() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player != nullptr && player->IsInTransition();
}

Ref<Transform> Animator::Bone(std::string_view name) const {
    const Ref<SceneObject> bone = Owner().Find("**/" + std::string(name));
    return bone ? &bone->GetTransform() : nullptr;
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // If the object is still active, just the component was disabled, and the layers keep their
    // place. Otherwise triggers go, while plain numbers stay.
    if (Owner().IsActiveInHierarchy()) {
        return;
    }
    std::erase_if(_parameters, [](const auto& parameter) { return parameter.second.isTrigger; });
    for (const std::unique_ptr<LayerPlayer>& layer : _layers) {
        layer->Reset();
    }
}

void Animator::Advance(float seconds) {
    const int layerCount = LayerCount();
    // All layers move on before the pose is made, because the pose mixes them. `FindLayer` also
    // creates any that `PoseSkeleton` will go through.
    for (int layer = 0; layer < layerCount; ++layer) {
        FindLayer(layer)->Advance(*this, seconds);
    }
    if (_graph && _graph->ClipSource()) {
        PoseSkeleton();
        RunIk();
    }
    // Comes last, so that whatever is notified finds the bones already posed for this frame.
    for (int layer = 0; layer < layerCount; ++layer) {
        FindLayer(layer)->Notify(*this);
    }
}

LayerPlayer* Animator::FindLayer(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return nullptr;
    }
    // Fills every gap up to the wanted layer, so that a layer's place in the list is its number:
    // asking for 2 first makes 0, 1 and 2.
    for (int index = static_cast<int>(_layers.size()); index <= layer; ++index) {
        _layers.push_back(std::make_unique<LayerPlayer>(_graph->Layer(index), index));
    }
    return _layers[layer].get();
}

// Binds a clip on its first use, which is also when its rest values are read. Map entries do not
// move, so the reference stays good when other clips are added.
const BoundClip& Animator::Bound(const AnimationClip& clip) {
    return _boundClips.try_emplace(&clip, clip, Owner()).first->second;
}

void Animator::PoseSkeleton() {
    if (_skeleton == nullptr) {
        _skeleton = std::make_unique<Skeleton>(*_graph->ClipSource(), Owner());
        _ikSource = Owner().GetComponentInParent<IAnimatorIk>();
        _ikRig = IkRig(*this);
    }
    // Starting afresh from the rest pose keeps one frame's blend from piling up on the last.
    // Layers are blended in order of their number.
    _pose = _skeleton->RestPose();
    for (const std::unique_ptr<LayerPlayer>& layer : _layers) {
        layer->BlendInto(*_skeleton, _pose);
    }
    _skeleton->Apply(_pose);
}

void Animator::RunIk() {
    if (_ikSource) {
        // New goals each frame, so that a weight set in one frame does not carry over to the next.
        IkGoals goals;
        _ikSource->OnAnimatorIk(goals);
        _ikRig.Solve(goals);
    }
}

} // namespace engine
