#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

/// Where a text sits in its rectangle.
// clang-format off
enum class eGuiAnchor {
    UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT,
    MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
    LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT
};
// clang-format on

/// How the immediate GUI writes a text.
struct GuiStyle {
    ENGINE_STRUCT(GuiStyle)

    /// The height of a line, in pixels.
    int fontSize = 16;
    eGuiAnchor anchor = eGuiAnchor::UPPER_LEFT;
    Color textColor = Colors::WHITE;
    bool wrapsWords = true;
};

/// The sizes of the immediate GUI's controls, in pixels.
class GuiSkin : public Record {
    ENGINE_TYPE(GuiSkin, Record)

public:
    float scrollBarWidth = 16;
    /// The least length of the part that slides in a scroll bar.
    float sliderWidth = 14;
};

} // namespace engine
