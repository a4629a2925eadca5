/*
 * Requests a theme's zip over HTTP and unpacks the reply's body into the download folder. Progress
 * is passed on while it loads, and the outcome of the unpacking decides what the final callback
 * hears.
 */
#include "flow/ThemePackDownload.h"

#include "base/Log.h"
#include "data/Settings.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/io/ResourcePack.h"
#include "host/HelpFunc.h"

namespace qm {
namespace {

constexpr double kConnectSeconds = 3;
constexpr double kTotalSeconds = 120;
constexpr std::size_t kMaxPackBytes = 32 << 20;

// Answers nothing on success, else the reason as text. Status 0 carries no server answer, so the
// client's own error is given instead.
std::optional<std::string> install(const HttpReply& reply, const std::string& folder) {
    if (reply.ok()) return unpackResources(reply.body, folder);
    return reply.status == 0 ? reply.error : fmt::format("the server answered {}", reply.status);
}

}  // namespace

ThemePackDownload::ThemePackDownload(int themeID, std::function<void(int)> onProgress,
                                     std::function<void(bool)> onFinished) {
    const std::string folder = createDownloadDir();
    FileUtils::getInstance().addSearchPath(folder);

    HttpRequest request{.url = fmt::format("{}{}.zip", settings().themePackUrl, themeID),
                        .connectSeconds = kConnectSeconds,
                        .totalSeconds = kTotalSeconds,
                        .maxReplyBytes = kMaxPackBytes,
                        .onProgress = bind(std::move(onProgress))};
    HttpClient::getInstance().send(std::move(request), *this, [=](const HttpReply& reply) {
        const std::optional<std::string> failure = install(reply, folder);
        if (failure) logWarning("the pack of theme {} was not installed: {}", themeID, *failure);
        // Called last, since the callback may destroy this download; the lambda works on its own
        // copies and touches no member.
        onFinished(!failure);
    });
}

}  // namespace qm
