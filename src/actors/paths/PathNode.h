#pragma once

#include "actors/brain/BrainEnums.h"
#include "engine/Engine.h"

namespace BraskoActor {

class PathNodeGroup;

/// A one-way link to another node of the group, and the behaviour that walks it.
struct NodeLink {
    ENGINE_STRUCT(NodeLink)

    int _linkToNodeId = 0;
    eBehaviourCore _traverseLinkBehaviour = eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT;
};

/// A place on a path: where it is, how long an actor stays, and where it can go next.
class PathNode {
    ENGINE_STRUCT(PathNode)

    bool _pShouldStopAtNode() const { return _stopTimeMax != 0; }
    Vector3 _pWorldPos() const;
    Vector3 _pWorldForward() const { return _forward; }
    float GetSqrDist(Vector3 pos) const { return Math::SqrLength(pos - _pWorldPos()); }
    void SetPathNodeGroup(PathNodeGroup* group);

    int GetLinkCount() const { return static_cast<int>(_nodeLinkData.size()); }
    const PathNode* GetLinkNode(int index) const;
    const PathNode* GetNextNode() const { return GetLinkNode(0); }
    const PathNode* GetRandomNextNode(bool allowBacklinks = true, const PathNode* previousNode = nullptr) const;
    const PathNode* GetRandomNextNodeWithLink(bool allowBacklinks, const PathNode* previousNode,
                                              const NodeLink*& link) const;
    const PathNode* GetNodeAndLinkNearestToDirection(bool allowBacklinks, const PathNode* previousNode,
                                                     Vector3 direction, const NodeLink*& link) const;

    bool _isHeadNode = false;
    eBehaviourCore _atNodeBehaviour = eBehaviourCore::VCS_AT_NODE_DEFAULT;
    int _nodeIndex = 0;
    float _stopTimeMin = 0;
    float _stopTimeMax = 0;
    /// In the group's space.
    Vector3 _position{0};
    Vector3 _forward{0};
    std::vector<NodeLink> _nodeLinkData;

private:
    Ref<PathNodeGroup> _group;
};

} // namespace BraskoActor
