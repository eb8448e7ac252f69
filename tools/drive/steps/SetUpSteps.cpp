/*
 * Adds the steps that prepare the conditions for a script: stored values, the scene, developer
 * mode, the clock and the errors to allow. Each passes its words on to the store, the application,
 * the clock or the driver.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"

namespace drive {
namespace {

void StoreValue(Driver&, const Step& step) {
    const std::string& key = step.Word(0);
    const std::string& value = step.Word(1);
    // The text decides the type it is stored as, and whole numbers must be tried first because
    // they would parse as floats too: 3 becomes an int, 0.5 a float and abc a string.
    if (const std::optional<int> integer = Strings::ParseInt(value)) {
        Store::SetInt(key, *integer);
    } else if (const std::optional<float> number = Strings::ParseFloat(value)) {
        Store::SetFloat(key, *number);
    } else {
        Store::SetString(key, value);
    }
}

void ChooseScene(Driver& driver, const Step& step) {
    driver.ChooseScene(step.Word(0));
}

void Developer(Driver&, const Step&) {
    Application::SetDeveloper(true);
}

void SkipHours(Driver&, const Step& step) {
    // Counts from the present reading of the clock, so 24 moves it on by one day.
    Clock::Replace(Clock::Now().AddHours(step.Number(0)));
}

void AllowError(Driver& driver, const Step& step) {
    driver.AllowError(step.Word(0));
}

const bool IS_ADDED = Steps::Add({{"store", StoreValue},
                                  {"scene", ChooseScene},
                                  {"developer", Developer},
                                  {"skip-hours", SkipHours},
                                  {"allow-error", AllowError}});

} // namespace
} // namespace drive
