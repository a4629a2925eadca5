#pragma once

#include <gmock/gmock.h>

#include "app/AccountServices.h"
#include "base/Dates.h"
#include "base/ManualClock.h"
#include "base/Random.h"
#include "base/TempDir.h"
#include "data/Settings.h"
#include "data/levels/LevelTables.h"
#include "engine/Engine.h"
#include "engine/io/HttpClient.h"
#include "host/DesktopHost.h"
#include "player/Player.h"
#include "player/save/SavedStrings.h"
#include "player/user/Login.h"
#include "sandbox/Sandbox.h"
#include "ui/ScreenTable.h"
#include "ui/Ui.h"

namespace qm {

/// The player's floor with no screens above it, so that a test decides each load, login and upload.
class PlayerTest : public testing::Test {
protected:
    using enum kType::kFinance;
    using Entries = std::map<std::string, std::string>;

    PlayerTest() {
        std::string error;
        sandbox = Sandbox::start({serverFolder.path(), resourceFolder()}, clock, error);
        options.completeAddresses(sandbox->url(), false);
        newRun();
    }

    /// Drops the present run with no shutdown, as a crash between two frames would: the save keeps what the frames
    /// committed, and nothing sent since goes out. Then starts one that has not loaded.
    void newRun(DeviceLanguage language = DeviceLanguage::kEnglish, Platform platform = Platform::kAndroid) {
        if (run) {
            run->store->abandon();
            run->http.abandon();
        }
        run.reset();
        run = std::make_unique<Run>(HostOptions{platform, language, folder.path()}, folder.path());
        run->ui.sheets.addFramesAndTextures("CommonRes");
        run->host.called.connect(run->host, [this](const std::string& call, const Table& args) {
            hostCalls.push_back(call == "trackEventCust" ? args[2].asText() : call);
        });
        run->ui.notices.shown.connect(run->host, [this](const std::string& text) { toasts.push_back(text); });
    }

    /// Writes the entries, loads the save, and commits in the frame of the load.
    void load(const Entries& entries = {}) {
        for (const auto& [key, value] : entries) setStr(key, value);
        save().loadSavings();
        frame();
    }
    void restart() {
        newRun();
        load();
    }
    /// As the loading screen does it.
    void login() {
        logIn([](bool applied) {
            EXPECT_TRUE(applied);
            save().loadSavings();
        });
        frame();
    }
    void frame(float seconds = 1 / 60.f) {
        run->http.waitUntilIdle(5);
        run->http.update(seconds);
        run->engine.director.step(seconds);
        run->http.waitUntilIdle(5);
    }

    void setClock(const LocalTime& time) { clock.advance(static_cast<double>(toEpoch(time) - clock.now())); }
    void answer(const std::string& call, const Value& value) {
        EXPECT_EQ(run->host.setAnswer(call, value), std::nullopt);
    }

    static SaveManager& save() { return SaveManager::getInstance(); }
    static FinanceManager& finance() { return FinanceManager::getInstance(); }
    static UserManager& user() { return UserManager::getInstance(); }
    static double balance(kType::kFinance kind) { return finance().getValueByFinanceType(kind); }
    static void expectSaved(const Entries& entries) {
        for (const auto& [key, value] : entries) EXPECT_EQ(getStr(key, "absent"), value) << key;
    }

    struct Run {
        Run(const HostOptions& hostOptions, const std::string& folder)
            : store(KeyValueStore::open(folder, error)), engine({.writablePath = folder}), host(hostOptions) {}
        ~Run() { engine.director.clearScene(); }

        std::string error;
        std::unique_ptr<KeyValueStore> store;
        Engine engine;
        DesktopHost host;
        Ui ui{ScreenTable()};
        HttpClient http;
        std::unique_ptr<Player> player = Player::create(*store, error);
        AccountServices accounts;
    };

    TempDir folder;
    TempDir serverFolder;
    ManualClock clock{toEpoch({2026, 6, 10, 12})};
    Random random{1};
    Settings options;
    LevelTables tables{resourceFolder() + "tables/"};
    std::unique_ptr<Sandbox> sandbox;
    std::vector<std::string> hostCalls;  ///< An analytics event goes by its own name.
    std::vector<std::string> toasts;
    std::unique_ptr<Run> run;
};

}  // namespace qm
