#pragma once

#include <string_view>

/// The GLSL of the world's passes. On a software renderer every fragment instruction counts, so light, rim and fog are
/// worked out per vertex, and a feature that a material lacks is compiled out.
namespace engine::Shaders {

/// The function `SkyColor(direction)`, for the sky and the fog.
extern const std::string_view SKY_GRADIENT;
/// Goes after `SKY_GRADIENT`.
extern const std::string_view SURFACE_VERTEX;
extern const std::string_view SURFACE_FRAGMENT;
/// One triangle over the whole target, at the far plane.
extern const std::string_view SCREEN_VERTEX;
/// Goes after `SKY_GRADIENT`.
extern const std::string_view SKY_FRAGMENT;
extern const std::string_view COMPOSITE_FRAGMENT;
extern const std::string_view SHAPE_VERTEX;
extern const std::string_view SHAPE_FRAGMENT;

} // namespace engine::Shaders
