#pragma once

#include <string>

namespace qm {

/// The newest balance report that the backend has not taken, and the dollars that have left the balance since the
/// last report that it took. Both are kept in the save for the account that the reports go to, so that neither a lost
/// reply nor a restart lets the login's merge, where the larger balance wins, give those dollars back.
class BalanceReport {
public:
    /// The report to send, or empty when the backend has taken the newest.
    std::string owed() const;
    /// Makes `report` the one owed, in place of an older one.
    void owe(const std::string& report);

    /// Dollars have left the balance, a withdrawal's. The backend's balance holds them until it takes a report.
    void noteMoneyTaken(double dollars);
    /// The dollars that a report sent now tells of once it is taken.
    double untold() const;
    /// The backend took `report`, which was sent while `told` dollars were untold.
    void taken(const std::string& report, double told);

    /// What the backend's balance of that account may still hold of the dollars that have left it.
    double untoldFor(const std::string& userId) const;
    /// Reports go to that account from now on. What was owed to another is dropped: the device's balance has just been
    /// merged with this one's, and its reports go here.
    void adopt(const std::string& userId);
};

}  // namespace qm
