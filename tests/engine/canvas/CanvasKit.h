#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "support/TestKit.h"

/// An overlay of 1000x1000 on which a unit is a pixel. `children` is JSON, without the list's brackets.
inline Ref<SceneObject> MakeCanvas(std::string_view children) {
    Display::SetSize({1000, 1000});
    return MakeObject(fmt::format(R"({{"name": "Canvas", "rect": {{}}, "children": [{}],
        "components": {{"Canvas": {{"scaling": "CONSTANT_PIXELS"}}, "Raycaster": {{}}}}}})",
                                  children));
}

inline RectTransform& RectAt(const SceneObject* root, std::string_view path) {
    return RectTransform::Of(*root->Find(path));
}

/// Gives the event a frame of its own.
inline void Play(const InputEvent& event) {
    Input::Push(event);
    RunFrames();
}

inline void TapAt(Vector2 pixel) {
    Play(InputEvent::PointerDown(pixel));
    Play(InputEvent::PointerUp(pixel));
}
