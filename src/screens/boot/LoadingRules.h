#pragma once

#include <optional>

namespace qm {

/// What the loading screen has learnt so far; nothing means not yet.
struct LoadingState {
    std::optional<bool> loginSuccess;
    /// 0 organic, 1 not organic.
    std::optional<int> userType;
    /// 0 not blocked, 1 blocked.
    std::optional<int> shield;
    bool barIsFull = false;
    bool isMobile = true;
};

enum class LoadingStep { kWait, kHurry, kBlocked, kFail, kEnterMain };

/// A block outranks everything. Phones wait for the bar, which hurries once all is ready; the desktop only waits for
/// the login. Whatever is still missing at the bar's end is a failure.
constexpr LoadingStep nextLoadingStep(const LoadingState& state) {
    if (state.shield == 1) return LoadingStep::kBlocked;
    if (state.shield == 0 && state.loginSuccess == true && state.userType) {
        return state.barIsFull ? LoadingStep::kEnterMain : LoadingStep::kHurry;
    }
    if (state.loginSuccess == false || state.barIsFull) return LoadingStep::kFail;
    return !state.isMobile && state.loginSuccess == true ? LoadingStep::kEnterMain : LoadingStep::kWait;
}

}  // namespace qm
