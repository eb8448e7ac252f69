#pragma once

namespace Kestrow::QexPlugins {

/// The SDK's way to the game's page in the store.
class QexRateUs {
public:
    /// Opens the page; offline it tells the player why not.
    static void Button();
};

} // namespace Kestrow::QexPlugins
