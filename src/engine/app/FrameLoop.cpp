#include "engine/app/FrameLoop.h"

#include "engine/animation/Animated.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasLoop.h"
#include "engine/core/Time.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/ModalOverlay.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/FrameRenderer.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Passes.h"
#include "engine/scene/Routines.h"
#include "engine/storage/Store.h"
#include "engine/web/WebRequest.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Gives the system back the pages that lie free inside the allocator's heap. A scene load frees the objects of the
/// scenes before and the driver's copies of their pictures and meshes, among blocks that stay; the holes that they
/// leave would otherwise be held for as long as the game runs, and grow with each kind of scene that it shows.
void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ReceiveFromOutside() {
    Input::BeginFrame();
    WebRequest::PollAll();
    if (!ModalOverlay::IsOpen()) {
        JavaBridge::DeliverMessages();
        ModalOverlay::OpenIfAsked();
    }
}

void StartWhatIsNew() {
    const bool hasLoaded = Scenes::RunPendingLoads();
    if (hasLoaded) {
        FrameRenderer::PrepareScene();
    }
    Routines::Resume(Wait::ePoint::AFTER_SCENE_LOADS);
    Passes::RunFirstFrames();
    if (hasLoaded) {
        // After the first frames, which may have built more of the scene. Otherwise the frames that first show each
        // kind of material would wait for its shader: a long stall as play begins.
        FrameRenderer::Rehearse();
        ReturnFreedPages();
    }
}

void RunSteps() {
    while (Time::BeginStep()) {
        Physics::SyncTransforms();
        Passes::Run(Passes::ePass::STEP);
        Physics::Step();
        Routines::Resume(Wait::ePoint::AFTER_STEP);
        Time::EndStep();
    }
}

void UpdateGame() {
    Passes::Run(Passes::ePass::FRAME);
    Routines::Resume(Wait::ePoint::AFTER_FRAME_CALLBACKS);
    DelayedCalls::RunDue();
}

void Present(bool shouldDraw) {
    CanvasLoop::LayOut();
    if (shouldDraw) {
        FrameRenderer::DrawFrame();
    }
}

void FinishFrame() {
    Routines::Resume(Wait::ePoint::END_OF_FRAME);
    Routines::FreeEnded();
    Lifecycle::FinishFrame();
}

void RunGameFrame(double realDelta, bool shouldDraw) {
    Time::BeginFrame(realDelta);
    StartWhatIsNew();
    RunSteps();
    CanvasLoop::DispatchPointers();
    UpdateGame();
    Animated::AdvanceAll();
    Passes::Run(Passes::ePass::LATE_FRAME);
    Gui::RunPass();
    Audio::Update();
    Present(shouldDraw);
    FinishFrame();
}

/// The game is still drawn, but stands still.
void RunOverlayFrame(bool shouldDraw) {
    CanvasLoop::DispatchPointers();
    ModalOverlay::UpdateCard();
    Present(shouldDraw);
}

} // namespace

void FrameLoop::RunFrame(double realDelta, bool shouldDraw) {
    Time::PassRealTime(realDelta);
    ReceiveFromOutside();
    if (ModalOverlay::IsOpen()) {
        RunOverlayFrame(shouldDraw);
    } else {
        RunGameFrame(realDelta, shouldDraw);
    }
    ModalOverlay::CloseIfAsked();
    Store::FinishFrame();
}

} // namespace engine
