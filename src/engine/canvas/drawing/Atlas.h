#pragma once

#include "engine/math/Geometry.h"
#include "engine/text/Font.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace engine {

class Sprite;

/// A picture's place on the graphics card. Without a page it stands for plain colour.
struct Patch {
    /// The texture coordinate of a point that is given in shares of the picture.
    Vector2 UvAt(Vector2 share) const { return uv.Min() + uv.Size() * share; }

    unsigned page = 0;
    Rect uv;
    Vector2Int size{0};
    /// For a glyph: from the pen to its bottom left corner.
    Vector2Int offset{0};
};

/// Keeps sprites and glyphs, at the sizes at which they are shown, on a few large textures. Needs a graphics context.
class Atlas {
public:
    /// The positions within a pixel for which a glyph is drawn.
    static constexpr int GLYPH_PHASES = 4;

    Atlas();
    ~Atlas();

    /// Starts afresh when the window's size has changed or too much has gathered, and gives back the pages that have
    /// not been drawn from for a while, or mostly not. Earlier patches are void then; what is shown again is drawn
    /// anew.
    void Tidy();
    /// `scale` is in pixels per unit of the sprite. A sprite that is shown at a smaller scale than it asks for, or at
    /// another size in each frame until it has kept one for a few frames, is taken to be moving: it may get a patch
    /// that is at hand, of at least `leastScale` and at most twice that, rather than a new one.
    Patch SpritePatch(const Sprite& sprite, float scale, float leastScale);
    /// How many pictures have been put on the pages since the atlas last started afresh.
    int PatchCount() const { return _patchCount; }
    /// The pixels on all pages.
    std::int64_t PixelCount() const { return _pixelCount; }
    Patch GlyphPatch(const Font& font, const GlyphRequest& request);

    /// From now on the pictures that the atlas lacks are only noted, and their patches are plain colour for a while.
    void Gather();
    /// Draws the pictures noted since `Gather`, those from SVGs side by side, puts them on the pages in the order in
    /// which they were asked for, and stops gathering. Whether there were any: what was painted with the plain
    /// patches is to be painted again.
    bool DrawGathered();

private:
    class Page;

    /// The font, then the glyph, and its size, outline and phase in steps.
    using GlyphKey = std::tuple<const Font*, unsigned, int, int, int>;

    /// One sprite's patches by the longer side that was asked for, the latest side that none of them had, and until
    /// which frame the sprite is taken to be moving.
    struct SpriteSizes {
        std::map<int, Patch> patches;
        int missedSide = 0;
        std::int64_t missedFrame = -1;
        std::int64_t movingUntil = -1;
    };

    /// A picture noted while gathering: the patch that waits for it, how to draw it, and whether that may be done
    /// beside the others (a font's glyphs are drawn one at a time).
    struct Wanted {
        Patch* patch;
        std::function<GlyphPicture()> draw;
        bool canBeDrawnAside;
    };

    /// Draws the picture now, or notes it while gathering.
    void Fill(Patch& patch, std::function<GlyphPicture()> draw, bool canBeDrawnAside);
    /// A patch at hand for a moving sprite that needs at least `least` pixels on its longer side.
    static const Patch* LargerAtHand(const SpriteSizes& sizes, float least);

    Patch Add(const Bitmap& bitmap);
    /// Notes that a patch is drawn from in this frame.
    const Patch& Drawn(const Patch& patch);
    /// Deletes the pages that have not been drawn from for a while, and those that mostly have not, and forgets their
    /// patches.
    void DropIdlePages();
    void Forget(const Page& page);

    std::vector<std::unique_ptr<Page>> _pages;
    /// By the sprite's instance id.
    std::unordered_map<std::uint64_t, SpriteSizes> _sprites;
    std::map<GlyphKey, Patch> _glyphs;
    Vector2Int _displaySize{0};
    std::int64_t _pixelCount = 0;
    int _patchCount = 0;
    std::int64_t _tidiedFrame = -1;
    bool _isGathering = false;
    std::vector<Wanted> _wanted;
};

} // namespace engine
