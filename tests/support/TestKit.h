#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

/// The length of a frame in tests.
inline constexpr double TEST_FRAME = 0.02;

void RunFrames(int count = 1);
/// Real seconds, in frames of `TEST_FRAME`.
void RunSeconds(double seconds);
/// Runs frames until the condition holds; false when it does not within `limit` seconds.
bool RunUntil(const std::function<bool()>& condition, double limit = 10);

/// Builds an object in the scene from the JSON of a template.
Ref<SceneObject> MakeObject(std::string_view json, SceneObject* parent = nullptr);

/// A new object with one component, whose fields are given as a JSON object.
template <class T>
Ref<T> MakeComponent(std::string_view fields = "{}") {
    const std::string& type = T::StaticType().FullName();
    return MakeObject(fmt::format(R"({{"components": {{"{}": {}}}}})", type, fields))->template GetComponent<T>();
}

/// An empty folder of this test's own, removed when the process ends.
const std::filesystem::path& TestFolder();
/// Lays a file over the game's content, as in `AddContent("records/Missions/A.json", "{...}")`.
void AddContent(const std::string& path, std::string_view bytes);
/// Hides the game's content, leaving only what `AddContent` gives.
void HideGameContent();

/// Collects the log while it exists. Error lines fail the test, except those claimed with `TookError`.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether any line, of any level, contains the text.
    bool Has(std::string_view text) const;
    /// Claims the error lines that contain the text, and says how many there were.
    int TookErrors(std::string_view text);
    bool TookError(std::string_view text) { return TookErrors(text) > 0; }
    const std::vector<LogLine>& Lines() const { return _lines; }

    static bool IsActive() { return _activeCount > 0; }

private:
    static inline int _activeCount = 0;

    std::vector<LogLine> _lines;
    std::vector<std::string> _unclaimedErrors;
    Callback<const LogLine&> _listener;
};

/// For `EXPECT_TRUE(IsNear(a, b))`.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f);
testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f);
