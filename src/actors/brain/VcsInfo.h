#pragma once

#include "actors/paths/PathNodeGroup.h"

namespace BraskoActor {

/// How far a brain has come along a path-node script.
struct VcsInfo {
    void Reset() { *this = {}; }
    /// Null once the group is destroyed, which takes its nodes and links with it.
    const PathNode* CurrentNode() const { return _group ? _pathNodeCurrent : nullptr; }
    const NodeLink* CurrentLink() const { return _group ? _nodeLinkCurrent : nullptr; }

    Ref<PathNodeGroup> _group;
    const NodeLink* _nodeLinkCurrent = nullptr;
    const PathNode* _pathNodeCurrent = nullptr;
    const PathNode* _pathNodePrevious = nullptr;
};

} // namespace BraskoActor
