#pragma once

/// How far a start-up job has come.
enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };
