/*
 * Gives the tests their clock, their scene objects, a folder for files and a check on the log.
 * Time passes only in frames of TEST_FRAME, which RunSeconds and RunUntil both step through
 * RunFrames. Content goes into an overlay below TestFolder, made on first use, and LogCapture
 * listens to the same log as the listener in main.
 */
#include "support/TestKit.h"

#include "engine/app/FrameLoop.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/TreeLoader.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// A temporary folder that only the process that made it removes, since tests may fork.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "ostra-test-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself, so it needs a buffer it may
        // change.
        path = mkdtemp(pattern.data());
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        // A forked child inherits the path and would otherwise delete the folder while its parent
        // still uses it.
        if (getpid() == maker) {
            fs::remove_all(path, ignored);
        }
    }

    fs::path path;
    pid_t maker = getpid();
};

const fs::path& OverlayFolder() {
    // The static runs its initialiser once, so the overlay is registered a single time however
    // many files are added.
    static const fs::path folder = [] {
        ContentFolder::AddOverlay(TestFolder() / "content");
        return TestFolder() / "content";
    }();
    return folder;
}

} // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(TEST_FRAME);
    }
}

void RunSeconds(double seconds) {
    // Rounds because a quotient such as 0.36 / 0.02 may fall just below 18, and cutting it off
    // would lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / TEST_FRAME)));
}

bool RunUntil(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; waited < limit; waited += TEST_FRAME) {
        if (condition()) {
            return true;
        }
        RunFrames();
    }
    // The last frame may have met the condition after the loop's final look.
    return condition();
}

Ref<SceneObject> MakeObject(std::string_view json, SceneObject* parent) {
    return TreeLoader::CreateFromText(json, parent);
}

const fs::path& TestFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

void AddContent(const std::string& path, std::string_view bytes) {
    const fs::path file = OverlayFolder() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void HideGameContent() {
    ContentFolder::SetRoot(OverlayFolder());
}

LogCapture::LogCapture() {
    // A count and not a flag, since captures can overlap. Each one gets the lines itself, so an
    // error must be claimed in each capture that is alive.
    ++_activeCount;
    _listener = Log::OnLine.Subscribe([this](const LogLine& line) {
        _lines.push_back(line);
        if (line.IsError()) {
            _unclaimedErrors.push_back(line.text);
        }
    });
}

LogCapture::~LogCapture() {
    --_activeCount;
    Log::OnLine.Unsubscribe(_listener);
    for (const std::string& error : _unclaimedErrors) {
        ADD_FAILURE() << "unexpected error line: " << error;
    }
}

bool LogCapture::Has(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

int LogCapture::TookErrors(std::string_view text) {
    // An empty text is found in any string, so it claims whatever errors are left.
    const auto contains = [&](const std::string& error) { return error.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(_unclaimedErrors, contains));
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    const Type& type = TypeOf<Vector3>();
    return testing::AssertionFailure() << type.ToText(&actual) << " is not near " << type.ToText(&expected);
}

testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance) {
    return IsNear(Vector3(actual, 0), Vector3(expected, 0), tolerance);
}
