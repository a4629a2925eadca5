#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Service.h"

namespace qm {

/// Loads and releases families of sprite sheets (a prefix followed by 1, 2, 3 ...), counting references per sheet.
class ResManager : public Service<ResManager> {
public:
    /// A prefix that names no sheet loads nothing.
    void addFramesAndTextures(const std::string& prefix);
    void removeFramesAndTextures(const std::string& prefix);
    /// Begins to decode the family's pictures, for a screen that is to open soon, without loading it.
    void prefetch(const std::string& prefix);

    /// Loads the sounds, and for good the sheets that every level needs, and begins to decode those and the common
    /// sheets.
    void preLoadCache();
    /// Begins to decode the sheets that every level and its result need, for the first.
    void prefetchLevelSheets();
    /// Reads the next of the layout files that the first level and its result read, for a frame that has time: the
    /// larger take a millisecond or two, and a level's frames have none to spare.
    void readLevelLayoutAhead();

private:
    static std::vector<std::string> levelFamilies();

    std::size_t _nLayoutsReadAhead = 0;
    /// The list files of the family, in order.
    template <class Visit>
    void forEachSheet(const std::string& prefix, Visit visit) const;

    std::map<std::string, int> _tResNameRef;
};

/// Keeps a family loaded for as long as it lives, for a screen that borrows another's pictures.
class SheetHold {
public:
    explicit SheetHold(std::string prefix);
    SheetHold(const SheetHold&) = delete;
    SheetHold& operator=(const SheetHold&) = delete;
    ~SheetHold();

private:
    std::string _strPrefix;
};

}  // namespace qm
