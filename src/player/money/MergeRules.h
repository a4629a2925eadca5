#pragma once

#include <optional>

// How a login's merge weighs the device's coins and dollars against the account's figures on the backend.

namespace qm {

/// What the device knows of the account's money as a login's merge begins.
struct MoneyAtMerge {
    double device = 0;   ///< The device's balance.
    double backend = 0;  ///< The account's figure in the login reply.
    /// At a login to the account that the device was last signed in to: the figure that it was last in step with
    /// under it. Nothing after a switch from another account, or before the first merge.
    std::optional<double> inStep;
    /// Dollars withdrawn on this device since that account last took a report that told of them.
    double withdrawn = 0;
    /// Dollars credited to the account that neither its figure nor the device's balance holds: rewards of its claims
    /// credited once the balance stood for another account. They count over the figure.
    double earned = 0;
    /// The most of this device's dollars that the account's figure can hold: the figure that the device last told it,
    /// or the largest of those that may still be applied. Nothing when it is not known, which bounds nothing.
    std::optional<double> mostHeld;
};

/// Whether two figures of money are one to the cent: they differ by less than a cent. A backend that keeps cents
/// stores the device's figure rounded, either way, so $60.005 told may read back as $60.01 or as $60.00. Every
/// comparison of two figures in the ledger is made so; what the device shows and keeps is not rounded.
bool isSameToTheCent(double one, double other);

/// What of the device's withdrawn dollars the account's figure may still hold: all of them, unless the most that it
/// can hold is less, by a cent or more.
double withdrawnHeld(const MoneyAtMerge& money);

/// The coins that an account with neither coins nor money starts with, which its backend does not know of yet.
inline constexpr double kEmptyAccountCoins = 500;

/// The coins that the device keeps: the larger of its own and the account's figure, or, for an account whose figures
/// are both 0, of its own and kEmptyAccountCoins.
double mergedCoins(double device, double backend, bool isEmptyAccount);

/// The money that the device keeps. Back on the account it was last in step with, only what changed on the device
/// since counts over the backend's figure: a device that changed nothing takes the figure, one that earned $5 takes it
/// plus $5, and one that withdrew never gets those dollars back; a figure that is the one in step to the cent changed
/// nothing, so the device keeps its own balance. After a switch, the larger of the device's balance
/// and the figure less withdrawnHeld.
double mergedMoney(const MoneyAtMerge& money);

}  // namespace qm
