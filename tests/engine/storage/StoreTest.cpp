/*
 * Checks that saved progress survives kills, damage, full disks and other programs. Most tests
 * save a numbered state, let a forked child play on and end without closing, then open the folder
 * and ask which state is there. The files involved are progress.db, SQLite's write-ahead log
 * beside it and a spare copy, progress.good.db; what cannot be used is renamed with "damaged" and
 * a number. HowOpened tells which way an opening went. The parent's store is closed before each
 * fork, since a SQLite connection must not be carried across one.
 */
#include "engine/storage/Store.h"

#include "engine/app/Application.h"
#include "engine/resources/ContentFolder.h"
#include "engine/storage/StoreDisk.h"
#include "support/TestKit.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Thirty values of 500 characters are over 15,000 bytes, so a state takes several pages of 4096
// bytes and a write can be cut in its middle.
constexpr int KEY_COUNT = 30;

fs::path Folder() {
    return TestFolder() / "progress";
}

/// Another game, which ends without closing anything.
pid_t StartGame(const std::function<void()>& play) {
    // The child has its own copy of memory, so what it does to the store and the clock does not
    // reach the test. It leaves by _exit, which runs no destructors or exit handlers: what it had
    // not saved is lost.
    const pid_t id = fork();
    if (id == 0) {
        try {
            play();
        } catch (const StoreError&) {
            // Exit code 1 marks a refusal by the store, which WaitFor passes on to the caller.
            _exit(1);
        }
        _exit(0);
    }
    return id;
}

int WaitFor(pid_t game) {
    int status = 0;
    waitpid(game, &status, 0);
    // A normal end gives its exit code and a death by signal the negative signal number, so the
    // two cannot be confused.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// A frame's state that spans many pages of the file.
void WriteState(int number) {
    Store::SetInt("number", number);
    for (int key = 0; key < KEY_COUNT; ++key) {
        // Each value ends in the state's number, so a mixture of two states is noticed. This only
        // sets values; when they reach the disk is up to the caller.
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
    // The signal's default action ends the process; with it ignored, a write past the limit fails
    // with an error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed, so a later call can raise it again, up to the hard one.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Saves in its last callback.
class LastWriter : public Component {
    void OnDisable() override { Store::SetInt("last", 1); }
};

} // namespace

TEST(Store, KeepsEachTypeExactly) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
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
    // The key is deleted after the commit and the folder is opened again without a close, so
    // opening must carry over changes still waiting.
    Store::DeleteKey("gone");
    Store::Open(Folder());

    EXPECT_EQ(Store::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_EQ(Store::GetString("empty", "missing"), "");
    // Text is not turned into a number: "12" gives the fallback. Keys also differ by case, so
    // "INT" is missing although "int" exists.
    EXPECT_EQ(Store::GetInt("digits", 7), 7);
    EXPECT_EQ(Store::GetInt("INT", 7), 7);
    EXPECT_FALSE(Store::HasKey("INT"));
    EXPECT_FALSE(Store::HasKey("gone"));
}

TEST(Store, SavesOnFlushWithinASecondOnPauseAndOnQuit) {
    // Each ending is paired with whether the state must be on disk afterwards. A frame alone or a
    // flush alone is not enough; a flush followed by a frame is, as are a second of play and a
    // pause.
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
        // A new number for each ending keeps a state saved by an earlier one from passing for this
        // one.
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
        // The component writes while it is being disabled by the shutdown, so the last save has to
        // come after that callback.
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
    // At least 60 rounds are run, and more if no writer has yet saved anything beyond the first
    // state, since the test would then have proved nothing.
    for (int round = 0; round < 60 || reached == 1; ++round) {
        const pid_t writer = StartGame([] {
            while (true) {
                // The store is opened again after every 20 frames, so that the kill may also fall
                // into closing and opening.
                Store::Open(Folder());
                for (int frame = 0; frame < 20; ++frame) {
                    WriteState(Store::GetInt("number") + 1);
                    Store::Flush();
                    RunFrames();
                }
            }
        });
        // The longest delay grows by 500 microseconds a round, from about 1 millisecond in the
        // first to about 30 in the sixtieth, which spreads the kills from start-up to steady
        // writing.
        usleep(Random::Range(0, 1000 + round * 500));
        kill(writer, SIGKILL);
        // A writer that gave up with a store error would return 1, so this also shows that it was
        // still playing when killed.
        ASSERT_EQ(WaitFor(writer), -SIGKILL);

        Store::Open(Folder());
        // The number may stay or grow but not go back, since what an earlier round found on disk
        // was already saved.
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
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the store opens it.
        std::ofstream(file, std::ios::binary) << damages[i];
        Store::Open(Folder());
        EXPECT_TRUE(HasState(1)) << "damage " << i;
        Store::Close();
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // The numbers in the names count up from 1, so damage 0 is found in "damaged-1", and an
        // earlier damaged file is not overwritten by a later one.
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
        // A page in the log takes 4096 bytes and 24 of header, so 5000 more bytes leave room for
        // one page. State 3 needs several, and its commit fails partway.
        LimitFileSize(fs::file_size(Folder() / "progress.db-wal") + 5000);
        WriteState(3);
        Store::Commit();
    }));

    // With no room at all in this process, opening must still read state 2, although it cannot
    // write.
    LimitFileSize(0);
    Store::Open(Folder());
    const bool hadSavedState = HasState(2);
    WriteState(4);
    // Three seconds give several chances to save, but the failure must be reported once.
    RunSeconds(3);
    // The result above is held in a variable so that it is checked after the limit is lifted.
    LimitFileSize(RLIM_INFINITY);
    EXPECT_TRUE(hadSavedState);
    EXPECT_EQ(log.TookErrors("cannot be saved"), 1);

    RunSeconds(1);
    // The folder is copied while the store is still open, so the copy is what a kill at this
    // moment would leave.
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
        // Closing the writing end tells the parent that the store is open; the child then sleeps
        // in pause and keeps hold of it.
        close(opened[1]);
        pause();
    });
    // The parent must close its own writing end too, or the read below would wait forever. The
    // read returns 0 once no writer is left.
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
    // The first game was killed without closing, so nothing it left behind may keep the next one
    // out.
    Store::Open(Folder());
    EXPECT_TRUE(HasState(1));
}

namespace {

/// Runs SQL on a file as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

/// A folder whose game saved state 1, made state 2 safe in the way given, saved state 3 and was killed.
fs::path KilledAfterKeeping(const std::string& name, const std::function<void()>& keep) {
    const fs::path folder = TestFolder() / name;
    SaveState(1);
    WaitFor(StartGame([&] {
        Store::Open(Folder());
        WriteState(2);
        // A second of play saves state 2, and only then does the given action run. State 3 goes to
        // the file but not to the spare copy, so opening tells by the number which of them was
        // read.
        RunSeconds(1);
        keep();
        WriteState(3);
        RunSeconds(1);
    }));
    fs::copy(Folder(), folder);
    // The usual folder is cleared so that the next call starts from state 1 again.
    fs::remove_all(Folder());
    return folder;
}

/// Overwrites bytes of a file in place.
void Spoil(const fs::path& file, std::uintmax_t offset, std::size_t count) {
    // Opening for both reading and writing keeps the content; for writing alone the file would be
    // emptied first.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream << std::string(count, '\x5A');
}

/// What opening the folder says, as a player without the power to write everywhere; empty when it opens.
std::string RefusalAsPlayer(const fs::path& folder) {
    std::array<int, 2> words{};
    EXPECT_EQ(pipe(words.data()), 0);
    // The switch of user cannot be undone, so it happens in a child, and the message comes back
    // through a pipe.
    const pid_t player = fork();
    if (player == 0) {
        close(words[0]);
        // Root is not held back by file permissions, so as root the cases of the caller would open
        // without a refusal.
        if (geteuid() == 0) {
            const uid_t nobody = 65534;
            // The other user has to pass through the test folder to reach what lies in it, which
            // it is then made the owner of.
            fs::permissions(TestFolder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TestFolder())) {
                lchown(entry.path().c_str(), nobody, nobody);
            }
            // The group has to change first, because once the user has changed the process may no
            // longer change its group.
            if (setgid(nobody) != 0 || setuid(nobody) != 0) {
                _exit(2);
            }
        }
        std::string refusal;
        try {
            Store::Open(folder);
        } catch (const StoreError& error) {
            refusal = error.what();
        }
        const ssize_t written = write(words[1], refusal.data(), refusal.size());
        _exit(written == static_cast<ssize_t>(refusal.size()) ? 0 : 3);
    }
    // While this end stays open the loop below would not see the end of the message. An empty
    // message means that the store opened.
    close(words[1]);
    std::string refusal;
    std::array<char, 512> chunk{};
    for (ssize_t count = 0; (count = read(words[0], chunk.data(), chunk.size())) > 0;) {
        refusal.append(chunk.data(), count);
    }
    close(words[0]);
    EXPECT_EQ(WaitFor(player), 0);
    return refusal;
}

} // namespace

TEST(Store, APauseOrAFewMinutesOfPlayRenewTheGoodCopy) {
    const LogCapture log;
    const std::vector<std::pair<std::string, std::function<void()>>> keepers{
        {"pause", [] { Application::SetPaused(true); }},
        {"minutes",
         [] {
             // Three minutes pass on the clock without running frames. The change and the second
             // after it give the store a reason and a chance to save and renew its copy.
             Time::PassRealTime(180);
             Store::SetInt("later", 1);
             RunSeconds(1);
         }},
    };
    for (const auto& [name, keep] : keepers) {
        const fs::path folder = KilledAfterKeeping(name, keep);
        // With the main file useless, state 2 can come only from the spare copy; state 1 would
        // mean that it had not been renewed.
        std::ofstream(folder / "progress.db") << "garbage";
        Store::Open(folder);
        EXPECT_TRUE(HasState(2)) << name;
        EXPECT_EQ(Store::HowOpened(), Store::eOpened::RESTORED) << name;
        Store::Close();
    }
}

TEST(Store, AFileWhoseLogIsLostOrDamagedGivesWayToTheNewerCopy) {
    const LogCapture log;
    const fs::path kept = KilledAfterKeeping("kept", [] { Application::SetPaused(true); });
    const std::string wal = ContentFolder::ReadBytes(kept / "progress.db-wal");
    // The log must be longer than 5000 bytes for the cut below to remove something.
    ASSERT_GT(wal.size(), 10000U);
    // A cut at 5000 leaves the 32-byte header, one page of 4120 bytes and part of the next. Offset
    // 100 lies in the first page, offset 8 in the log's header.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
        {"log lost", [](const fs::path& folder) { fs::remove(folder / "progress.db-wal"); }},
        {"log cut", [](const fs::path& folder) { fs::resize_file(folder / "progress.db-wal", 5000); }},
        {"log spoilt", [](const fs::path& folder) { Spoil(folder / "progress.db-wal", 100, 50); }},
        {"log's header spoilt", [](const fs::path& folder) { Spoil(folder / "progress.db-wal", 8, 4); }},
        {"file emptied", [](const fs::path& folder) { fs::resize_file(folder / "progress.db", 0); }},
    };
    int number = 0;
    for (const auto& [name, damage] : damages) {
        const fs::path folder = TestFolder() / fmt::format("damage-{}", ++number);
        // Each damage is done to a fresh copy, so the numbering of what is set aside starts at 1
        // every time.
        fs::copy(kept, folder);
        damage(folder);
        Store::Open(folder);
        EXPECT_TRUE(HasState(2)) << name;
        EXPECT_EQ(Store::HowOpened(), Store::eOpened::RESTORED) << name;
        Store::Close();
        EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-1")) << name;
    }
    // SQLite deletes the log of an empty file, so it must be set aside before SQLite sees either.
    EXPECT_EQ(ContentFolder::ReadBytes(TestFolder() / "damage-5" / "progress.db.damaged-1-wal"), wal);

    const LogCapture undamaged;
    // The undamaged folder gives state 3, so the results of 2 above come from the damage and not
    // from the way the folder was made.
    Store::Open(kept);
    EXPECT_TRUE(HasState(3));
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AS_SAVED);
    EXPECT_FALSE(undamaged.Has("damaged"));
}

TEST(Store, SaysWhenNeitherTheFileNorItsCopyCouldBeRead) {
    SaveState(1);
    Store::Open(Folder());
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AS_SAVED);
    std::ofstream(Folder() / "progress.db") << "garbage";
    std::ofstream(Folder() / "progress.good.db") << "garbage";
    Store::Open(Folder());
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AFRESH);
    // The answer is about the latest opening: the loss was told once, and the new, empty progress
    // now counts as saved.
    Store::Open(Folder());
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AS_SAVED);
    // A folder that does not exist yet is a first start and not a loss.
    Store::Open(TestFolder() / "new");
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AS_SAVED);
}

TEST(Store, AFullDiskIsToldAndLeavesNoDraftBehind) {
    LogCapture log;
    SaveState(1);
    Store::Open(Folder());
    StoreDisk::SetFull(true);
    WriteState(2);
    RunSeconds(2);
    EXPECT_TRUE(Store::IsFailing());
    EXPECT_EQ(log.TookErrors("cannot be saved"), 1);

    // A pause tries the copy too, which has no room either.
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Close reports by its result that something could not be saved, so the caller need not read
    // the log.
    EXPECT_FALSE(Store::Close());
    EXPECT_EQ(log.TookErrors("latest progress is lost"), 1);
    EXPECT_FALSE(fs::exists(Folder() / "progress.good.db.new"));

    StoreDisk::SetFull(false);
    Store::Open(Folder());
    // State 2 was given up with the failed close, but the state saved before it is untouched.
    EXPECT_TRUE(HasState(1));
    EXPECT_FALSE(Store::IsFailing());
    WriteState(2);
    StoreDisk::SetFull(true);
    RunSeconds(2);
    // One error is counted again although one was taken above, so a failure that follows a
    // successful opening is reported anew.
    EXPECT_EQ(log.TookErrors("cannot be saved"), 1);
    StoreDisk::SetFull(false);
    // No value is set again here: state 2 is still waiting and is saved once there is room.
    RunSeconds(1);
    EXPECT_FALSE(Store::IsFailing());
    EXPECT_TRUE(Store::Close());
    Store::Open(Folder());
    EXPECT_TRUE(HasState(2));
}

TEST(Store, ReadsWhatAnotherProgramWroteAsTheNearestValueItCanKeep) {
    LogCapture log;
    SaveState(1);
    // The values are ones the store would not write itself: two beyond 32 bits, a text, a
    // fraction, a null and two raw bytes that spell "AB".
    RunSql(Folder() / "progress.db", "INSERT INTO progress VALUES ('big', 99999999999), ('small', -99999999999), "
                                     "('text', 'many'), ('real', 2.5), ('none', NULL), ('bytes', x'4142')");
    Store::Open(Folder());
    EXPECT_EQ(Store::GetInt("big"), INT32_MAX);
    EXPECT_EQ(Store::GetInt("small"), INT32_MIN);
    EXPECT_TRUE(log.Has("\"big\" is 99999999999"));
    EXPECT_EQ(Store::GetString("bytes"), "AB");
    EXPECT_TRUE(log.Has("\"bytes\" holds bytes"));

    for (const char* key : {"text", "real", "none", "bytes"}) {
        // A value of another kind gives the fallback, even 2.5, which is not rounded. Each key is
        // asked for twice so that the count below can show the complaint is made once.
        EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
        EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
        EXPECT_TRUE(log.Has(fmt::format("\"{}\" holds", key))) << key;
    }
    const auto told = std::ranges::count_if(
        log.Lines(), [](const LogLine& line) { return line.text.find("\"text\" holds") != std::string::npos; });
    EXPECT_EQ(told, 1);

    Store::SetInt("coins", -5000);
    EXPECT_EQ(Store::GetIntWithin("coins", 0, 0, INT32_MAX), 0);
    EXPECT_TRUE(log.Has("\"coins\" is -5000"));
    // The value is first held to the 32-bit range and then to the range asked for, so 99999999999
    // ends at 100. The fallback is for missing keys.
    EXPECT_EQ(Store::GetIntWithin("big", 0, 0, 100), 100);
    EXPECT_EQ(Store::GetIntWithin("missing", 5, 0, 100), 5);
}

TEST(Store, AReaderOfTheFileIsWaitedForAShortWhile) {
    SaveState(1);
    for (const int holdMs : {300, 4000}) {
        std::array<int, 2> reading{};
        ASSERT_EQ(pipe(reading.data()), 0);
        const pid_t reader = StartGame([&] {
            sqlite3* connection = nullptr;
            sqlite3_open((Folder() / "progress.db").c_str(), &connection);
            // The transaction is left open, so the reader's lock lasts until the child ends, not
            // just for the query.
            sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM progress", nullptr, nullptr, nullptr);
            close(reading[1]);
            usleep(holdMs * 1000);
        });
        close(reading[1]);
        char nothing = 0;
        // The read returns when the child has closed its end, so the lock is held before the store
        // tries to open.
        ASSERT_EQ(read(reading[0], &nothing, 1), 0);
        close(reading[0]);

        std::string refusal;
        try {
            Store::Open(Folder());
        } catch (const StoreError& error) {
            refusal = error.what();
        }
        WaitFor(reader);
        // A hold of 300 milliseconds is waited out, while one of 4 seconds outlasts the store's
        // patience and is refused with the reason.
        if (holdMs < 1000) {
            EXPECT_EQ(refusal, "");
            EXPECT_TRUE(HasState(1));
        } else {
            EXPECT_NE(refusal.find("another program is using it"), std::string::npos) << refusal;
        }
        Store::Close();
    }
}

TEST(Store, SaysWhyAFolderOrFileCannotBeUsed) {
    SaveState(1);
    // The child ends without closing, so the log stays on disk for the copies below.
    WaitFor(StartGame([] {
        Store::Open(Folder());
        WriteState(2);
        RunSeconds(1);
    }));
    ASSERT_TRUE(fs::exists(Folder() / "progress.db-wal"));

    const fs::path readOnly = TestFolder() / "read-only";
    fs::copy(Folder(), readOnly);
    fs::permissions(readOnly / "progress.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path lockedAway = TestFolder() / "locked-away";
    fs::create_directory(lockedAway);
    // The owner may look into this folder but not create anything in it, so the folder below it
    // cannot be made.
    fs::permissions(lockedAway, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path blocked = TestFolder() / "blocked";
    fs::copy(Folder(), blocked);
    // The log moves away so that a folder can take its name, which no log could then be written
    // to.
    fs::rename(blocked / "progress.db-wal", TestFolder() / "blocked-wal");
    fs::create_directory(blocked / "progress.db-wal");
    std::ofstream(TestFolder() / "a-file") << "";
    // Counted beforehand, so that a file set aside or added by the refused opening would show.
    const auto filesBlocked = std::distance(fs::directory_iterator(blocked), {});

    const std::vector<std::pair<fs::path, std::string>> cases{
        {readOnly, "progress.db cannot be opened: the game may not write to it (Permission denied)"},
        {lockedAway / "ostra", "Progress cannot be kept in " + (lockedAway / "ostra").string() + ": Permission denied"},
        {TestFolder() / "a-file" / "ostra", "Not a directory"},
        {blocked, "progress.db-wal is in the way: it is a folder"},
    };
    for (const auto& [folder, reason] : cases) {
        const std::string refusal = RefusalAsPlayer(folder);
        EXPECT_NE(refusal.find(reason), std::string::npos) << refusal;
    }
    // Nothing was taken for damage.
    EXPECT_EQ(std::distance(fs::directory_iterator(blocked), {}), filesBlocked);
    EXPECT_TRUE(fs::exists(blocked / "progress.db"));
}

TEST(Store, ADamagedLogIsSetAsideKeepingWhatCameBeforeTheDamage) {
    const LogCapture log;
    SaveState(1);
    WaitFor(StartGame([] {
        Store::Open(Folder());
        WriteState(2);
        // The pause renews the spare copy at state 2, so a state 3 found later must have come from
        // the log.
        Application::SetPaused(true);
        for (const int number : {3, 4}) {
            WriteState(number);
            RunSeconds(1);
        }
    }));
    const fs::path wal = Folder() / "progress.db-wal";
    const std::string written = ContentFolder::ReadBytes(wal);
    const std::size_t frameSize = 24 + 4096;
    // The log is a header of 32 bytes followed by frames of one size, so the division gives their
    // number.
    const std::size_t frames = (written.size() - 32) / frameSize;
    ASSERT_GT(frames, 6U);
    fs::copy(Folder(), TestFolder() / "unfinished");
    fs::copy(Folder(), TestFolder() / "spoilt");

    // As a game killed in the middle of a frame leaves it: no damage, and the commit in that frame is lost.
    fs::resize_file(TestFolder() / "unfinished" / "progress.db-wal", written.size() - 1000);
    Store::Open(TestFolder() / "unfinished");
    EXPECT_TRUE(HasState(3));
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::AS_SAVED);
    Store::Close();
    EXPECT_FALSE(log.Has("damaged"));

    // Spoilt inside the last commit, whose end still checks out.
    Spoil(TestFolder() / "spoilt" / "progress.db-wal", 32 + (frames - 3) * frameSize + 24 + 100, 8);
    Store::Open(TestFolder() / "spoilt");
    // State 4 is lost with its commit, but state 3, complete before the damage, is newer than the
    // copy and must be the one kept.
    EXPECT_TRUE(HasState(3));
    EXPECT_EQ(Store::HowOpened(), Store::eOpened::RESTORED);
    EXPECT_TRUE(log.Has("log of"));
    Store::Close();
    // The log is set aside at its full length, with the part after the damage still in it.
    EXPECT_EQ(ContentFolder::ReadBytes(TestFolder() / "spoilt" / "progress.db.damaged-1-wal").size(), written.size());
}
