#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Shows a card in front of the game, as a phone shows another application's screen. Meanwhile the application is
/// paused, game time stands still, and all input belongs to the card.
///
/// The card is ordinary interface content, under a canvas that the overlay provides. Its buttons work and its
/// components get `OnFrame`, where they can read `Input` and `Time::RealNow`; routines and animation do not run.
class ModalOverlay {
public:
    /// Gives a copy of the template, or an empty object for null. It is inactive until the overlay opens, which is in
    /// the next frame, after the bridge's messages. Refused, giving none, while another card is showing.
    static Ref<SceneObject> Show(const SceneObject* cardTemplate);
    /// At the end of this frame the card is destroyed and the application resumes.
    static void Close();
    /// From `Show` until it has closed.
    static bool IsShowing();

    // For the application and the frame loop.

    /// Whether game frames are suspended.
    static bool IsOpen();
    static void OpenIfAsked();
    /// Runs the frame callbacks of the card alone.
    static void UpdateCard();
    static void CloseIfAsked();
};

} // namespace engine
