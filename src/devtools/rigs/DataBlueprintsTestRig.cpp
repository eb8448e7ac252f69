/*
 * Draws a panel with two editable numbers and a button, and times how long blueprint values take
 * to reach the child objects. A change of the object count rebuilds the children at once, while
 * the iteration count is just stored until the button is pressed. RunTest then works on whichever
 * children exist, and OnGui keeps its result to show in later draws.
 */
#include "devtools/rigs/DataBlueprintsTestRig.h"

#include "actors/blueprints/BlueprintExtensions.h"
#include "devtools/rigs/TestDataBlueprintBehaviour.h"
#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"

#include <chrono>
#include <ranges>

namespace {

using Rig = DataBlueprintsTestRig;

constexpr GuiStyle LABEL_STYLE{.fontSize = 40, .anchor = eGuiAnchor::MIDDLE_CENTER};

/// Gives the number as edited; what is no number changes nothing.
int NumberRow(float y, const std::string& label, int number) {
    Gui::Label({0, y, Rig::COLUMN_WIDTH_1, Rig::LINE_HEIGHT}, label, LABEL_STYLE);
    const Rect field{Rig::COLUMN_WIDTH_1, y, Rig::COLUMN_WIDTH_2, Rig::LINE_HEIGHT};
    // Text that does not parse, such as an emptied field, falls back to the old number, so the
    // caller sees no change.
    return Strings::ParseInt(Gui::TextField(field, std::to_string(number))).value_or(number);
}

} // namespace

ENGINE_DESCRIBE(DataBlueprintsTestRig, type) {
    type.Field("_dbb", &Rig::_dbb)
        .Field("_numObjects", &Rig::_numObjects)
        .Field("_numTestIterations", &Rig::_numTestIterations);
}

void DataBlueprintsTestRig::CreateObjects(int numToCreate) {
    for (const auto& behaviour : Owner().GetComponentsInChildren<TestDataBlueprintBehaviour>()) {
        Destroy(&behaviour->Owner());
    }
    // Zero or a negative number makes nothing here, so it just clears the old objects.
    for (int i = 0; i < numToCreate; ++i) {
        Instantiate(*_dbb, &Owner());
    }
}

int DataBlueprintsTestRig::RunTest(int numIterations) {
    const auto start = std::chrono::steady_clock::now();
    // The clock is already running, so the search for the children is part of the measured time,
    // even with zero iterations.
    const auto behaviours = Owner().GetComponentsInChildren<TestDataBlueprintBehaviour>();
    for (int i = 0; i < numIterations; ++i) {
        for (const auto& behaviour : behaviours | std::views::reverse) {
            const DataBlueprints::DataBlueprint* blueprint = behaviour->_pBlueprint();
            DataBlueprints::BlueprintExtensions::SetValuesFromBlueprint(*behaviour, blueprint);
            // SetValues takes a reference, so a behaviour without a blueprint has to skip it; the
            // extension call above gets the pointer as it is, null included.
            if (blueprint != nullptr) {
                behaviour->SetValues(*blueprint);
            }
        }
    }
    // Dividing two durations gives a whole count and drops the rest: 2.9 ms is reported as 2, and
    // a run under 1 ms as 0.
    return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

void DataBlueprintsTestRig::OnGui() {
    float y = 0;
    const int numObjects = NumberRow(y, "Objects:", _numObjects);
    if (numObjects != _numObjects) {
        _numObjects = numObjects;
        CreateObjects(numObjects);
    }
    y += LINE_HEIGHT;
    _numTestIterations = NumberRow(y, "Iterations:", _numTestIterations);
    y += LINE_HEIGHT;
    if (Gui::Button({0, y, COLUMN_WIDTH_1 + COLUMN_WIDTH_2, LINE_HEIGHT}, "Test", LABEL_STYLE)) {
        _lastTestTime = RunTest(_numTestIterations);
    }
    y += LINE_HEIGHT;
    Gui::Label({0, y, COLUMN_WIDTH_1, LINE_HEIGHT}, fmt::format("{}ms", _lastTestTime), LABEL_STYLE);
}
