#pragma once

// What nearly every screen needs; the rarer widgets have their own headers.

#include "engine/gfx/Sprite.h"
#include "engine/layout/LayoutNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
