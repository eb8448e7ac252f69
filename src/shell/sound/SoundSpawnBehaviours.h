#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
}

/// How a request meets a sound of its group that is playing already. This one starts another player.
class SoundSpawnBehaviourBase {
public:
    enum class CREATION_BEHAVIOUR { CREATE_NEW, MODIFY_THEN_CREATE_IF_NONE_EXIST, ALWAYS_MODIFY };

    /// Makes a behaviour known by its name, in place of any earlier one.
    template <class Behaviour>
    static void Register() {
        auto behaviour = std::make_shared<Behaviour>();
        _allBehaviours[std::string(behaviour->_pBehaviourName())] = behaviour;
    }

    /// Null for a name that is not registered.
    static std::shared_ptr<const SoundSpawnBehaviourBase> Find(std::string_view name);

    virtual ~SoundSpawnBehaviourBase() = default;
    virtual std::string_view _pBehaviourName() const { return "SoundSpawnBehaviourBase"; }
    virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
    /// Whether a modified sound starts again.
    virtual bool _pRetrigger() const { return true; }
    virtual void OnSoundPlay(engine::AudioSource& /*source*/) const {}
    /// For a modified sound that does not start again.
    virtual void OnSoundContinue(engine::AudioSource& /*source*/) const {}

private:
    static inline std::map<std::string, std::shared_ptr<const SoundSpawnBehaviourBase>, std::less<>> _allBehaviours;
};

/// Starts the playing sound again.
class SoundSpawnBehaviourRetrigger : public SoundSpawnBehaviourBase {
public:
    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
};

/// Makes the playing sound a step louder.
class SoundSpawnBehaviourIncreaseExistingVolume : public SoundSpawnBehaviourBase {
public:
    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(engine::AudioSource& source) const override;
};

/// Makes the playing sound a step higher.
class SoundSpawnBehaviourIncreasePitch : public SoundSpawnBehaviourBase {
public:
    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(engine::AudioSource& source) const override;
};

/// Registers the behaviours above.
class SoundSpawnBehaviourRegistrar {
public:
    static void Register();
};
