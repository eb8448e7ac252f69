/*
 * Casts a ray along the sight's forward axis in each late frame, and fits the beam and the glow at
 * its end to the distance found.
 */
#include "run/combat/Laser.h"

#include "engine/physics/Physics.h"
#include "foundation/GlobalDefines.h"

namespace {

constexpr float MAX_LENGTH = 40;
constexpr LayerMask LAYER_MASK =
    LayerMask::Of({GlobalDefines::LAYER_RUNNABLESURFACE, GlobalDefines::LAYER_WORLDCOLLIDABLE,
                   GlobalDefines::LAYER_DESTRUCTABLE, GlobalDefines::LAYER_ENEMY});

} // namespace

ENGINE_DESCRIBE(Laser, type) {
    type.Field("_stretchBeam", &Laser::_stretchBeam).Field("_endGlow", &Laser::_endGlow);
}

void Laser::OnLateFrame() {
    const Transform& sight = GetTransform();
    const std::optional<RaycastHit> hit = Physics::Raycast({sight.Position(), sight.Forward()}, MAX_LENGTH, LAYER_MASK);
    // A ray that meets nothing counts as 40 long. The distance is in world units but the beam and
    // glow are set in local ones: 10 at a scale of 2 gives 5.
    const float length = (hit ? hit->distance : MAX_LENGTH) / sight.WorldScale().z;
    _stretchBeam->SetLocalScale({1, 1, length});
    _endGlow->SetLocalPosition({0, 0, length});
}
