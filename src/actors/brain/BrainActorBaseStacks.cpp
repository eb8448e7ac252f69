/*
 * Moves behaviours between the shared pool and the brain's stacks. A push pauses the stack's top
 * and puts a pooled instance above it; a pop returns the top to the pool and resumes what lay
 * beneath. Pushing by kind needs InitialiseBehaviours first. Path-node scripts work on one
 * _vcsInfo: entering fills it, scripted behaviours get a pointer to it, and leaving takes the home
 * position from it before clearing it.
 */
#include "actors/brain/BrainActorBase.h"

#include "actors/behaviours/AttackBehaviours.h"
#include "actors/behaviours/ChaseBehaviours.h"
#include "actors/behaviours/GoToBehaviours.h"
#include "actors/behaviours/PathBehaviours.h"
#include "actors/brain/BehavePool.h"
#include "actors/core/ActorLogicBase.h"

namespace BraskoActor {

namespace {

void WarnOfNoStack(std::string_view behaviour) {
    Log::Warning("BrainActorBase - PushBehaviour - not type was specified so we dont know which list to add the new "
                 "behaviour to, nothing will be done. behaviour: {}",
                 behaviour);
}

// Shutdown runs before the pool gets the instance back, since from then on the pool may hand it
// out again.
void Release(BehaveBase& behaviour) {
    behaviour.Shutdown();
    BehavePool::_pInstance().FreeBehaviour(behaviour._pBehaviourType(), behaviour._pIdBehave());
}

bool Selects(eBType selection, eBType stack) {
    return selection == stack || selection == eBType::NUM_BTYPE;
}

} // namespace

// Old instances go back to the pool before the stacks that point at them are overwritten. The
// overwrite also resets the defaults to NONE, so they have to be set after this.
void BrainActorBase::InitialiseBehaviours() {
    RemoveBehaviour(eBType::NUM_BTYPE);
    _stacks = {};
    _hasStacks = true;
}

eBehaviourCore BrainActorBase::GetBehaviourEnumFromNameString(std::string_view name) const {
    using enum eBehaviourCore;
    const std::optional<eBehaviourCore> kind = EnumFromName<eBehaviourCore>(name);
    // These three are commands or a count, not behaviours to run, so they give NONE just like an
    // unknown name.
    if (!kind || kind == USE_DEFAULT || kind == NO_CHANGE || kind == NUM_BEHAVIOURS) {
        Log::Warning("BrainActorBase - GetBehaviourEnumFromNameString - enum entry not found: {}", name);
        return NONE;
    }
    return *kind;
}

std::unique_ptr<BehaveBase> BrainActorBase::CreateBehaviour(eBehaviourCore kind) const {
    switch (kind) {
    case eBehaviourCore::ATTACK_RANGED_CORE:
        return std::make_unique<BehaveAttackRangedCore>();
    case eBehaviourCore::MOVE_WITHIN_RANGE:
        return std::make_unique<BehaveMoveWithinRange>();
    case eBehaviourCore::MOVE_TO_TARGET:
        return std::make_unique<BehaveMoveToTarget>();
    case eBehaviourCore::ATTACK_MELEE_CORE:
        return std::make_unique<BehaveAttackMeleeCore>();
    case eBehaviourCore::MOVE_TO_POSIITON:
        return std::make_unique<BehaveMoveToPosition>();
    case eBehaviourCore::VCS_AT_NODE_DEFAULT:
        return std::make_unique<VCSBehaveAtNodeStandard>();
    case eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT:
        return std::make_unique<VCSBehaveTraverseLinkDefault>();
    case eBehaviourCore::VCS_TRAVERS_LINK_WAIT_ON_THREAT:
        return std::make_unique<VCSBehaveTraverseLinkWaitOnThreat>();
    case eBehaviourCore::RETURN_HOME:
        return std::make_unique<BehaveReturnHome>();
    default:
        Log::Error("BrainActorBase - CreateBehaviour - ERROR, unknown Behaviour type: {}", static_cast<int>(kind));
        return nullptr;
    }
}

BehaveBase* BrainActorBase::GetCurrentBehaviourOfType(eBType type) const {
    const auto index = static_cast<std::size_t>(type);
    // NUM_BTYPE has index 4, one past the last stack, and so gives null. PopBehaviour relies on
    // that when its search finds nothing.
    return index < _stacks.size() && !_stacks[index].behaviours.empty() ? _stacks[index].behaviours.back() : nullptr;
}

eBehaviourCore BrainActorBase::GetCurrentBehaviourIdFromType(eBType type) const {
    const BehaveBase* top = GetCurrentBehaviourOfType(type);
    return top != nullptr ? top->_pBehaviourType() : eBehaviourCore::NONE;
}

// Looks at tops only: a behaviour paused lower down does not count as running.
eBType BrainActorBase::FindStackRunning(eBehaviourCore kind) const {
    const auto found =
        std::ranges::find(STACKS, kind, [this](eBType type) { return GetCurrentBehaviourIdFromType(type); });
    return found != STACKS.end() ? *found : eBType::NUM_BTYPE;
}

void BrainActorBase::CallTop(eBType type, void (BehaveBase::*call)()) {
    if (BehaveBase* top = GetCurrentBehaviourOfType(type)) {
        (top->*call)();
    }
}

void BrainActorBase::CallTops(void (BehaveBase::*call)()) {
    for (const eBType type : STACKS) {
        CallTop(type, call);
    }
}

BehaveBase* BrainActorBase::PushBehaviour(eBehaviourCore kind, eBType type, bool replace) {
    if (type == eBType::NUM_BTYPE) {
        WarnOfNoStack(std::to_string(static_cast<int>(kind)));
        return nullptr;
    }
    if (!_hasStacks) {
        return nullptr;
    }
    if (kind == eBehaviourCore::NONE) {
        RemoveBehaviour(type);
        return nullptr;
    }
    // Reverting pushes the stack's default through this same method, so a default of USE_DEFAULT
    // would make the two call each other without end.
    if (kind == eBehaviourCore::USE_DEFAULT) {
        RevertToDefaultBehaviours(type);
        return nullptr;
    }
    if (const eBType running = FindStackRunning(kind); running != eBType::NUM_BTYPE) {
        Log::Info("BrainActorBase - PushBehaviour - Behaviour not added because we already have one of that kind "
                  "running. Behaviour Requested: {}, Type Requested: {}, Type Already Running: {}",
                  static_cast<int>(kind), EnumName(type), EnumName(running));
        return nullptr;
    }
    // With A below B, replacing by C releases B, resumes A, pauses it again and leaves A, C.
    // Without replace the result is A, B, C with B paused.
    if (replace) {
        PopBehaviour(GetCurrentBehaviourIdFromType(type), type);
    }
    CallTop(type, &BehaveBase::Pause);
    BehaveBase* behaviour = BehavePool::_pInstance().GetBehaviour(kind, *this);
    if (behaviour == nullptr) {
        // The pause above has to be undone when there is nothing to put on top.
        CallTop(type, &BehaveBase::UnPause);
        return nullptr;
    }
    behaviour->InitialiseData();
    behaviour->_pBType(type);
    return StackOf(type).behaviours.emplace_back(behaviour);
}

BehaveBase* BrainActorBase::PushBehaviour(BehaveBase* behaviour, eBType type, bool replace) {
    if (behaviour == nullptr) {
        return nullptr;
    }
    if (type == eBType::NUM_BTYPE) {
        WarnOfNoStack(FullTypeName(typeid(*behaviour)));
        return nullptr;
    }
    if (replace) {
        PopBehaviour(GetCurrentBehaviourIdFromType(type), type);
    }
    // Clears a running top of the same kind from whichever stack has it. This precedes the push,
    // because a later search could find the newcomer itself.
    PopBehaviour(behaviour->_pBehaviourType(), eBType::NUM_BTYPE);
    CallTop(type, &BehaveBase::Pause);
    behaviour->_pOwnerBrain(this);
    StackOf(type).behaviours.push_back(behaviour);
    behaviour->_pBType(type);
    // By now the behaviour has its owner and type and is the stack's top, so its set-up can rely
    // on all three.
    behaviour->InitialiseData();
    return behaviour;
}

void BrainActorBase::PopBehaviour(eBehaviourCore kind, eBType type) {
    const eBType stack = type == eBType::NUM_BTYPE ? FindStackRunning(kind) : type;
    BehaveBase* top = GetCurrentBehaviourOfType(stack);
    if (top == nullptr || top->_pBehaviourType() != kind) {
        return;
    }
    // Taken off before the release, so code that runs during Shutdown no longer sees it as the
    // top.
    StackOf(stack).behaviours.pop_back();
    Release(*top);
    CallTop(stack, &BehaveBase::UnPause);
}

void BrainActorBase::RemoveBehaviour(eBType type) {
    for (const eBType stack : STACKS) {
        if (!Selects(type, stack)) {
            continue;
        }
        // The stack is emptied before the first release, so a Shutdown that looks at it finds
        // nothing. Nothing is resumed, since the whole stack goes.
        for (BehaveBase* behaviour : std::exchange(StackOf(stack).behaviours, {})) {
            Release(*behaviour);
        }
    }
}

void BrainActorBase::RevertToDefaultBehaviours(eBType type) {
    for (const eBType stack : STACKS) {
        const eBehaviourCore kind = StackOf(stack).defaultKind;
        // A stack whose top is already the default stays as it is, with anything beneath it. With
        // a default of NONE the stack is just cleared.
        if (Selects(type, stack) && GetCurrentBehaviourIdFromType(stack) != kind) {
            RemoveBehaviour(stack);
            PushBehaviour(kind, stack, false);
        }
    }
}

bool BrainActorBase::VogonConstructorScriptEnter(PathNodeGroup* pathNodeGroup) {
    if (!_ownerActor || pathNodeGroup == nullptr) {
        return false;
    }
    const PathNode* head = pathNodeGroup->GetHeadNode();
    _vcsInfo = {._group = pathNodeGroup, ._pathNodeCurrent = head};
    if (head == nullptr || head->_atNodeBehaviour == eBehaviourCore::NONE) {
        return false;
    }
    // The owner is placed first, so the node's behaviour starts with it standing there. The push
    // leaves the current move behaviour paused underneath.
    _ownerActor->_pPosition(head->_pWorldPos());
    return VogonConstructorScriptPushBehaviour(head->_atNodeBehaviour, false);
}

// Uses the overload for pooled instances, so a scripted behaviour can follow a running one of its
// own kind; a push by kind would be refused.
bool BrainActorBase::VogonConstructorScriptPushBehaviour(eBehaviourCore vcsBehave, bool replace) {
    BehaveBase* behaviour = BehavePool::_pInstance().GetBehaviour(vcsBehave, *this);
    if (behaviour == nullptr) {
        return false;
    }
    if (auto* scripted = dynamic_cast<VCSBehaveBase*>(behaviour)) {
        // Set before the push, because the push calls InitialiseData.
        scripted->_pVcsInfo(&_vcsInfo);
    } else {
        Log::Warning("BrainActorBase - VogonConstructorScriptPushBehaviour - was are entering a VCScript but are "
                     "popping a non Vcs behaviour this should not happen, Behaviour: {}",
                     static_cast<int>(vcsBehave));
    }
    PushBehaviour(behaviour, eBType::MOVE, replace);
    return true;
}

void BrainActorBase::VogonConstructorScriptExit() {
    // Read before the reset clears it. If the group is gone there is no node, and the old home
    // stays. The scripted behaviour is left on its stack.
    if (const PathNode* node = _vcsInfo.CurrentNode()) {
        _homePosition = node->_pWorldPos();
    }
    _vcsInfo.Reset();
}

} // namespace BraskoActor
