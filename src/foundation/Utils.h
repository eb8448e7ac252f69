#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

/// Texts and textures for debug displays.
class Utils {
public:
    static std::unique_ptr<Texture> GetSolidTexture(Color color, int width, int height);
    /// "_maxSpeed2" becomes "Max Speed 2".
    static std::string FormatLikeInspectorVariable(std::string_view value);
    /// "1.5 KB". `numberFormat` is a fmt format, such as "{:.1f}"; the unit is padded to `minSuffixLength`.
    static std::string MemSizeToString(std::int64_t bytes, std::string_view numberFormat, int minSuffixLength = 0);
};
