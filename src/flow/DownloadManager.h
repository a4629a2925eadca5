#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "flow/ThemePackDownload.h"

namespace qm {

/// Downloads theme packs one after the other. Every theme ships with the game, so no screen asks for any.
class DownloadManager : public Service<DownloadManager> {
public:
    /// A pack that has failed this often is passed over.
    static constexpr int kMaxTries = 3;

    int downloadPercent = 0;  ///< Of the pack under way.

    DownloadManager();

    /// Replaces the queue. Dispatches kEventUpdate if there is work, and kEventUpdateFinish when none is left.
    void startDownloadTask(std::vector<int> themeIDs = {});
    /// Abandons the pack under way, which halts the queue.
    void clearCache();
    /// Gives the pack under way five more seconds before it counts as failed.
    void checkTimeOut();

private:
    void continueDownload();
    void initAssetsManager();
    void destroyAssetsManager();
    void onSuccess();
    void onNetworkError();
    void dropCurrentTheme();
    void update(float dt);

    std::vector<int> _unDownloadedThemes;
    int _currentThemeID = 0;
    int _nFailures = 0;
    float _fSecondsLeft = 0;  ///< 0: no time limit.
    std::unique_ptr<ThemePackDownload> _pAssetsManager;
};

}  // namespace qm
