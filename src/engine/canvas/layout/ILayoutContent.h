#pragma once

namespace engine {

/// A component that knows how much room it would like, for a `ContentFitter` on the same object.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual float PreferredWidth() const = 0;
    /// At the width that it has now.
    virtual float PreferredHeight() const = 0;
};

} // namespace engine
