/*
 * Exercises a persistent key-value store, backed by an SQLite file and its log, through orderly
 * closing, crashes, damage, a full disk and failing syncs. A test typically sets values, commits,
 * reopens the folder and reads back what survived. Syncs and copies of the log run off the
 * committing thread, so the tests wait for their outcome before they judge it. Crashes are real: a
 * forked child works on the store and exits without closing it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "base/TempDir.h"
#include "engine/io/KeyValueStore.h"
#include "support/Faults.h"
#include "support/SyncCounter.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class KeyValueStoreTest : public testing::Test {
protected:
    void reopen() {
        // The old store must go first: a folder in use is refused, so opening before closing would
        // fail.
        store.reset();
        store = KeyValueStore::open(folder, error);
    }

    /// Runs `work` on the store in a child process, which then dies without a word.
    void runUntilCrash(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            reopen();
            work();
            // Leaves without running destructors, so the store is not closed in order and its
            // pending changes are not written. The child also never returns into the test runner.
            _exit(0);
        }
        // The child must be gone before the parent opens the same folder, or the store would still
        // be in use.
        waitpid(child, nullptr, 0);
    }

    /// Commits of some twenty pages each, so that the log passes the size for a checkpoint several times over.
    void commitManyPages() {
        for (int commit = 0; commit < kManyCommits; ++commit) {
            store->set("level", pagesOf(commit));
            EXPECT_TRUE(store->commit());
        }
    }
    static constexpr int kManyCommits = 150;
    // Neighbouring commits differ in their letter, so a stale value is noticed. The last one, 149,
    // gives 149 % 26 = 19, the letter t.
    static std::string pagesOf(int commit) { return std::string(80000, static_cast<char>('a' + commit % 26)); }

    TempDir temp;
    std::string folder = temp.path() + "data/";
    std::string file = folder + "save.db";
    std::string error;
    // Declared last and so destroyed first: the store closes before the temporary folder's object
    // goes.
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(KeyValueStoreTest, KeepsAnyBytesForItsOwnerOnly) {
    // The length is given because the string holds a zero byte, at which a plain literal would end
    // after one character.
    const std::string odd("a\0b'); DROP TABLE entries; \xff", 28);
    reopen();
    store->set(odd, odd);
    store->set("empty", "");
    store->set("gone", "1");
    ASSERT_TRUE(store->commit());
    // No commit follows. That the key is gone after reopening shows that an orderly close keeps
    // pending changes too, unlike a crash or an abandon.
    store->remove("gone");
    store->remove("never");

    reopen();
    EXPECT_EQ(store->get(odd), odd);
    EXPECT_EQ(store->get("empty"), "");
    EXPECT_EQ(store->get("gone"), std::nullopt);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    // The store is open here, so files that the database keeps beside its main one are checked as
    // well.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
}

TEST_F(KeyValueStoreTest, ACrashOrAnAbandonKeepsWhatWasCommittedAndNothingAfter) {
    const auto work = [&] {
        store->set("coin", "500");
        store->commit();
        store->set("coin", "400");
        store->set("theme", "5");
    };
    for (const bool isAbandoned : {false, true}) {
        SCOPED_TRACE(isAbandoned ? "abandoned" : "crashed");
        // A folder for each pass, so that the second cannot pass on what the first one left.
        folder = temp.path() + (isAbandoned ? "abandoned/" : "crashed/");
        if (isAbandoned) {
            reopen();
            work();
            store->abandon();
            store->set("sound", "off");
            EXPECT_FALSE(store->commit());
            store.reset();
        } else {
            runUntilCrash(work);
        }
        reopen();
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->get("coin"), "500");
        EXPECT_EQ(store->get("theme"), std::nullopt);
        EXPECT_EQ(store->get("sound"), std::nullopt);
    }
}

TEST_F(KeyValueStoreTest, SetsEachDamagedFileAsideUntouched) {
    reopen();
    for (int key = 0; key < 500; ++key) store->set(std::to_string(key), std::string(100, 'x'));
    store.reset();
    // Read only after closing, since until then entries may still be in the log and not in this
    // file.
    const std::string sound = *getFile(file);
    // Three kinds of damage: no database at all, a file cut off within its third block of 4096
    // bytes, and one whose second block is overwritten while its header stays whole.
    const std::string damages[] = {"not a database, though long enough to look like one", sound.substr(0, 9000),
                                   std::string(sound).replace(4096, 4096, 4096, '\xff')};

    std::vector<std::string> keptAs;
    for (const std::string& damaged : damages) {
        // Closed before the file is replaced, so that closing cannot write over the damage just
        // made.
        store.reset();
        writeFile(file, damaged);
        reopen();
        ASSERT_TRUE(store) << error;
        EXPECT_TRUE(store->empty());
        store->set("new", "1");
        EXPECT_TRUE(store->commit());
        keptAs.push_back(store->getSetAsideFile());
    }
    // Compared only after the last round, so a file set aside later must not have replaced an
    // earlier one.
    for (std::size_t place = 0; place < keptAs.size(); ++place) EXPECT_TRUE(getFile(keptAs[place]) == damages[place]);
}

TEST_F(KeyValueStoreTest, ReportsAFullDiskOnceAndCatchesUpAfterwards) {
    reopen();
    Owner listener;
    std::vector<std::string> reports;
    store->commitFailed.connect(listener, [&](const std::string& reason) { reports.push_back(reason); });

    store->set("coin", "600");
    bool committed = false;
    {
        FullDisk full;
        // The second commit runs only if the first fails. Both fail here, yet one report is
        // expected.
        committed = store->commit() || store->commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_THAT(reports, testing::ElementsAre(HasSubstr("cannot write the save")));
    // Nothing is set again: the failed commits must have kept the change pending for this one to
    // write.
    EXPECT_TRUE(store->commit());
    reopen();
    EXPECT_EQ(store->get("coin"), "600");
}

TEST_F(KeyValueStoreTest, ADurableCommitSyncsItsLogWithWhatOrdinaryOnesLeftUnsynced) {
    using enum KeyValueStore::Durability;
    SyncCounter syncs;
    reopen();
    // Discards the syncs made by opening, so that the counts below belong to the commits alone.
    syncs.takeLogSyncs();
    // Each commit: what it writes, how, and whether the log must be synced.
    const std::tuple<const char*, KeyValueStore::Durability, bool> commits[] = {
        {"1", kOrdinary, false}, {"2", kDurable, true}, {"2", kDurable, false},
        {"3", kOrdinary, false}, {"3", kDurable, true}, {"3", kOrdinary, false},
    };
    syncs.takeSyncsHere();
    // The second durable 2 changes nothing and finds the log synced, so no sync is due. The
    // durable 3 changes nothing either, but the ordinary commit before it left the log unsynced,
    // so one is.
    for (const auto& [value, durability, isSynced] : commits) {
        store->set("claim", value);
        // No ASSERT while the counter's files are open: the files must close before it goes.
        EXPECT_TRUE(store->commit(durability));
        if (durability == kDurable) {
            // The sync runs on another thread. Waiting for it here keeps it from being missed
            // below or counted for the next commit.
            EXPECT_EQ(store->isOnDisk(store->lastDurableCommit(), 10), true) << value;
        }
        EXPECT_EQ(syncs.takeLogSyncs() > 0, isSynced) << value << (durability == kDurable ? " durable" : "");
    }
    // The game's thread never waits for the disk.
    EXPECT_EQ(syncs.takeSyncsHere(), 0);
    reopen();
    EXPECT_EQ(store->get("claim"), "3");
    // The counter is a local and goes before the fixture's store would, so the store is closed by
    // hand while the counter still exists.
    store.reset();
}

TEST_F(KeyValueStoreTest, TheLogIsCopiedIntoTheFileOffTheCommittingThread) {
    SyncCounter syncs;
    reopen();
    syncs.takeSyncsHere();
    commitManyPages();
    // A commit that starts the log anew after a copy still syncs the log's first page, as SQLite must; no commit
    // copies.
    EXPECT_EQ(syncs.takeFileSyncsHere(), 0);
    // The file holds nothing but its table until a checkpoint has copied the log into it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The copy happens on another thread at a time of its own, hence the polling. The deadline
    // turns a copy that never comes into a failure instead of a hang.
    while (fs::file_size(file) < 80000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(fs::file_size(file), 80000);
    store.reset();
}

TEST_F(KeyValueStoreTest, ACrashWhileTheLogIsSyncedOrCopiedKeepsTheLastCommit) {
    SyncCounter syncs;
    runUntilCrash([&] {
        commitManyPages();
        store->set("won", "1");
        // Held back so that the child dies with the durable commit's sync unfinished. The value
        // survives all the same, because what a process has written stays with the system when
        // only the process dies.
        syncs.holdSyncs(true);
        store->commit(KeyValueStore::Durability::kDurable);
    });
    reopen();
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->get("level") == pagesOf(kManyCommits - 1));
    EXPECT_EQ(store->get("won"), "1");
    store.reset();
}

TEST_F(KeyValueStoreTest, AFailedSyncIsReportedAndTriedAgainByTheNextDurableCommit) {
    using enum KeyValueStore::Durability;
    SyncCounter syncs;
    reopen();
    Owner listener;
    std::vector<std::string> reports;
    store->commitFailed.connect(listener, [&](const std::string& reason) { reports.push_back(reason); });
    store->set("claim", "4");
    EXPECT_TRUE(store->commit(kOrdinary));
    syncs.failSyncs(true);
    // True although syncs fail: the commit itself reached the log. The failed sync shows in the
    // report and in isOnDisk.
    EXPECT_TRUE(store->commit(kDurable));
    EXPECT_EQ(store->isOnDisk(store->lastDurableCommit(), 10), false);
    syncs.failSyncs(false);
    EXPECT_THAT(reports, testing::ElementsAre(HasSubstr("cannot sync the save")));
    syncs.takeLogSyncs();
    // Nothing was set since, but the log is still unsynced from the failure, so this commit must
    // sync it.
    EXPECT_TRUE(store->commit(kDurable));
    EXPECT_EQ(store->isOnDisk(store->lastDurableCommit(), 10), true);
    EXPECT_GT(syncs.takeLogSyncs(), 0);
    store.reset();
    reopen();
    EXPECT_EQ(store->get("claim"), "4");
    store.reset();
}

TEST_F(KeyValueStoreTest, RefusesAFolderThatIsInUseOrIsNone) {
    reopen();
    std::string refusal;
    EXPECT_FALSE(KeyValueStore::open(folder, refusal));
    EXPECT_THAT(refusal, HasSubstr("already running"));
    // The path names the database file as if it were a folder, so no folder can be made there.
    EXPECT_FALSE(KeyValueStore::open(file + "/", refusal));
    EXPECT_THAT(refusal, HasSubstr("cannot make the data folder"));
}

}  // namespace
}  // namespace qm
