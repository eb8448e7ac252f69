#include "engine/render/FrameRenderer.h"

#include "engine/core/Lasting.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/pipeline/WorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct RenderState {
    std::vector<FrameRenderer::CameraPass> cameraPasses;
    std::multimap<int, FrameRenderer::OverlayPass> overlayPasses;
    RenderStatistics statistics;
};

RenderState& State() {
    return Lasting<RenderState>();
}

/// Whether a camera draws over all of its target, whatever was there before.
bool CoversTarget(const Camera& camera) {
    return camera.ClearMode() != Camera::eClear::DEPTH;
}

/// The window needs clearing unless the first camera that draws into it covers it.
bool IsWindowCovered(std::span<const Ref<Camera>> cameras) {
    const auto first =
        std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->TargetTexture() == nullptr; });
    return first != cameras.end() && CoversTarget(**first);
}

void DrawCamera(const Camera& camera, unsigned windowTarget) {
    const RenderTexture* texture = camera.TargetTexture();
    const unsigned target = texture != nullptr ? texture->GetFramebuffer().Id() : windowTarget;
    if (texture != nullptr && !CoversTarget(camera)) {
        WorldPainter::BeginFlatPass(target, camera.PixelSize());
        WorldPainter::Clear(Colors::CLEAR);
    }
    Lasting<WorldPainter>().Paint(camera, target);
    for (const FrameRenderer::CameraPass pass : State().cameraPasses) {
        WorldPainter::BeginFlatPass(target, camera.PixelSize());
        pass(camera);
    }
}

/// Draws into each camera's target, which the next frame clears before it draws.
void RehearseWith(CameraView::eScope scope, std::span<const Material* const> materials) {
    if (Window::Current() == nullptr) {
        return;
    }
    for (const Ref<Camera>& camera : Camera::Running()) {
        const RenderTexture* texture = camera->TargetTexture();
        const unsigned target =
            texture != nullptr ? texture->GetFramebuffer().Id() : Window::Current()->FramebufferId();
        Lasting<WorldPainter>().Rehearse(*camera, target, scope, materials);
    }
    glFinish();
}

/// The darkest of the atmospheres that the running cameras see.
float DeepestNight() {
    float night = 0;
    for (const Ref<Camera>& camera : Camera::Running()) {
        night = std::max(night, Atmosphere::For(*camera).night);
    }
    return night;
}

/// What the running renderers' materials show, each once. A glow that shows only at night stays off the card by day,
/// when nothing draws from it: a city's lit windows take a quarter of what its picture takes.
std::vector<const Texture*> ShownTextures() {
    const float night = DeepestNight();
    std::vector<const Texture*> shown;
    const auto add = [&shown](const Texture* texture) {
        if (texture != nullptr && std::ranges::find(shown, texture) == shown.end()) {
            shown.push_back(texture);
        }
    };
    for (const Renderer* renderer : Renderer::Running()) {
        for (const Ref<Material>& material : renderer->Materials()) {
            if (material) {
                add(material->texture.Get());
                add(material->ShowsGlowAt(night) ? material->emissionTexture.Get() : nullptr);
            }
        }
    }
    return shown;
}

/// The meshes that the running renderers draw, each once. Those made anew in each frame are uploaded again anyway.
std::vector<const Mesh*> ShownMeshes() {
    std::vector<const Mesh*> shown;
    for (const Renderer* renderer : Renderer::Running()) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const Mesh* mesh = meshRenderer != nullptr ? meshRenderer->SharedMesh().Get() : nullptr;
        if (mesh != nullptr && std::ranges::find(shown, mesh) == shown.end()) {
            shown.push_back(mesh);
        }
    }
    return shown;
}

/// Lets the graphics card forget what only the cameras that do not run now draw into: the target of a screen that was
/// shown before, and the buffers for smoothing a camera of its size. A screen's camera keeps its target texture while
/// the screen is hidden, and the screens last from scene to scene.
void ReleaseBuffersOfIdleCameras() {
    std::vector<const RenderTexture*> targets;
    std::vector<Vector2Int> sizes;
    for (const Ref<Camera>& camera : Camera::Running()) {
        if (const RenderTexture* target = camera->TargetTexture()) {
            targets.push_back(target);
        }
        sizes.push_back(camera->PixelSize());
    }
    RenderTexture::ReleaseFramebuffersAllBut(targets);
    Lasting<WorldPainter>().LetGoOfBuffersBut(sizes);
}

} // namespace

bool FrameRenderer::AddCameraPass(CameraPass pass) {
    State().cameraPasses.push_back(pass);
    return true;
}

bool FrameRenderer::AddOverlayPass(int order, OverlayPass pass) {
    State().overlayPasses.emplace(order, pass);
    return true;
}

void FrameRenderer::PrepareScene() {
    if (Window::Current() == nullptr) {
        return;
    }
    const std::vector<const Texture*> shown = ShownTextures();
    // First the old pictures go, so that a city and the headquarters, or two cities, are never on the graphics card
    // together. The driver frees them only once it has finished with them, and keeps those that the last draw read
    // until a draw reads others.
    Texture::ReleaseAllBut(shown);
    Mesh::ReleaseBuffersAllBut(ShownMeshes());
    ReleaseBuffersOfIdleCameras();
    Lasting<WorldPainter>().LetGoOfPictures();
    glFinish();
    for (const Texture* texture : shown) {
        texture->Bind(0, 1, Texture::eWrap::REPEAT);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void FrameRenderer::Rehearse() {
    RehearseWith(CameraView::eScope::EVERYTHING, {});
}

void FrameRenderer::Rehearse(std::span<const Material* const> materials) {
    RehearseWith(CameraView::eScope::GIVEN, materials);
}

void FrameRenderer::DrawFrame() {
    if (Window::Current() == nullptr) {
        return;
    }
    State().statistics = {};
    const int linkedBefore = ShaderProgram::LinkedCount();
    const unsigned target = Window::Current()->FramebufferId();
    const std::vector<Ref<Camera>> cameras = Camera::Running();
    WorldPainter::BeginFlatPass(target, Display::Size());
    if (!IsWindowCovered(cameras)) {
        WorldPainter::Clear(Colors::BLACK);
    }
    for (const Ref<Camera>& camera : cameras) {
        DrawCamera(*camera, target);
    }
    for (const auto& [order, pass] : State().overlayPasses) {
        WorldPainter::BeginFlatPass(target, Display::Size());
        pass();
    }
    State().statistics.programsLinked = ShaderProgram::LinkedCount() - linkedBefore;
}

Bitmap FrameRenderer::ReadPixels() {
    Bitmap frame = Bitmap::Blank(Display::Size());
    if (Window::Current() != nullptr) {
        Framebuffer::Use(Window::Current()->FramebufferId(), frame.size);
        glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
    }
    // The window is opaque, whatever alpha blending has left in it.
    for (std::size_t alpha = Bitmap::CHANNELS - 1; alpha < frame.bytes.size(); alpha += Bitmap::CHANNELS) {
        frame.bytes[alpha] = UINT8_MAX;
    }
    return frame;
}

const RenderStatistics& FrameRenderer::Statistics() {
    return State().statistics;
}

void FrameRenderer::CountDrawCall(int triangles) {
    ++State().statistics.drawCalls;
    State().statistics.triangles += triangles;
}

void FrameRenderer::CountColorClear() {
    ++State().statistics.colorClears;
}

} // namespace engine
