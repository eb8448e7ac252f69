#pragma once

#include "actors/paths/PathNode.h"

namespace BraskoActor {

/// The nodes of one path graph. Adding or removing a node moves the others, so edit a group before actors walk it.
class PathNodeGroup : public Component {
    ENGINE_TYPE(PathNodeGroup, Component)

public:
    int _pNodeCount() const { return static_cast<int>(_pathNodes.size()); }
    /// Null for an index outside the list.
    const PathNode* GetNode(int index) const;
    const PathNode* GetHeadNode() const { return GetNode(_headNodeIndex); }
    const PathNode* GetNearestNode(Vector3 pos) const;
    bool HasHeadNode() const;

    /// `pos` is in the world. The first node becomes the head.
    PathNode& MakeNode(Vector3 pos, Vector3 forward);
    /// Gives the existing link when there is one.
    NodeLink& MakeLink(int linkFrom, int linkTo);
    void RemoveNode(int index);
    /// Moves the head flag, which is read when the group is created.
    void SetHeadNode(int node);

protected:
    void OnCreate() override;
    virtual PathNode CreateNodeForProject() const { return {}; }

private:
    std::vector<PathNode> _pathNodes;
    int _headNodeIndex = 0;
};

} // namespace BraskoActor
