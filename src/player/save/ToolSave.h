#pragma once

namespace qm {

/// The free uses of the three tools. They have no keys: they live in the user game data, which every change uploads.
class ToolSave {
public:
    int randomToolCount = 0;
    int pointToolCount = 0;
    int bombToolCount = 0;

    int getRandomTool() const { return randomToolCount; }
    int getPointTool() const { return pointToolCount; }
    int getBombTool() const { return bombToolCount; }

    void addRandomTool(int n);
    void addPointTool(int n);
    void addBombTool(int n);

    // These count and report the use. A stock stops at 0.
    void subRandomTool(int n);
    void subPointTool(int n);
    void subBombTool(int n);

    // Uses ever made.
    void addRanN(int n);
    void addPoiN(int n);
    void addBomN(int n);
    int getRanN() const;
    int getPoiN() const;
    int getBomN() const;
};

}  // namespace qm
