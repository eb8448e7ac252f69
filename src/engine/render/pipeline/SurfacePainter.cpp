/*
 * Draws the view's lists of casters, opaque and transparent surfaces through one shared loop,
 * which merges neighbouring entries that batch together into a single instanced draw. The first
 * entry of such a run stands for all of it: its material, pose and mirroring set the state. Its
 * features, as a set of bits, pick a shader variant that is compiled at first use and then kept. A
 * counter of passes tells whether a variant already has the current view's uniforms. The shadow
 * map has to be painted before the colour passes that look it up.
 */
#include "engine/render/pipeline/SurfacePainter.h"

#include "engine/reflect/Enum.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/Shaders.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// The surface shader's switches, under the names that it knows them by.
enum class eFeature { DEPTH_ONLY, SKINNED, LIT, SHADOWED, TEXTURED, GLOW_TEXTURED, CUTOUT };

// The shadow map has a unit of its own, so it stays bound for a whole pass while the other two
// change with the material.
constexpr int TEXTURE_UNIT = 0;
constexpr int GLOW_UNIT = 1;
constexpr int SHADOW_UNIT = 2;
/// Pushes casters away from the sun, by their slope and by depth steps.
constexpr float SLOPE_BIAS = 1.2f;
constexpr float CONSTANT_BIAS = 4;

// The enumerator's value is the bit's position, so `LIT`, the third, gives 4. A feature that is
// off gives 0 and can be joined in without a branch.
constexpr unsigned Bit(eFeature feature, bool isOn = true) {
    return isOn ? 1u << static_cast<int>(feature) : 0;
}

// A caster's texture matters only where it cuts holes, so solid casters share a variant whatever
// their texture. A skinned cutout gives 1 + 2 + 16 + 64 = 83, a plain solid mesh just 1.
unsigned ShadowFeatures(const DrawItem& item) {
    const bool isCutOut = item.material->blend == Material::eBlend::CUTOUT && item.material->texture;
    return Bit(eFeature::DEPTH_ONLY) | Bit(eFeature::SKINNED, !item.pose.empty()) | Bit(eFeature::TEXTURED, isCutOut) |
           Bit(eFeature::CUTOUT, isCutOut);
}

// Takes skinning and cutout over from the shadow features. A lit, textured, solid mesh that
// receives shadows gives 4 + 8 + 16 = 28. The glow depends on the night, so one material can
// change variants as time passes.
unsigned ColorFeatures(const DrawList::Entry& entry, const Atmosphere& atmosphere) {
    const Material& material = *entry.item.material;
    const bool glows = material.ShowsGlowAt(atmosphere.night);
    return (ShadowFeatures(entry.item) & ~Bit(eFeature::DEPTH_ONLY)) | Bit(eFeature::LIT, material.lit) |
           Bit(eFeature::SHADOWED, entry.usage.receivesShadow) | Bit(eFeature::TEXTURED, material.texture != nullptr) |
           Bit(eFeature::GLOW_TEXTURED, glows);
}

void ApplyView(const ShaderProgram& program, const CameraView& view) {
    const Camera& camera = view.GetCamera();
    program.Set("uViewProjection", camera.ViewProjection());
    program.Set("uEye", camera.GetTransform().Position());
    program.Set("uForward", camera.GetTransform().Forward());
    program.Set("uGlowTexture", GLOW_UNIT);
    program.Set("uShadowMap", SHADOW_UNIT);
    view.GetLighting().ApplyAll(program);
    if (view.Shadows()) {
        view.Shadows()->Apply(program);
    }
}

// Materials share variants, so these are set for each batch, not once in a pass.
void ApplyMaterial(const ShaderProgram& program, const Material& material, const Atmosphere& atmosphere) {
    program.Set("uColor", material.color.ToVector());
    program.Set("uEmission", material.EmissionAt(atmosphere.night));
    program.Set("uRim", Vector3(atmosphere.rimColor.ToVector()) * material.rim);
    program.Set("uStyle", Vector4(material.IsTransparent(), material.blend == Material::eBlend::ADDITIVE,
                                  material.twoSided, material.fog));
}

// Goes by the features rather than the material: a solid caster with a texture binds nothing. The
// `TEXTURED` bit is only set when there is a texture, so the pointer needs no check here.
void BindTextures(const Material& material, unsigned features) {
    if ((features & Bit(eFeature::TEXTURED)) != 0) {
        material.texture->Bind(TEXTURE_UNIT, 1, Texture::eWrap::REPEAT);
    }
    if ((features & Bit(eFeature::GLOW_TEXTURED)) != 0) {
        material.emissionTexture->Bind(GLOW_UNIT, 1, Texture::eWrap::REPEAT);
    }
}

// Front faces wind clockwise. A mirroring transform turns the winding round, so the front face is
// switched with it, or the back sides would show.
void ApplyCulling(const DrawList::Entry& entry) {
    glFrontFace(entry.isMirrored ? GL_CCW : GL_CW);
    if (entry.item.material->twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

} // namespace

// The view must have shadows. The map stays the target of drawing afterwards, so the caller has to
// bind its own again.
void SurfacePainter::PaintShadowMap(const CameraView& view) {
    _shadowMap.Begin(*view.Shadows());
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SLOPE_BIAS, CONSTANT_BIAS);
    Paint(view, view.List().Casters(), ePass::SHADOW);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ShadowMap::End();
}

void SurfacePainter::PaintOpaque(const CameraView& view) {
    Paint(view, view.List().Opaque(), ePass::COLOR);
}

void SurfacePainter::PaintTransparent(const CameraView& view) {
    Paint(view, view.List().Transparent(), ePass::COLOR);
}

void SurfacePainter::Paint(const CameraView& view, std::span<const DrawList::Entry> entries, ePass pass) {
    // Counted up before use, so the first pass is 1 and a fresh variant, which holds 0, counts as
    // not yet set up.
    ++_passNumber;
    if (pass == ePass::COLOR) {
        _shadowMap.Bind(SHADOW_UNIT);
    }
    // Only neighbours merge: A, A, B, A become three draws of 2, 1 and 1 instances. The inner loop
    // starts by comparing an entry with itself, which must hold, or the outer loop would never
    // move on.
    for (auto next = entries.begin(); next != entries.end();) {
        const DrawList::Entry& first = *next;
        _instances.clear();
        for (; next != entries.end() && next->BatchesWith(first); ++next) {
            // The last row of the transform is constant. Transposing turns the rows into columns,
            // of which `mat3x4` keeps the first three, so 12 numbers carry the matrix instead of
            // 16.
            _instances.push_back({glm::mat3x4(glm::transpose(next->item.localToWorld)), next->item.tint.ToVector()});
        }
        Prepare(view, first, pass);
        first.item.mesh->Buffers().Draw(first.item.submesh, _instances);
    }
    // Culling was set by the last batch; left on, it could drop the triangles of whatever is drawn
    // next.
    glDisable(GL_CULL_FACE);
}

void SurfacePainter::Prepare(const CameraView& view, const DrawList::Entry& entry, ePass pass) {
    const Atmosphere& atmosphere = view.GetLighting().GetAtmosphere();
    const unsigned features = pass == ePass::SHADOW ? ShadowFeatures(entry.item) : ColorFeatures(entry, atmosphere);
    Variant& variant = VariantWith(features);
    const ShaderProgram& program = variant.program;
    program.Use();
    // Uniforms stay with their program between draws. In pass 5, a variant last used in pass 4
    // gets the view's uniforms with its first batch, and later batches skip them.
    const bool isNewPass = std::exchange(variant.passNumber, _passNumber) != _passNumber;
    if (pass == ePass::SHADOW) {
        program.Set("uViewProjection", view.Shadows()->ViewProjection());
    } else {
        if (isNewPass) {
            ApplyView(program, view);
        }
        ApplyMaterial(program, *entry.item.material, atmosphere);
        program.Set("uHandedness", entry.isMirrored ? -1.0f : 1.0f);
    }
    if (!entry.item.pose.empty()) {
        program.Set("uPose", entry.item.pose);
    }
    BindTextures(*entry.item.material, features);
    ApplyCulling(entry);
}

// The returned reference stays valid while further variants are added, since a `std::map` does not
// move its elements.
SurfacePainter::Variant& SurfacePainter::VariantWith(unsigned features) {
    if (const auto known = _variants.find(features); known != _variants.end()) {
        return known->second;
    }
    std::string defines = fmt::format("#define MAX_BONES {}\n", SkinnedMeshRenderer::MAX_BONES);
    for (const eFeature feature : EnumValues<eFeature>()) {
        if ((features & Bit(feature)) != 0) {
            defines += fmt::format("#define {}\n", EnumName(feature));
        }
    }
    const std::string vertexSource = fmt::format("{}{}", Shaders::SKY_GRADIENT, Shaders::SURFACE_VERTEX);
    return _variants.emplace(features, Variant{{vertexSource, Shaders::SURFACE_FRAGMENT, defines}}).first->second;
}

} // namespace engine
