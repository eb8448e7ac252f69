/*
 * Runs a single card through a cycle that the frame loop drives. `Show` builds it inactive under a
 * canvas of its own, `OpenIfAsked` activates it, `UpdateCard` runs its frame callbacks, and
 * `CloseIfAsked` destroys it. `Close` only sets a flag, so a button on the card can call it
 * without being destroyed in the middle of its own callback.
 */
#include "engine/device/ModalOverlay.h"

#include "engine/app/Application.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Lasting.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Passes.h"

#include <limits>

namespace engine {
namespace {

constexpr const char* FRONT_LAYER = "FTUE";

struct Overlay {
    Ref<SceneObject> root;
    bool isOpen = false;
    bool shouldClose = false;
};

/// An inactive canvas in front of all others, which catches every press that its card does not.
Ref<SceneObject> CreateRoot() {
    const Ref<SceneObject> root = SceneObject::Create("ModalOverlay", nullptr, TypeOf<RectTransform>());
    root->SetActive(false);
    root->KeepAcrossScenes();
    const Ref<Canvas> canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayer(FRONT_LAYER);
    canvas->SetSortingOrder(std::numeric_limits<int>::max());
    root->AddComponent<Raycaster>();
    root->AddComponent<Image>()->SetColor(Colors::CLEAR);
    return root;
}

} // namespace

Ref<SceneObject> ModalOverlay::Show(const SceneObject* cardTemplate) {
    if (IsShowing()) {
        return nullptr;
    }
    const Ref<SceneObject> root = CreateRoot();
    // A whole new record also resets both flags from any earlier card.
    Lasting<Overlay>() = {.root = root};
    Input::Push(InputEvent::ReleaseAll());
    return cardTemplate != nullptr ? Instantiate(*cardTemplate, root) : SceneObject::Create("Card", root);
}

void ModalOverlay::Close() {
    // Stays false when nothing is showing, so a stray call does not close a card shown later.
    Lasting<Overlay>().shouldClose = IsShowing();
}

bool ModalOverlay::IsShowing() {
    return Lasting<Overlay>().root != nullptr;
}

bool ModalOverlay::IsOpen() {
    return IsShowing() && Lasting<Overlay>().isOpen;
}

void ModalOverlay::OpenIfAsked() {
    Overlay& overlay = Lasting<Overlay>();
    // The exchange tests and sets the flag together, so the opening runs once for each card
    // however often this is called. `IsOpen` is already true when the pause is refreshed.
    if (overlay.root && !std::exchange(overlay.isOpen, true)) {
        Application::RefreshPause();
        overlay.root->SetActive(true);
    }
}

void ModalOverlay::UpdateCard() {
    if (const Ref<SceneObject> root = Lasting<Overlay>().root) {
        Passes::RunWithin(*root, Passes::ePass::FRAME);
    }
}

void ModalOverlay::CloseIfAsked() {
    Overlay& overlay = Lasting<Overlay>();
    if (overlay.shouldClose) {
        DestroyNow(overlay.root);
        // Emptied before the pause is refreshed, so that `IsOpen` and `IsShowing` are already
        // false during that call. It also clears the request, and a new card may be shown from
        // here on.
        overlay = {};
        Input::Swallow();
        Application::RefreshPause();
    }
}

} // namespace engine
