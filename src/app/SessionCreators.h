#pragma once

#include "flow/SessionCreator.h"

namespace qm {

class SceneManager;

void addSessionCreators(SceneManager& scenes);

/// A step that opens a layer with the session's arguments.
std::function<void(const Args&)> showingLayer(const char* name);
/// A step that opens the developer panel, if the settings ask for it.
void showDeveloperPanel(const Args& args);

/// Arguments: a LevelIDs table. One that names no level leads to the home screen.
class GamingSessionCreator : public SessionCreator {
public:
    GamingSessionCreator();

    void clearCache() override;
};

}  // namespace qm
