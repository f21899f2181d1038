/// Everything that a scene needs for drawing, in one include.
#pragma once

#include "engine/Stage.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
