#pragma once

#include "engine/Engine.h"

/// A name that layouts may carry. It does nothing.
class SafeAreaDemo : public Component {
    ENGINE_TYPE(SafeAreaDemo, Component)
};

/// A name that layouts may carry. It does nothing.
class ScrollSnap : public Component {
    ENGINE_TYPE(ScrollSnap, Component)
};
