/*
 * Edits and evaluates a spline of joined cubic curves and turns it into a linked group of path
 * nodes. Neighbouring curves share an end, so n curves have 3n + 1 points in `_points` and n + 1
 * entries in `_modes`, one for each end. Edits pass through `SetControlPoint` and `EnforceMode`,
 * which keep the handles around an end in step. `PlotNodes` deletes the old group, measures the
 * spline, works out the node count, and then creates and links the nodes.
 */
#include "actors/paths/PathSpline.h"

#include "actors/paths/PathNodeGroup.h"
#include "actors/paths/PathSplineTools.h"
#include "engine/app/Application.h"
#include "engine/physics/Physics.h"

namespace BraskoActor {
namespace {

// Four points make exactly one curve, which is why `Reset` sets two modes.
constexpr std::array<Vector3, 4> DEFAULT_START_POINTS{{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}};
constexpr const char* DEBUG_LOG_PREFIX = "BraskoTrelmInterface - ";
constexpr float DIST_CHECK_STEP = 0.01f;
constexpr float DIST_RAYCAST = 1000;
// Half of `DIST_RAYCAST`, so the ray covers 500 units above a point and 500 below it.
constexpr float DIST_RAYCAST_OFFSET = 500;
constexpr const char* NODE_GROUP_NAME_PREFIX = "PathNodeGroup_";
constexpr const char* DEFAULT_NODE_GROUP_CLASS_NAME = "PathNodeGroup";

} // namespace

// `_length` and `_nodesToPlace` are left out; `CalculateTotalLength` works them out afresh.
ENGINE_DESCRIBE(PathSpline, type) {
    type.Field("_points", &PathSpline::_points)
        .Field("_modes", &PathSpline::_modes)
        .Field("_traverseNodeBehaveDefault", &PathSpline::_traverseNodeBehaveDefault)
        .Field("_loop", &PathSpline::_loop)
        .Field("_twoWay", &PathSpline::_twoWay)
        .Field("_nodeSpacing", &PathSpline::_nodeSpacing)
        .Field("_heightOffFloor", &PathSpline::_heightOffFloor)
        .Field("_nodeGroupClassName", &PathSpline::_nodeGroupClassName)
        .Field("_groundLayers", &PathSpline::_groundLayers)
        .Field("_nodeGroup", &PathSpline::_nodeGroup);
}

void PathSpline::OnFirstFrame() {
    // Default points are only filled in outside play, and existing points are never overwritten.
    if (!Application::IsPlaying() && _points.empty()) {
        Reset();
    }
}

void PathSpline::_pLoop(bool loop) {
    _loop = loop;
    if (loop && !_modes.empty()) {
        _modes.back() = _modes.front();
        // Setting the first point to its own value moves nothing by itself, but with `_loop`
        // already on it pulls the last point onto the first and enforces the shared mode.
        SetControlPoint(0, GetControlPoint(0));
    }
}

void PathSpline::SetControlPoint(int index, Vector3 point) {
    if (index % POINTS_PER_CURVE == 0) {
        // Must run before the point is stored, since the offset is taken from its old position.
        MoveHandlesWithEnd(index, point);
    }
    _points.at(index) = point;
    EnforceMode(index);
}

void PathSpline::MoveHandlesWithEnd(int index, Vector3 point) {
    const Vector3 offset = point - _points.at(index);
    const int last = _pControlPointCount() - 1;
    if (index > 0) {
        _points[index - 1] += offset;
    } else if (_loop) {
        // In a loop the first and last points are the same place. With 7 points, moving point 0
        // also shifts handles 1 and 5 and puts point 6 on the new position.
        _points.at(last - 1) += offset;
        _points[last] = point;
    }
    if (index < last) {
        _points[index + 1] += offset;
    } else if (_loop) {
        _points.at(1) += offset;
        _points[0] = point;
    }
}

void PathSpline::SetControlPointMode(int index, ePointControlMode mode) {
    const int end = EndOf(index);
    _modes.at(end) = mode;
    // Both ends of a loop are one joint and so share a mode.
    if (_loop && (end == 0 || end == _pCurveCount())) {
        _modes.front() = mode;
        _modes.back() = mode;
    }
    EnforceMode(index);
}

void PathSpline::EnforceMode(int index) {
    // Points 2, 3 and 4 all belong to end 1, whose middle is point 3.
    const int end = EndOf(index);
    const ePointControlMode mode = _modes.at(end);
    // An outer end of an open spline has only one handle, so there is nothing to match it with.
    if (mode == ePointControlMode::FREE || (!_loop && (end == 0 || end == _pCurveCount()))) {
        return;
    }
    const int middle = end * POINTS_PER_CURVE;
    // At the seam of a loop the neighbour is found at the other side of the list, skipping the
    // duplicate end point.
    const int before = middle > 0 ? middle - 1 : _pControlPointCount() - 2;
    const int after = middle + 1 < _pControlPointCount() ? middle + 1 : 1;
    // The handle on the edited side stays and the opposite one gives way: editing point 2 adjusts
    // 4, and editing 4 adjusts 2. Editing the middle itself keeps the handle before it.
    const int fixed = index <= middle ? before : after;
    const int enforced = index <= middle ? after : before;

    Vector3 tangent = _points.at(middle) - _points.at(fixed);
    // ALIGNED keeps the adjusted handle's own distance, while MIRRORED copies the fixed one's.
    // With the middle at x = 3, the fixed handle at x = 1 and the other 1 unit away, ALIGNED puts
    // it at x = 4 and MIRRORED at x = 5.
    if (mode == ePointControlMode::ALIGNED) {
        tangent = Math::Normalised(tangent) * glm::distance(_points[middle], _points[enforced]);
    }
    _points[enforced] = _points[middle] + tangent;
}

void PathSpline::AddCurve() {
    const int formerLast = _pControlPointCount() - 1;
    // The former last point becomes the start of the new curve, so only three points are added.
    // Without any points this throws.
    const Vector3 start = GetControlPoint(formerLast);
    const ePointControlMode mode = GetControlPointMode(formerLast);
    for (int i = 1; i <= POINTS_PER_CURVE; ++i) {
        _points.push_back(start + Axis::RIGHT * static_cast<float>(i));
    }
    _modes.push_back(mode);
    // The former end is now a joint with two handles. Its old handle is kept and the new one is
    // adjusted to it.
    EnforceMode(formerLast);
}

void PathSpline::WrapToFloor() {
    for (Vector3& point : _points) {
        const Vector3 above = GetTransform().TransformPoint(point) + Axis::UP * DIST_RAYCAST_OFFSET;
        // A point with no ground in reach stays where it is.
        if (const auto hit = Physics::Raycast(Ray{above, Axis::DOWN}, DIST_RAYCAST, _groundLayers)) {
            point = GetTransform().InverseTransformPoint(hit->point + Axis::UP * _heightOffFloor);
        }
    }
}

void PathSpline::Reset() {
    _points.assign(DEFAULT_START_POINTS.begin(), DEFAULT_START_POINTS.end());
    _modes = {ePointControlMode::FREE, ePointControlMode::FREE};
}

Vector3 PathSpline::Evaluate(CubicFormula formula, float t) const {
    const float along = Math::Clamp01(t) * static_cast<float>(_pCurveCount());
    // The whole part of `along` picks the curve and the rest is the position on it. With 2 curves,
    // t = 0.75 gives 1.5, so curve 1 at 0.5. At t = 1 the cap keeps the last curve, at 1.0,
    // instead of reading past the points.
    const int curve = std::min(static_cast<int>(along), _pCurveCount() - 1);
    const int first = curve * POINTS_PER_CURVE;
    const Vector3 local = formula(_points.at(first), _points.at(first + 1), _points.at(first + 2),
                                  _points.at(first + 3), along - static_cast<float>(curve));
    return GetTransform().TransformPoint(local);
}

Vector3 PathSpline::GetPoint(float t) const {
    return Evaluate(&PathSplineTools::GetPoint, t);
}

Vector3 PathSpline::GetVelocity(float t) const {
    // `Evaluate` transforms its result as a point, which adds the object's position. Subtracting
    // it leaves a vector that is only rotated and scaled.
    return Evaluate(&PathSplineTools::GetFirstDerivative, t) - GetTransform().Position();
}

void PathSpline::CalculateTotalNodesToMake() {
    Log::Info("{}Calculating Current Length of Spline with step size of: {}", DEBUG_LOG_PREFIX, DIST_CHECK_STEP);
    _length = 0;
    Vector3 previous = GetPoint(0);
    // Adds up 100 straight pieces, so a bent spline measures slightly short. Counting whole steps
    // keeps rounding errors from building up in t.
    for (int step = 1; step <= Math::RoundToInt(1 / DIST_CHECK_STEP); ++step) {
        const Vector3 point = GetPoint(static_cast<float>(step) * DIST_CHECK_STEP);
        _length += glm::distance(previous, point);
        previous = point;
    }
    Log::Info("{}Spline estimated to be: {}", DEBUG_LOG_PREFIX, _length);
}

void PathSpline::CalculateTotalLength() {
    CalculateTotalNodesToMake();
    Log::Info("{}Node Spacing Set to be: {}", DEBUG_LOG_PREFIX, _nodeSpacing);
    // Cleared first, so that the early outs below leave no count from a former run.
    _nodesToPlace = 0;
    if (_nodeSpacing <= 0) {
        Log::Info("{}Node spacing is either 0 or negative, can not create nodes.", DEBUG_LOG_PREFIX);
    } else if (_nodeSpacing > _length) {
        Log::Info("{}Spline is shorter than node spacing, no nodes will be made.", DEBUG_LOG_PREFIX);
    } else {
        const float ratio = _length / _nodeSpacing;
        // Rounded down: a length of 10 with a spacing of 3 gives 3 nodes.
        _nodesToPlace = Math::TruncateToInt(ratio);
        Log::Info("{}Spacing and Lenth will allow for {} nodes. ({})", DEBUG_LOG_PREFIX, _nodesToPlace, ratio);
    }
}

void PathSpline::DeleteNodes() {
    Log::Info("{}Deleting Old Nodes", DEBUG_LOG_PREFIX);
    if (_nodeGroup) {
        // Destroys the whole scene object that carries the group, not just the component.
        DestroyNow(&_nodeGroup->Owner());
    }
    _nodeGroup = nullptr;
}

void PathSpline::PlotNodes() {
    Log::Info("{}Request To Plot New Nodes", DEBUG_LOG_PREFIX);
    // Comes before the checks, so the old nodes are gone even if no new ones can be made.
    DeleteNodes();
    CalculateTotalLength();
    if (_nodesToPlace == 0) {
        return;
    }
    Log::Info("{}Nodes will have 2 way links: {}", DEBUG_LOG_PREFIX, _twoWay ? "True" : "False");
    CreateNodeGroup();
    if (!_nodeGroup) {
        return;
    }
    for (int i = 0; i < _nodesToPlace; ++i) {
        // Nodes are evenly spread in t, not in distance. Four nodes lie at 0, 0.25, 0.5 and 0.75;
        // t = 1 is left out, where a loop would put a second node on the first.
        const float t = static_cast<float>(i) / static_cast<float>(_nodesToPlace);
        _nodeGroup->MakeNode(GetPoint(t), GetDirection(t));
        // A link is only made once both of its nodes exist, as `MakeLink` throws for a missing
        // start node.
        if (i > 0) {
            LinkNodes(i - 1, i);
        }
    }
    if (_loop) {
        LinkNodes(_nodesToPlace - 1, 0);
    }
    Log::Info("{}Node creation complete.", DEBUG_LOG_PREFIX);
}

void PathSpline::CreateNodeGroup() {
    if (_nodeGroupClassName.empty()) {
        _nodeGroupClassName = DEFAULT_NODE_GROUP_CLASS_NAME;
    }
    const Type* type = Type::Find(_nodeGroupClassName);
    // The name may select a class derived from `PathNodeGroup`. For any other class `_nodeGroup`
    // stays null, and `PlotNodes` stops there.
    if (type == nullptr || !type->IsA(PathNodeGroup::StaticType())) {
        Log::Error("{}{} is not a node group class.", DEBUG_LOG_PREFIX, _nodeGroupClassName);
        return;
    }
    const Ref<SceneObject> object = SceneObject::Create(NODE_GROUP_NAME_PREFIX + Name(), Owner().Parent());
    // Placed before any node is made, because `MakeNode` converts world positions with this
    // transform.
    object->GetTransform().SetPosition(GetTransform().Position());
    _nodeGroup = object->AddComponent(*type).As<PathNodeGroup>();
}

void PathSpline::LinkNodes(int from, int to) {
    const auto link = [this](int start, int end) {
        // An existing link is reused, so a two-way loop of two nodes still ends up with one link
        // in each direction.
        NodeLink& made = _nodeGroup->MakeLink(start, end);
        if (_traverseNodeBehaveDefault != eBehaviourCore::NONE) {
            made._traverseLinkBehaviour = _traverseNodeBehaveDefault;
        }
    };
    link(from, to);
    if (_twoWay) {
        link(to, from);
    }
}

} // namespace BraskoActor
