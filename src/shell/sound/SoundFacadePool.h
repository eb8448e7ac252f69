#pragma once

#include "shell/sound/SoundFacadePooledElement.h"

namespace engine {
class AudioMixerGroup;
}

/// A fixed set of players. Searches go through those in use, oldest first.
class SoundFacadePool {
public:
    using Element = SoundFacadePooledElement;
    using Sources = ISoundFacade::Sources;

    /// Makes the players under `parent`.
    SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent);
    SoundFacadePool(const SoundFacadePool&) = delete;

    /// Finds the request a player as its behaviour says, and loads it. None when there is no player for it.
    Ref<AudioSource> Play(const SoundRequest& request);
    /// A free player; else it takes the one with the lowest priority below the given one; else none.
    Ref<Element> GetFreeElement(int priority);
    Ref<Element> GetExistingElementByGroupName(std::string_view soundGroupName) const;
    Ref<Element> FindActiveAudioElementByTransform(const Transform* transform) const;
    void ReturnToPool(Element& element);

    void UpdateUsedElements();
    void LateUpdateUsedElements();
    void UpdateMuteStates(const AudioMixerGroup* output, bool isMuted);

    void StopAll();
    void StopAllByGroupName(std::string_view groupName);
    void StopAllByTag(std::string_view tagName);
    void StopAllByClipName(std::string_view clipName);
    void StopAllByTransform(const Transform* trackedTransform);

    Ref<AudioSource> FindActiveAudioSourceByTag(std::string_view tagName) const;
    Ref<AudioSource> FindActiveAudioSource(std::string_view clipName) const;
    void FindActiveAudioSourcesByTag(std::string_view tagName, Sources& list, bool shouldFlush) const;
    void FindActiveAudioSources(std::string_view clipName, Sources& list) const;

    /// The names of the free players and of those in use.
    std::string ReportPools() const;

private:
    using Match = std::function<bool(const Element&)>;

    Ref<Element> FindFirst(const Match& match) const;
    Ref<AudioSource> FindFirstSource(const Match& match) const;
    void AppendSources(const Match& match, Sources& list) const;
    void StopMatching(const Match& match);

    /// A stack.
    std::vector<Ref<Element>> _unusedElements;
    std::vector<Ref<Element>> _usedElements;
};
