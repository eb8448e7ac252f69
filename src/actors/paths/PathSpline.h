#pragma once

#include "actors/brain/BrainEnums.h"
#include "engine/Engine.h"

namespace BraskoActor {

class PathNodeGroup;

/// A chain of cubic Bezier curves, along which the nodes of a `PathNodeGroup` can be plotted. Control points are
/// local; results are in the world.
class PathSpline : public Component {
    ENGINE_TYPE(PathSpline, Component)

public:
    /// How the two handles at a curve's end depend on each other.
    enum class ePointControlMode { FREE, ALIGNED, MIRRORED };

    bool _pLoop() const { return _loop; }
    /// Switching it on closes the spline.
    void _pLoop(bool loop);
    bool _pTwoWay() const { return _twoWay; }
    void _pTwoWay(bool twoWay) { _twoWay = twoWay; }
    eBehaviourCore _pNodeTraverseBehaveDefault() const { return _traverseNodeBehaveDefault; }
    void _pNodeTraverseBehaveDefault(eBehaviourCore kind) { _traverseNodeBehaveDefault = kind; }
    float _pNodeSpacing() const { return _nodeSpacing; }
    void _pNodeSpacing(float spacing) { _nodeSpacing = spacing; }
    float _pHeightOffFloor() const { return _heightOffFloor; }
    void _pHeightOffFloor(float height) { _heightOffFloor = height; }
    const std::string& _pNodeGroupClassName() const { return _nodeGroupClassName; }
    void _pNodeGroupClassName(std::string name) { _nodeGroupClassName = std::move(name); }
    LayerMask _pGroundLayers() const { return _groundLayers; }
    void _pGroundLayers(LayerMask layers) { _groundLayers = layers; }
    int _pControlPointCount() const { return static_cast<int>(_points.size()); }
    int _pCurveCount() const { return (_pControlPointCount() - 1) / POINTS_PER_CURVE; }
    Ref<PathNodeGroup> _pNodeGroup() const { return _nodeGroup; }

    Vector3 GetControlPoint(int index) const { return _points.at(index); }
    /// A curve's end takes its handles along.
    void SetControlPoint(int index, Vector3 point);
    ePointControlMode GetControlPointMode(int index) const { return _modes.at(EndOf(index)); }
    void SetControlPointMode(int index, ePointControlMode mode);
    void EnforceMode(int index);
    void AddCurve();
    void WrapToFloor();
    void Reset();

    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return Math::Normalised(GetVelocity(t)); }

    /// Replaces the group that was plotted last.
    void PlotNodes();
    void DeleteNodes();
    /// Also works out how many nodes fit.
    void CalculateTotalLength();
    /// Only measures, and logs the length.
    void CalculateTotalNodesToMake();

private:
    static constexpr int POINTS_PER_CURVE = 3;
    using CubicFormula = Vector3 (*)(Vector3, Vector3, Vector3, Vector3, float);

    /// The curve end to which a control point belongs.
    static int EndOf(int index) { return (index + 1) / POINTS_PER_CURVE; }

    void OnFirstFrame() override;
    void MoveHandlesWithEnd(int index, Vector3 point);
    Vector3 Evaluate(CubicFormula formula, float t) const;
    void CreateNodeGroup();
    void LinkNodes(int from, int to);

    std::vector<Vector3> _points;
    std::vector<ePointControlMode> _modes;
    /// NONE keeps the links' own default.
    eBehaviourCore _traverseNodeBehaveDefault = eBehaviourCore::NONE;
    bool _loop = false;
    bool _twoWay = false;
    float _nodeSpacing = 0;
    float _heightOffFloor = 0;
    std::string _nodeGroupClassName;
    LayerMask _groundLayers;
    Ref<PathNodeGroup> _nodeGroup;
    int _nodesToPlace = 0;
    float _length = 0;
};

} // namespace BraskoActor
