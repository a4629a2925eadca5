#pragma once

#include "base/TempDir.h"
