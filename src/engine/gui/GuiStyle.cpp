/*
 * Describes the fields of GuiStyle and GuiSkin to the reflection code by name; a new field needs
 * its own entry here to be included.
 */
#include "engine/gui/GuiStyle.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(GuiStyle, type) {
    type.Field("fontSize", &GuiStyle::fontSize)
        .Field("anchor", &GuiStyle::anchor)
        .Field("textColor", &GuiStyle::textColor)
        .Field("wrapsWords", &GuiStyle::wrapsWords);
}

ENGINE_DESCRIBE(GuiSkin, type) {
    type.Field("scrollBarWidth", &GuiSkin::scrollBarWidth).Field("sliderWidth", &GuiSkin::sliderWidth);
}

} // namespace engine
