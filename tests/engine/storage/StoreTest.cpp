#include "engine/storage/Store.h"

#include "engine/app/Application.h"
#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int KEY_COUNT = 30;

fs::path Folder() {
    return TestFolder() / "progress";
}

/// Another game, which ends without closing anything.
pid_t StartGame(const std::function<void()>& play) {
    const pid_t id = fork();
    if (id == 0) {
        try {
            play();
        } catch (const StoreError&) {
            _exit(1);
        }
        _exit(0);
    }
    return id;
}

int WaitFor(pid_t game) {
    int status = 0;
    waitpid(game, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// A frame's state that spans many pages of the file.
void WriteState(int number) {
    Store::SetInt("number", number);
    for (int key = 0; key < KEY_COUNT; ++key) {
        Store::SetString(std::to_string(key), std::string(500, 'x') + std::to_string(number));
    }
}

testing::AssertionResult HasState(int number) {
    for (int key = 0; key < KEY_COUNT; ++key) {
        if (Store::GetString(std::to_string(key)) != std::string(500, 'x') + std::to_string(number)) {
            return testing::AssertionFailure() << "key " << key << " is not of state " << number;
        }
    }
    return testing::AssertionResult(Store::GetInt("number") == number);
}

void SaveState(int number) {
    Store::Open(Folder());
    WriteState(number);
    Store::Close();
}

/// Makes every write beyond that many bytes of a file fail, as on a full disk.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Saves in its last callback.
class LastWriter : public Component {
    void OnDisable() override { Store::SetInt("last", 1); }
};

} // namespace

TEST(Store, KeepsEachTypeExactly) {
    const std::string awkward("a'|\0\xFF", 5);
    Store::Open(Folder());
    Store::SetInt("int", INT32_MIN);
    Store::SetFloat("float", 0.1f);
    Store::SetFloat("whole", 2);
    Store::SetString(awkward, awkward);
    Store::SetString("digits", "12");
    Store::SetString("empty", "");
    Store::SetInt("gone", 1);
    Store::Commit();
    Store::DeleteKey("gone");
    Store::Open(Folder());

    EXPECT_EQ(Store::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_EQ(Store::GetString("empty", "missing"), "");
    EXPECT_EQ(Store::GetInt("digits", 7), 7);
    EXPECT_EQ(Store::GetInt("INT", 7), 7);
    EXPECT_FALSE(Store::HasKey("INT"));
    EXPECT_FALSE(Store::HasKey("gone"));
}

TEST(Store, SavesOnFlushWithinASecondOnPauseAndOnQuit) {
    const std::vector<std::pair<std::function<void()>, bool>> endings{
        {[] { RunFrames(); }, false},
        {[] { Store::Flush(); }, false},
        {[] {
             Store::Flush();
             RunFrames();
         },
         true},
        {[] { RunSeconds(1); }, true},
        {[] { Application::SetPaused(true); }, true},
    };
    int number = 0;
    for (const auto& ending : endings) {
        ++number;
        WaitFor(StartGame([&] {
            Store::Open(Folder());
            WriteState(number);
            ending.first();
        }));
        Store::Open(Folder());
        EXPECT_EQ(static_cast<bool>(HasState(number)), ending.second) << "ending " << number;
        Store::Close();
    }

    WaitFor(StartGame([] {
        Store::Open(Folder());
        SceneObject::Create("Writer")->AddComponent<LastWriter>();
        Application::Shutdown();
    }));
    Store::Open(Folder());
    EXPECT_TRUE(Store::HasKey("last"));
}

TEST(Store, AKilledWriterLeavesAWholeFrame) {
    const LogCapture log;
    SaveState(1);
    int reached = 1;
    for (int round = 0; round < 60 || reached == 1; ++round) {
        const pid_t writer = StartGame([] {
            while (true) {
                Store::Open(Folder());
                for (int frame = 0; frame < 20; ++frame) {
                    WriteState(Store::GetInt("number") + 1);
                    Store::Flush();
                    RunFrames();
                }
            }
        });
        usleep(Random::Range(0, 1000 + round * 500));
        kill(writer, SIGKILL);
        ASSERT_EQ(WaitFor(writer), -SIGKILL);

        Store::Open(Folder());
        ASSERT_GE(Store::GetInt("number"), reached);
        reached = Store::GetInt("number");
        ASSERT_TRUE(HasState(reached));
        Store::Close();
    }
    EXPECT_FALSE(log.Has("damaged"));
}

TEST(Store, ADamagedFileIsSetAsideAndTheLastGoodCopyRestored) {
    const LogCapture log;
    SaveState(1);
    const fs::path file = Folder() / "progress.db";
    const std::string good = ContentFolder::ReadBytes(file);
    const std::vector<std::string> damages{"",
                                           good.substr(0, 50),
                                           good.substr(0, good.size() / 2),
                                           good.substr(0, good.size() - 100),
                                           std::string(good.size(), '?'),
                                           good.substr(0, 4096) + std::string(good.size() - 4096, '?')};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        std::ofstream(file, std::ios::binary) << damages[i];
        Store::Open(Folder());
        EXPECT_TRUE(HasState(1)) << "damage " << i;
        Store::Close();
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_TRUE(ContentFolder::ReadBytes(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damages[i]) << i;
    }
    EXPECT_TRUE(log.Has("restored"));
}

TEST(Store, StartsAfreshWhenTheCopyIsDamagedToo) {
    SaveState(1);
    std::ofstream(Folder() / "progress.db") << "garbage";
    std::ofstream(Folder() / "progress.good.db") << "garbage";
    Store::Open(Folder());
    EXPECT_TRUE(Store::Keys().empty());
    EXPECT_TRUE(fs::exists(Folder() / "progress.good.db.damaged-1"));
}

TEST(Store, AFullDiskLosesNothingSaved) {
    LogCapture log;
    SaveState(1);
    WaitFor(StartGame([] {
        Store::Open(Folder());
        WriteState(2);
        Store::Commit();
        LimitFileSize(fs::file_size(Folder() / "progress.db-wal") + 5000);
        WriteState(3);
        Store::Commit();
    }));

    LimitFileSize(0);
    Store::Open(Folder());
    const bool hadSavedState = HasState(2);
    WriteState(4);
    RunSeconds(3);
    LimitFileSize(RLIM_INFINITY);
    EXPECT_TRUE(hadSavedState);
    EXPECT_EQ(log.TookErrors("cannot be saved"), 1);

    RunSeconds(1);
    fs::copy(Folder(), TestFolder() / "as-it-was");
    Store::Open(TestFolder() / "as-it-was");
    EXPECT_TRUE(HasState(4));
    EXPECT_FALSE(log.Has("damaged"));
}

TEST(Store, ASecondGameIsRefused) {
    SaveState(1);
    std::array<int, 2> opened{};
    ASSERT_EQ(pipe(opened.data()), 0);
    const pid_t first = StartGame([&] {
        Store::Open(Folder());
        close(opened[1]);
        pause();
    });
    close(opened[1]);
    char nothing = 0;
    ASSERT_EQ(read(opened[0], &nothing, 1), 0);

    std::string refusal;
    try {
        Store::Open(Folder());
    } catch (const StoreError& error) {
        refusal = error.what();
    }
    kill(first, SIGKILL);
    WaitFor(first);
    EXPECT_NE(refusal.find("already running"), std::string::npos);
    Store::Open(Folder());
    EXPECT_TRUE(HasState(1));
}
