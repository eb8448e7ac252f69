#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/math/Geometry.h"

namespace engine {

/// The immediate GUI, for developer tools: components call it from `OnGui`, which runs exactly once a frame, window
/// or not. Rectangles are pixels from the top left, of the screen or of the enclosing area or scroll view's content.
class Gui {
public:
    /// What a button's text has unless told otherwise.
    static constexpr GuiStyle CENTRED{.anchor = eGuiAnchor::MIDDLE_CENTER};

    /// Takes no presses.
    static void Label(Rect rect, const std::string& text, const GuiStyle& style = {});
    /// A label on the background colour.
    static void Box(Rect rect, const std::string& text, const GuiStyle& style = {});
    /// True in the one frame in which it is clicked.
    static bool Button(Rect rect, const std::string& text, const GuiStyle& style = CENTRED);
    /// Gives the text as edited.
    static std::string TextField(Rect rect, std::string text);
    /// Shows the part of `content` that begins at `scroll`, and gives the offset to pass next time.
    static Vector2 BeginScrollView(Rect view, Vector2 scroll, Rect content);
    static void EndScrollView();

    // Laid out one below the other, in the area or else from the screen's top left.

    static void BeginArea(Rect area);
    static void EndArea();
    /// Fills the rest of the area, and scrolls over what is laid out in it. It ends with `EndScrollView`.
    static Vector2 BeginLayoutScrollView(Vector2 scroll);
    static void LayoutLabel(const std::string& text, const GuiStyle& style = {});
    static bool LayoutButton(const std::string& text, const GuiStyle& style = CENTRED);
    static std::string LayoutTextField(std::string text);

    /// These also work outside `OnGui`.
    static float TextHeight(const std::string& text, float width, const GuiStyle& style = {});
    static void SetSkin(const GuiSkin* skin);

    /// For the frame loop: calls every `OnGui`.
    static void RunPass();

    // These apply to the calls that follow. Each pass starts with them as here.

    static constexpr Color DEFAULT_BACKGROUND{0.16f, 0.18f, 0.24f, 0.9f};
    static inline bool isEnabled = true;
    /// Multiplies everything.
    static inline Color color = Colors::WHITE;
    /// Of boxes and buttons.
    static inline Color backgroundColor = DEFAULT_BACKGROUND;
};

} // namespace engine
