/*
 * Deals a fixed number of players out to sound requests and takes them back when their sounds end.
 * A request moves a player from the free list to the used one, and ReturnToPool, which the player
 * calls back from its own update, moves it the other way. Stopping only ends the sound: the player
 * stays in the used list, and can still be found, until its next update reports the end. The
 * predicates at the top choose players for the find and stop methods, which share a few loops over
 * the used list.
 */
#include "shell/sound/SoundFacadePool.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundFacadeInfo.h"
#include "shell/sound/SoundSpawnBehaviours.h"

namespace {

using Element = SoundFacadePooledElement;

// Keeps only a view of the name, so the text must outlive the search. The same goes for the tag
// and clip predicates.
auto PlaysGroup(std::string_view name) {
    return [name](const Element& element) { return element._pSoundEffectInfo().soundGroupName == name; };
}

auto HasTag(std::string_view tag) {
    return [tag](const Element& element) { return element._pTag() == tag; };
}

auto PlaysClip(std::string_view name) {
    return [name](const Element& element) {
        const Ref<AudioClip> clip = element._pAudioSource()->clip;
        // A group without clips loads none, so the clip is tested before its name is read.
        return clip && clip->Name() == name;
    };
}

auto Follows(const Transform* target) {
    // A null target matches no player. Without that test it would match each sound that follows
    // nothing, and StopAllByTransform would stop them all.
    return [target](const Element& element) { return target != nullptr && element._pTrackableTransform() == target; };
}

std::string NamesOf(const std::vector<Ref<Element>>& elements) {
    std::string names;
    for (const Ref<Element>& element : elements) {
        names += element->Name() + '\n';
    }
    return names;
}

} // namespace

SoundFacadePool::SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent) {
    for (int i = 0; i < size; ++i) {
        const Ref<SceneObject> player = SceneObject::Create(fmt::format("{}SFXPool{}", nameIdentifier, i), &parent);
        // The free list is used from the back, so with a size of 16 the first player handed out is
        // number 15.
        _unusedElements.push_back(player->AddComponent<Element>());
    }
}

// CREATE_NEW skips the search for a player of the same group and goes straight for a free one.
// ALWAYS_MODIFY relies on that search alone and gives up when it finds nothing. Any other value
// searches first and then falls back on a free player.
Ref<AudioSource> SoundFacadePool::Play(const SoundRequest& request) {
    using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;
    const auto creation = request.behaviour->_pCreationBehaviour();
    Ref<Element> element =
        creation != CREATE_NEW ? GetExistingElementByGroupName(request.group.soundGroupName) : nullptr;
    const bool isModification = element != nullptr;
    if (!element && creation != ALWAYS_MODIFY) {
        element = GetFreeElement(request.group.poolPriority);
    }
    // The callback holds this pool's address, so the pool must stay where it is while its players
    // are in use.
    return element ? element->LoadAudio(request, isModification, {this, &SoundFacadePool::ReturnToPool}) : nullptr;
}

Ref<Element> SoundFacadePool::GetFreeElement(int priority) {
    if (!_unusedElements.empty()) {
        _usedElements.push_back(_unusedElements.back());
        _unusedElements.pop_back();
        return _usedElements.back();
    }
    Ref<Element> weakest;
    for (const Ref<Element>& element : _usedElements) {
        // Take a request of priority 5 against players of 3, 1 and 1. The 3 is below 5 and becomes
        // the mark, then the first 1 replaces it; the second 1 is not lower, so the earlier one is
        // taken. A player whose priority equals the request's is left alone.
        if (element->_pPriority() < (weakest ? weakest->_pPriority() : priority)) {
            weakest = element;
        }
    }
    if (weakest) {
        // The player remains in the used list, so only its old sound has to end before LoadAudio
        // gives it the new one.
        weakest->OnHijack();
    }
    return weakest;
}

Ref<Element> SoundFacadePool::GetExistingElementByGroupName(std::string_view soundGroupName) const {
    return FindFirst(PlaysGroup(soundGroupName));
}

Ref<Element> SoundFacadePool::FindActiveAudioElementByTransform(const Transform* transform) const {
    return FindFirst(Follows(transform));
}

void SoundFacadePool::ReturnToPool(Element& element) {
    // Only a player that was still in use goes onto the free list. A second return would otherwise
    // enter it twice, and two sounds would be given the same player.
    if (std::erase(_usedElements, &element) > 0) {
        _unusedElements.emplace_back(&element);
    }
}

void SoundFacadePool::UpdateUsedElements() {
    // By index, as sounds end and begin meanwhile. One that moves up into a freed place waits for the next frame.
    for (std::size_t i = 0; i < _usedElements.size(); ++i) {
        _usedElements[i]->UpdateElement();
    }
}

void SoundFacadePool::LateUpdateUsedElements() {
    // Following a target changes neither list, so this loop needs no index, unlike the one in
    // UpdateUsedElements.
    for (const Ref<Element>& element : _usedElements) {
        element->LateUpdateElement();
    }
}

void SoundFacadePool::UpdateMuteStates(const AudioMixerGroup* output, bool isMuted) {
    for (const Ref<Element>& element : _usedElements) {
        if (element->_pAudioSource()->output == output) {
            // A sound that is still waiting out its delay is reached too, but it reads the
            // channel's flag when it starts, so that flag has to change along with this call.
            element->_pAudioSource()->isMuted = isMuted;
        }
    }
}

void SoundFacadePool::StopAll() {
    StopMatching([](const Element&) { return true; });
}

void SoundFacadePool::StopAllByGroupName(std::string_view groupName) {
    StopMatching(PlaysGroup(groupName));
}

void SoundFacadePool::StopAllByTag(std::string_view tagName) {
    StopMatching(HasTag(tagName));
}

void SoundFacadePool::StopAllByClipName(std::string_view clipName) {
    StopMatching(PlaysClip(clipName));
}

void SoundFacadePool::StopAllByTransform(const Transform* trackedTransform) {
    StopMatching(Follows(trackedTransform));
}

Ref<AudioSource> SoundFacadePool::FindActiveAudioSourceByTag(std::string_view tagName) const {
    return FindFirstSource(HasTag(tagName));
}

Ref<AudioSource> SoundFacadePool::FindActiveAudioSource(std::string_view clipName) const {
    return FindFirstSource(PlaysClip(clipName));
}

void SoundFacadePool::FindActiveAudioSourcesByTag(std::string_view tagName, Sources& list, bool shouldFlush) const {
    // Without the flush, finds are added behind what the list already holds, so one list can
    // gather the sources of several pools.
    if (shouldFlush) {
        list.clear();
    }
    AppendSources(HasTag(tagName), list);
}

void SoundFacadePool::FindActiveAudioSources(std::string_view clipName, Sources& list) const {
    AppendSources(PlaysClip(clipName), list);
}

std::string SoundFacadePool::ReportPools() const {
    return "Unused Elements\n" + NamesOf(_unusedElements) + "\n\nUsed Elements\n" + NamesOf(_usedElements);
}

Ref<Element> SoundFacadePool::FindFirst(const Match& match) const {
    for (const Ref<Element>& element : _usedElements) {
        if (match(*element)) {
            return element;
        }
    }
    return nullptr;
}

Ref<AudioSource> SoundFacadePool::FindFirstSource(const Match& match) const {
    const Ref<Element> element = FindFirst(match);
    return element ? element->_pAudioSource() : nullptr;
}

void SoundFacadePool::AppendSources(const Match& match, Sources& list) const {
    for (const Ref<Element>& element : _usedElements) {
        if (match(*element)) {
            list.push_back(element->_pAudioSource());
        }
    }
}

void SoundFacadePool::StopMatching(const Match& match) {
    // While the game shuts down, the players may be gone before those who stop their loops.
    for (const Ref<Element>& element : _usedElements) {
        if (element && match(*element)) {
            // Leaves the used list as it is, so the loop can go on. The player is returned later,
            // from its own update.
            element->Stop();
        }
    }
}
