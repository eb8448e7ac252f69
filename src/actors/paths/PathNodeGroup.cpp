/*
 * Owns the nodes of a path graph and keeps their links consistent while it is edited. A node's
 * position in the vector is its identity: links and the head refer to it by index. `OnCreate`
 * gives each node its way back to the group, which the nodes need for link lookups and world
 * positions.
 */
#include "actors/paths/PathNodeGroup.h"

#include <algorithm>

namespace BraskoActor {

ENGINE_DESCRIBE(PathNodeGroup, type) {
    type.Field("_pathNodes", &PathNodeGroup::_pathNodes).Field("_headNodeIndex", &PathNodeGroup::_headNodeIndex);
}

void PathNodeGroup::OnCreate() {
    for (int i = 0; i < _pNodeCount(); ++i) {
        _pathNodes[i].SetPathNodeGroup(this);
        // If several nodes carry the flag, the last one wins; if none does, the stored index
        // stays.
        if (_pathNodes[i]._isHeadNode) {
            _headNodeIndex = i;
        }
    }
}

const PathNode* PathNodeGroup::GetNode(int index) const {
    return index >= 0 && index < _pNodeCount() ? &_pathNodes[index] : nullptr;
}

const PathNode* PathNodeGroup::GetNearestNode(Vector3 pos) const {
    const auto nearest =
        std::ranges::min_element(_pathNodes, {}, [&](const PathNode& node) { return node.GetSqrDist(pos); });
    // An empty group gives null, and of equally near nodes the first is taken.
    return nearest != _pathNodes.end() ? &*nearest : nullptr;
}

bool PathNodeGroup::HasHeadNode() const {
    return std::ranges::any_of(_pathNodes, &PathNode::_isHeadNode);
}

PathNode& PathNodeGroup::MakeNode(Vector3 pos, Vector3 forward) {
    PathNode node = CreateNodeForProject();
    // Kept in local space, so that the node follows the group's transform.
    node._position = GetTransform().InverseTransformPoint(pos);
    // Stored untransformed, because `_pWorldForward` returns it as it is.
    node._forward = forward;
    node._nodeIndex = _pNodeCount();
    node._isHeadNode = _pathNodes.empty();
    node.SetPathNodeGroup(this);
    return _pathNodes.emplace_back(std::move(node));
}

NodeLink& PathNodeGroup::MakeLink(int linkFrom, int linkTo) {
    // Throws if `linkFrom` is not a node, whereas `linkTo` is not checked here. The returned
    // reference lasts only until this node's links are changed again.
    std::vector<NodeLink>& links = _pathNodes.at(linkFrom)._nodeLinkData;
    const auto existing = std::ranges::find(links, linkTo, &NodeLink::_linkToNodeId);
    return existing != links.end() ? *existing : links.emplace_back(NodeLink{._linkToNodeId = linkTo});
}

void PathNodeGroup::RemoveNode(int index) {
    if (GetNode(index) == nullptr) {
        return;
    }
    _pathNodes.erase(_pathNodes.begin() + index);
    for (PathNode& node : _pathNodes) {
        // Links to the removed node go first, then higher ids move down by one. After removing
        // node 2, a link to 3 becomes a link to 2; in the reverse order it would be mistaken for a
        // link to the removed node.
        std::erase_if(node._nodeLinkData, [&](const NodeLink& link) { return link._linkToNodeId == index; });
        for (NodeLink& link : node._nodeLinkData) {
            if (link._linkToNodeId > index) {
                --link._linkToNodeId;
            }
        }
    }
}

void PathNodeGroup::SetHeadNode(int node) {
    for (int i = 0; i < _pNodeCount(); ++i) {
        _pathNodes[i]._isHeadNode = i == node;
    }
}

} // namespace BraskoActor
