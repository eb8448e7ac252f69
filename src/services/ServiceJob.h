#pragma once

#include "engine/Engine.h"
#include "foundation/lifecycle/InitialisationJob.h"

/// The start-up job of a service: it only keeps the state, which the service moves on as its answers arrive.
using ServiceJob = InitialisationJob;
