#pragma once

#include "engine/Engine.h"

namespace BraskoActor {

class ActorLogicBase;
class ActorVisualBase;

/// Where an actor's requests would cross a network. In a single-player game they are carried out at once.
class ActorMessagesBase : public Component {
    ENGINE_TYPE(ActorMessagesBase, Component)

public:
    std::string _pNickName() const { return {}; }
    bool _pIsLocalActor() const { return true; }
    bool _pIsOnHostMachine() const { return true; }
    virtual bool _pIsSceneOwnedObject() const { return false; }
    int _pIdActor() const;

    void RequestMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise);
    void PlayMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise);

protected:
    void OnCreate() override;

private:
    Ref<ActorVisualBase> _actorVis;
    Ref<ActorLogicBase> _actorLogic;
};

} // namespace BraskoActor
