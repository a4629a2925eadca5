#pragma once

#include "data/Language.h"
#include "ui/AudioManager.h"
#include "ui/EventManager.h"
#include "ui/LogManager.h"
#include "ui/NoticeManager.h"
#include "ui/ResManager.h"
#include "ui/UIManager.h"

namespace qm {

/// The services of this floor, in the order in which they need each other. The engine must exist.
struct Ui {
    explicit Ui(ScreenTable screens);

    Language language;
    EventManager events;
    AudioManager audio;
    ResManager sheets;
    NoticeManager notices;
    LogManager log;
    UIManager registry;
};

}  // namespace qm
