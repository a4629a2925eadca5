/*
 * Lets the game fetch theme packs from the sandbox's server and follows them up to the unpacked
 * files. Packs are queued by theme ID and the finish event is counted, while the journal shows how
 * often each path was asked for. Failing, abandoned and overdue packs are the cases of interest,
 * since a queue must come to its end in spite of them.
 */
#include "data/Types.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "flow/DownloadManager.h"
#include "sandbox/Sandbox.h"
#include "support/Zip.h"
#include "support/game/GameTest.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

using testing::Contains;

std::string packPath(int themeID) { return fmt::format("/tessel/android/theme/theme{}.zip", themeID); }

class DownloadManagerTest : public GameTest {
protected:
    void SetUp() override {
        startAtHome();
        clearJournal();
        EventManager::getInstance().addEventListener(kType::kEvent::kEventUpdateFinish, _tHost, [this] { ++finishes; });
    }

    int finishes = 0;

private:
    Owner _tHost;
};

TEST_F(DownloadManagerTest, AnEmptyQueueFinishesAtOnce) {
    // Nothing is waited for here, so the event has to be sent within this very call.
    DownloadManager::getInstance().startDownloadTask();
    EXPECT_EQ(finishes, 1);
}

TEST_F(DownloadManagerTest, AFailedPackIsTriedThreeTimesAndTheNextStillArrives) {
    // Pack 5 is not served at all. Pack 6 arrives, but its entry points out of the target folder
    // with "../", so it counts as failed and is asked for again just like 5.
    sandbox().serveFile(packPath(6), makeZip({{"../Pack6.png", "pixels"}}));
    // The second entry bears the name of a theme 1 picture, and its content must not be what the
    // game reads under that name afterwards.
    sandbox().serveFile(packPath(7), makeZip({{"Pack7.png", "pixels"}, {"Theme1Res1.png", "forged"}}));

    DownloadManager::getInstance().startDownloadTask({5, 6, 7});
    wait(1);

    const auto paths = journalOf("http", "path");
    EXPECT_THAT(paths, Contains(packPath(5)).Times(3));
    EXPECT_THAT(paths, Contains(packPath(6)).Times(3));
    EXPECT_THAT(paths, Contains(packPath(7)).Times(1));
    // One event stands for the whole queue, not one for each pack, and two failed packs do not
    // hold it back.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(FileUtils::getInstance().read("Pack7.png"), "pixels");
    EXPECT_NE(FileUtils::getInstance().read("Theme1Res1.png"), "forged");
}

TEST_F(DownloadManagerTest, AnAbandonedPackIsNotUnpackedAndAnOverdueOneIsAskedForAgain) {
    DownloadManager& downloads = DownloadManager::getInstance();
    sandbox().serveFile(packPath(7), makeZip({{"Pack7.png", "pixels"}}));
    downloads.startDownloadTask({7});
    // The request is already on its way. Its reply may still come in during the wait but must
    // leave no file behind.
    downloads.clearCache();
    wait(1);
    EXPECT_FALSE(FileUtils::getInstance().isFileExist("Pack7.png"));

    // Holds back only the first request. The interceptor is taken away right after the start, so
    // the repeated one gets through to the sandbox.
    HttpClient::getInstance().setInterceptor([](const HttpRequest&) { return HttpInterception::delay(60); });
    downloads.startDownloadTask({7});
    HttpClient::getInstance().setInterceptor({});
    downloads.checkTimeOut();
    // Nothing has happened 4.9 seconds after the check began, and the pack is there at 5.2, so the
    // repeat falls between the two.
    wait(4.9);
    EXPECT_EQ(finishes, 0);
    wait(0.3);
    EXPECT_TRUE(FileUtils::getInstance().isFileExist("Pack7.png"));
}

}  // namespace
}  // namespace qm
