#pragma once

// The vocabulary that all game code speaks: objects, components, references, events, routines, records, maths, time
// and the log. Cameras, canvases, colliders and the like are included by those who use them.

#include "engine/core/Event.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

// The game is written in the engine's terms throughout, so it takes them unqualified. The engine never includes this.
using namespace engine;
