/*
 * Adds the steps that tap, drag, press keys and minimise the window. Each turns the words of the
 * script into places, keys or durations and leaves the input itself to Driver.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/render/Display.h"

namespace drive {
namespace {

constexpr float DRAG_SECONDS = 0.25f;

/// Scripts give places and distances as fractions of the window, so that they hold at any size.
Vector2 ToPixels(const Step& step, std::size_t firstWord) {
    // In a window of 1280 by 720, the words 0.5 and 0.25 give the pixel (640, 180).
    return Vector2(step.Number(firstWord), step.Number(firstWord + 1)) * Vector2(Display::Size());
}

void Tap(Driver& driver, const Step& step) {
    // The optional second word replaces the default patience for reaching the target.
    driver.TapAt(driver.Reach(step.Word(0), step.Number(1, Driver::PATIENCE)));
}

void TapAt(Driver& driver, const Step& step) {
    driver.TapAt(ToPixels(step, 0));
}

void Drag(Driver& driver, const Step& step) {
    const Vector2 from = driver.Reach(step.Word(0));
    // Words 1 and 2 are a distance from the target and not a place in the window, so 0 0 would end
    // where it began.
    driver.Drag(from, from + ToPixels(step, 1), step.Number(3, DRAG_SECONDS));
}

void Key(Driver& driver, const Step& step) {
    const std::optional<eKey> key = EnumFromName<eKey>(step.Word(0), true);
    if (!key) {
        throw Failure("there is no such key");
    }
    driver.PressKey(*key, step.Number(1, 0));
}

void Minimise(Driver& driver, const Step& step) {
    driver.Minimise(step.Number(0, 1));
}

const bool IS_ADDED =
    Steps::Add({{"tap", Tap}, {"tap-at", TapAt}, {"drag", Drag}, {"key", Key}, {"minimise", Minimise}});

} // namespace
} // namespace drive
