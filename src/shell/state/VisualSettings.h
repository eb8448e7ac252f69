#pragma once

/// How far shadows reach: close for the menus' sets, far for a run.
class VisualSettings {
public:
    static void SetMenuMode();
    static void SetGameMode();
};
