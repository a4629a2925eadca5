/*
 * Builds the game's services from the ground up, runs them frame by frame and takes them down.
 * Game::open fills a Services member by member and hands out a Game only when no step reported an
 * error. Then start() loads the save, registers the session creators and requests the splash
 * session, and frame() drives the rest. The destructor shuts the player down while the services
 * still exist, unless the game never started or was abandoned.
 */
#include "app/Game.h"

#include "app/AccountServices.h"
#include "app/Screens.h"
#include "app/SessionCreators.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "data/Settings.h"
#include "data/levels/LevelTables.h"
#include "engine/Engine.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Protobuf.h"
#include "engine/platform/Memory.h"
#include "flow/DownloadManager.h"
#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "flow/UAVData.h"
#include "flow/ads/AdPolicy.h"
#include "flow/ads/RemoteConfig.h"
#include "flow/cash/CashBoxGate.h"
#include "host/DesktopHost.h"
#include "player/Player.h"
#include "player/net/LogRecords.h"
#include "sandbox/Sandbox.h"
#include "screens/challenge/ChallengeScreens.h"
#include "screens/play/answer/AnswerArea.h"
#include "ui/Ui.h"

namespace qm {
namespace {

constexpr Size kDesktopFrame{640, 960};

// Each side is chosen by itself, and a setting of 0 leaves the usual one. On Android a frameWidth
// of 720 with a frameHeight of 0 gives 720 by 1920, not a frame scaled in proportion.
Size frameSizeOf(Platform platform) {
    const Size usual = platform == Platform::kIPad      ? Size{1536, 2048}
                       : platform == Platform::kDesktop ? kDesktopFrame
                                                        : Size{1080, 1920};
    return {settings().frameWidth ? settings().frameWidth : usual.width,
            settings().frameHeight ? settings().frameHeight : usual.height};
}

/// A screen squatter than the design would lose its top to a fixed width, so it shows all as an iPad does.
ResolutionPolicy policyFor(Platform platform, Size frame) {
    // The frame's height once it is scaled to the design width. The 1 of slack keeps a frame of
    // the design's own proportions from counting as squat through rounding.
    const bool isSquat = frame.height * SCREEN_FIT_SIZE_WIDTH / frame.width < SCREEN_FIT_SIZE_HEIGHT - 1;
    // A frame lower than the design shows all too, even one slim enough for a fixed width.
    const bool showsAll = platform == Platform::kIPad || frame.height < SCREEN_FIT_SIZE_HEIGHT || isSquat;
    return showsAll ? ResolutionPolicy::kShowAll : ResolutionPolicy::kFixedWidth;
}

/// The services of the flow floor.
struct Flow {
    // The body runs once all the members exist, so `scenes`, though declared last, can already be
    // named in the connection.
    Flow() {
        RemoteManager::getInstance().rewardArrived.connect(
            scenes, [](kType::kFinance kind, double, std::function<void()> credit) {
                // The window is measured at each arrival: 1080 by 1920 sends the flight from (540,
                // 960) to (730, 1840). The credit is passed along uncalled, so the reward is not
                // yet paid when this handler starts the show.
                const Size window = getWinSize();
                showManyResAct(kind, window.center(), {window.width - 350, window.height - 80}, std::move(credit));
            });
    }

    AdPolicy ads;
    RemoteConfig remoteConfig;
    CashRewardMarks cashRewardMarks;
    DownloadManager downloads;
    UAVData uav;
    ChallengeAreas challengeAreas{createChallengeArea};
    GamingManager gaming;
    SceneManager scenes;
};

/// The loading screen's pictures decode while the rest of the game and its window are made.
void prefetchFirstScreen() {
    SpriteFrameCache::getInstance().prefetch("GameLoadingLayerViewRes1.plist");
    if (const auto background = TextureCache::getInstance().addImage("bg_lake.jpg")) background->prefetch();
}

}  // namespace

/// From the ground up; they go in the reverse order.
struct Game::Services {
    /// Answers what went wrong, or the empty text.
    std::string open(const GameOptions& options);

    Settings settings;
    RunFlags flags;
    // What sits in a pointer or an optional stays empty until open() reaches it. open() fills them
    // in the order of declaration, so a failure midway leaves only the earlier ones to destroy.
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Sandbox> sandbox;
    std::optional<Engine> engine;
    HttpClient http;
    Protobuf protobuf;
    std::optional<DesktopHost> host;
    std::optional<LevelTables> levels;
    std::optional<Ui> ui;
    std::unique_ptr<Player> player;
    std::optional<AccountServices> accounts;
    std::optional<Flow> flow;
};

std::string Game::Services::open(const GameOptions& options) {
    // Before the store and the stand-in servers start their threads.
    keepFreedRoom();
    // "host" is blanked in a copy because it holds the host's answers and no setting; DesktopHost
    // gets the original entry below.
    std::string error = settings.apply(Table(options.settings).set("host", {}));
    if (!error.empty()) return error;
    // One table stands for the whole resource folder, so a wrong folder is reported here and not
    // by some later load.
    if (!fileExist(resourceFolder() + "tables/TableLanguage.json"))
        return "the resources are missing from " + resourceFolder();

    // First, because it also keeps a second game out of the folder.
    store = KeyValueStore::open(options.dataFolder, error);
    if (!store) return error;
    if (options.server.empty()) {
        const std::string& folder = options.sandboxFolder.empty() ? options.dataFolder : options.sandboxFolder;
        sandbox = Sandbox::start({folder, resourceFolder()}, Clock::getInstance(), error);
        if (!sandbox) return error;
        if (!sandbox->startWarning().empty()) logWarning("{}", sandbox->startWarning());
    }
    // An account address in the settings overrules the sandbox, so this is true only when a
    // sandbox runs and no such address was given. It is read before completeAddresses works on the
    // settings.
    settings.backendIsSandbox = sandbox && settings.accountBaseUrl.empty();
    settings.completeAddresses(sandbox ? sandbox->url() : options.server,
                               options.platform == Platform::kIPhone || options.platform == Platform::kIPad);

    const Size frame = frameSizeOf(options.platform);
    engine.emplace(EngineOptions{.writablePath = options.dataFolder,
                                 .frameSize = frame,
                                 .audio = options.driven ? AudioOutput::kSilent : AudioOutput::kDevice});
    engine->director.setDesignResolutionSize({SCREEN_FIT_SIZE_WIDTH, SCREEN_FIT_SIZE_HEIGHT},
                                             policyFor(options.platform, frame));
    prefetchFirstScreen();
    host.emplace(HostOptions{options.platform, options.language, options.dataFolder, settings.APPVersion,
                             options.settings["host"].asTable(), options.driven});
    levels.emplace(resourceFolder() + "tables/");
    ui.emplace(allScreens());
    player = Player::create(*store, error);
    if (!player) return error;
    // Building the ledger's ports connects them to FinanceManager and SaveManager, so this has to
    // wait for the player.
    accounts.emplace();
    flow.emplace();
    return "";
}

std::unique_ptr<Game> Game::open(const GameOptions& options, std::string& error) {
    auto services = std::make_unique<Services>();
    error = services->open(options);
    // On an error the half-filled Services go out of scope here, which closes whatever did open.
    // The constructor is private, so std::make_unique could not call it.
    return error.empty() ? std::unique_ptr<Game>(new Game(std::move(services))) : nullptr;
}

Game::Game(std::unique_ptr<Services> services) : _pServices(std::move(services)) {}

Game::~Game() {
    // The screens go first, while the services that they use still stand.
    Director::getInstance().clearScene();
    if (_bStarted && !_bAbandoned) _pServices->player->shutdown();
    // Replies that arrived during the last upload may have put something on screen.
    Director::getInstance().clearScene();
}

void Game::abandon() {
    _bAbandoned = true;
    // The flag only keeps the destructor from the player's shutdown; the store and the HTTP client
    // have to be told themselves.
    _pServices->store->abandon();
    _pServices->http.abandon();
}

void Game::start() {
    _bStarted = true;
    host().initEncodeDecodeOnMobile(settings().OPEN_ENCODE_DECODE_ON_MOBILE);
    ResManager::getInstance().addFramesAndTextures("CommonRes");
    LogManager::getInstance().openScreenLogText(settings().OPEN_SCREEN_LOG);
    // GameStore has been connected to SaveManager's `loaded` since open(), so the ledger's side is
    // listening before the save is read.
    SaveManager::getInstance().loadSavings();
    // Needed before the gotoSession at the end, which asks for the splash.
    addSessionCreators(SceneManager::getInstance());

    registProtobuf();
    postLogSingle(kType::kProtoHead::Start + getLogBase());
    GameServerClient::getInstance().RequestGet("", settings().removedAdsSwitchUrl);

    const std::string downloads = createDownloadDir();
    cclog("{}", downloads);
    FileUtils::getInstance().addSearchPath(downloads);
    SceneManager::getInstance().gotoSession(kType::kSession::kSplash);
}

void Game::frame(float dt) {
    // Network first: what a reply changes during this update is there for the director's step in
    // the same frame.
    HttpClient::getInstance().update(dt);
    Director::getInstance().step(dt);
}

// The optional is filled in any Game that exists, since open() gives none out unless it got past
// the host.
DesktopHost& Game::getHost() const { return *_pServices->host; }

Sandbox* Game::getSandbox() const { return _pServices->sandbox.get(); }

}  // namespace qm
