/*
 * Collects what one camera draws into a sorted list, together with the lighting and the volume
 * that shadows are drawn for. The constructor does all the work, and the view is read-only
 * afterwards. Lighting comes first, as it decides whether there are shadows; every item is then
 * judged against the camera's frustum and that of the shadows. Each item takes the usage last set
 * on the list, so `SetUsage` has to come before the item is added.
 */
#include "engine/render/pipeline/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

CameraView::CameraView(const Camera& camera, eScope scope, std::span<const Material* const> materials)
    : _scope(scope), _list(camera), _lighting(camera), _frustum(camera.GetFrustum()),
      _eyePlane(Plane::Through(camera.GetTransform().Position(), camera.GetTransform().Forward())) {
    // The shadows must be settled before anything is added, since the usage of each item depends
    // on them.
    if (_lighting.ShadowStrength() > 0 && Quality::ShadowDistance() > 0) {
        _shadows.emplace(camera, _lighting.SunDirection(), _lighting.ShadowStrength());
        _casterFrustum.emplace(_shadows->ViewProjection());
    }
    if (scope == eScope::GIVEN) {
        AddGiven(materials);
    } else {
        AddRenderers();
        AddRequestedMeshes();
    }
    if (scope != eScope::SEEN) {
        // The rest would draw in the same way, and load the driver with meshes that may never be seen.
        _list.KeepOneOfEachKind();
    }
    _list.Sort();
    if (IsEmpty()) {
        // Without items there is nothing to cast or catch a shadow, so the shadow pass can be left
        // out.
        _shadows.reset();
    }
}

void CameraView::AddRenderers() {
    const LayerMask layers = GetCamera().GetLayers();
    for (Renderer* renderer : Renderer::Running()) {
        if (!layers.Contains(renderer->Owner().Layer())) {
            continue;
        }
        if (_scope == eScope::EVERYTHING) {
            AddInEveryUse(*renderer);
        } else if (Admit(renderer->WorldBounds(), renderer->CastsShadows())) {
            renderer->Submit(_list);
        }
    }
}

void CameraView::AddInEveryUse(Renderer& renderer) {
    DrawList::Usage usage;
    usage.castsShadow = _shadows && renderer.CastsShadows();
    usage.receivesShadow = _shadows.has_value();
    _list.SetUsage(usage);
    renderer.SubmitStandIn(_list);
    if (_shadows) {
        // Beyond the shadows' reach; it casts no second shadow.
        usage.castsShadow = false;
        usage.receivesShadow = false;
        _list.SetUsage(usage);
        renderer.SubmitStandIn(_list);
    }
}

void CameraView::AddGiven(std::span<const Material* const> materials) {
    const Transform& eye = GetCamera().GetTransform();
    // Places the quad one unit beyond the near plane: with a near plane at 0.3 it stands 1.3
    // before the eye.
    const Matrix4 inFront =
        Math::Compose(eye.Position() + eye.Forward() * (GetCamera().NearClip() + 1), eye.Rotation(), Vector3(1));
    DrawList::Usage usage;
    // When there are no shadows both rounds give the same usage, and the constructor thins out the
    // repeats.
    for (const bool receivesShadow : {true, false}) {
        usage.receivesShadow = receivesShadow && _shadows.has_value();
        _list.SetUsage(usage);
        for (const Material* material : materials) {
            _list.Add({&Mesh::Quad(), 0, material, inFront});
        }
    }
}

void CameraView::AddRequestedMeshes() {
    const Camera& camera = GetCamera();
    for (const Draw::MeshRequest& request : Draw::MeshRequests()) {
        // A request without a camera is meant for all whose layers include its own.
        const bool isWanted =
            camera.GetLayers().Contains(request.layer) && (!request.camera || request.camera == &camera);
        // `Admit` comes last because it needs the mesh and changes the list's usage.
        if (isWanted && request.mesh && request.material &&
            Admit(request.mesh->GetBounds().Transformed(request.localToWorld), true)) {
            _list.Add({request.mesh, request.submesh, request.material, request.localToWorld});
        }
    }
}

bool CameraView::Admit(const Bounds& box, bool castsShadows) {
    DrawList::Usage usage;
    // Measured along the view direction from the eye, not as a straight line to the centre.
    usage.distance = _eyePlane.SignedDistanceTo(box.centre);
    usage.isSeen = _frustum.Overlaps(box);
    if (_shadows) {
        // The box's half size along the view direction is taken off, to reach its nearest corner.
        // Looking along z at a centre 10 away with extents (1, 1, 2), that is 10 - 2 = 8, so a
        // shadow reach of 9 still touches it.
        const float nearest = usage.distance - glm::dot(glm::abs(_eyePlane.normal), box.extents);
        usage.receivesShadow = nearest < _shadows->Reach();
        usage.castsShadow = castsShadows && _casterFrustum->Overlaps(box);
    }
    _list.SetUsage(usage);
    // What is out of sight stays in when its shadow may fall into view.
    return usage.isSeen || usage.castsShadow;
}

} // namespace engine
