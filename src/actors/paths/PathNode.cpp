/*
 * Implements the nodes of a path graph and the choice of where to go next. Links hold indices into
 * the owning group's list, not pointers, so each lookup goes through `_group`, and a node without
 * a group leads nowhere. The choosing methods return the node and hand back the link taken, whose
 * behaviour tells how to walk it.
 */
#include "actors/paths/PathNode.h"

#include "actors/paths/PathNodeGroup.h"

namespace BraskoActor {

ENGINE_DESCRIBE(NodeLink, type) {
    type.Field("_linkToNodeId", &NodeLink::_linkToNodeId)
        .Field("_traverseLinkBehaviour", &NodeLink::_traverseLinkBehaviour);
}

// `_group` is not among the fields; the group sets it in `OnCreate` and `MakeNode`.
ENGINE_DESCRIBE(PathNode, type) {
    type.Field("_isHeadNode", &PathNode::_isHeadNode)
        .Field("_atNodeBehaviour", &PathNode::_atNodeBehaviour)
        .Field("_nodeIndex", &PathNode::_nodeIndex)
        .Field("_stopTimeMin", &PathNode::_stopTimeMin)
        .Field("_stopTimeMax", &PathNode::_stopTimeMax)
        .Field("_position", &PathNode::_position)
        .Field("_forward", &PathNode::_forward)
        .Field("_nodeLinkData", &PathNode::_nodeLinkData);
}

Vector3 PathNode::_pWorldPos() const {
    // Without a group there is no transform to apply, so the local position is returned as it is.
    return _group ? _group->GetTransform().TransformPoint(_position) : _position;
}

void PathNode::SetPathNodeGroup(PathNodeGroup* group) {
    _group = group;
}

const PathNode* PathNode::GetLinkNode(int index) const {
    if (!_group || index < 0 || index >= GetLinkCount()) {
        return nullptr;
    }
    // May still be null, as the group checks the stored id against its own list.
    return _group->GetNode(_nodeLinkData[index]._linkToNodeId);
}

const PathNode* PathNode::GetRandomNextNode(bool allowBacklinks, const PathNode* previousNode) const {
    const NodeLink* link = nullptr;
    return GetRandomNextNodeWithLink(allowBacklinks, previousNode, link);
}

const PathNode* PathNode::GetRandomNextNodeWithLink(bool allowBacklinks, const PathNode* previousNode,
                                                    const NodeLink*& link) const {
    link = nullptr;
    const int count = GetLinkCount();
    if (count == 0) {
        return nullptr;
    }
    const int drawn = Random::Range(0, count);
    if (allowBacklinks || previousNode == nullptr || GetLinkNode(drawn) != previousNode) {
        // The link is set even if its target does not resolve, so callers should test the returned
        // node, not the link.
        link = &_nodeLinkData[drawn];
        return GetLinkNode(drawn);
    }
    // The only link leads back to where the actor came from, so this is a dead end.
    if (count == 1) {
        return nullptr;
    }
    // Goes on from the drawn link and wraps round, passing over links that do not resolve: with 3
    // links and 1 drawn, the order is 2, 0, 1.
    for (int step = 1; step <= count; ++step) {
        const int index = (drawn + step) % count;
        if (const PathNode* node = GetLinkNode(index)) {
            link = &_nodeLinkData[index];
            return node;
        }
    }
    return nullptr;
}

const PathNode* PathNode::GetNodeAndLinkNearestToDirection(bool allowBacklinks, const PathNode* previousNode,
                                                           Vector3 direction, const NodeLink*& link) const {
    link = nullptr;
    const PathNode* nearest = nullptr;
    float smallestAngle = Math::INFINITE;
    for (int i = 0; i < GetLinkCount(); ++i) {
        const PathNode* node = GetLinkNode(i);
        // With backlinks barred, the previous node is left out even if it lies closest to the
        // direction.
        if (node == nullptr || (!allowBacklinks && node == previousNode)) {
            continue;
        }
        const float angle = Math::Angle(Math::Normalised(node->_pWorldPos() - _pWorldPos()), direction);
        // Only a smaller angle replaces the choice, so the earlier link wins a tie. `nearest` and
        // `link` change together and stay null when no link qualifies.
        if (angle < smallestAngle) {
            smallestAngle = angle;
            nearest = node;
            link = &_nodeLinkData[i];
        }
    }
    return nearest;
}

} // namespace BraskoActor
