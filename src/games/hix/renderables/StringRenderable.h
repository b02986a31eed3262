#pragma once

// The text block is the framework's (its text button owns one); the game's render-list wrappers
// name it from here.
#include "framework/render/StringRenderable.h"
