#include "engine/canvas/drawing/Atlas.h"

#include "engine/canvas/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>
#include <stb/stb_rect_pack.h>

#include <bit>
#include <cstring>
#include <future>
#include <unordered_set>

namespace engine {
namespace {

/// A shared page holds 4 MB. What a few screens show spreads over several, so that those of a screen that is left can
/// be given back while the pages of what is still shown stay.
constexpr int PAGE_SIDE = 1024;
/// A picture with more pixels gets a page of its own.
constexpr int LARGEST_SHARED_AREA = 768 * 768;
constexpr int LARGEST_SIDE = 4094;
constexpr std::int64_t BUDGET_PIXELS = 24 * PAGE_SIDE * PAGE_SIDE;
constexpr std::int64_t BUDGET_SCREENS = 6;
/// A sprite that has been asked for at more sizes is being animated, and gets them in steps from then on.
constexpr std::size_t EXACT_SIZES = 8;
constexpr float STEPS_PER_DOUBLING = 2;
/// A sprite that needs a new size this soon after it last did is moving.
constexpr std::int64_t MOVING_FRAMES = 10;
/// A moving sprite has come to rest once it has needed the same size for this many frames. An animation that is
/// stepped less often than frames are drawn holds its size for a frame or two.
constexpr std::int64_t RESTING_FRAMES = 4;
/// How much larger than it needs a moving sprite's patch may be. Filtering keeps that many pixels smooth.
constexpr float LARGEST_SHRINK = 2;
constexpr float GLYPH_STEPS_PER_PIXEL = 4;
/// A page that has not been drawn from for this many frames, and for this long, is given back. A screen that is left
/// and soon shown again keeps its pictures, and one long frame, such as that of a scene load, does not count as a
/// while.
constexpr std::int64_t IDLE_FRAMES = 120;
constexpr double IDLE_SECONDS = 2;
/// A page of which more than this share holds pictures that were not drawn from over a while is given back too, and
/// what is still shown of it is drawn anew on the others. The interface of a run would otherwise keep alive the pages
/// of every screen that put a picture beside its own.
constexpr std::int64_t STALE_SHARE = 2;
/// The rim of repeated pixels that keeps filtering from reaching a neighbour.
constexpr int RIM = 1;

/// An opaque pixel, as most are, stays as it is.
void PremultiplyPixel(const std::uint8_t* from, std::uint8_t* to) {
    const int alpha = from[3];
    if (alpha == UINT8_MAX) {
        std::memcpy(to, from, Bitmap::CHANNELS);
        return;
    }
    for (int channel = 0; channel < 3; ++channel) {
        to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX);
    }
    to[3] = static_cast<std::uint8_t>(alpha);
}

/// The rim repeats the edge pixels. Each row is premultiplied once, and the rows of the rim above and below are copies
/// of the first and last: a screen-sized picture goes through here as it is first shown.
Bitmap PremultipliedWithRim(const Bitmap& source) {
    Bitmap result = Bitmap::Blank(source.size + 2 * RIM);
    const std::size_t fromRow = static_cast<std::size_t>(source.size.x) * Bitmap::CHANNELS;
    const std::size_t toRow = static_cast<std::size_t>(result.size.x) * Bitmap::CHANNELS;
    for (int y = 0; y < source.size.y; ++y) {
        const std::uint8_t* from = source.bytes.data() + y * fromRow;
        std::uint8_t* to = result.bytes.data() + (y + RIM) * toRow + RIM * Bitmap::CHANNELS;
        for (int x = 0; x < source.size.x; ++x) {
            PremultiplyPixel(from + x * Bitmap::CHANNELS, to + x * Bitmap::CHANNELS);
        }
        for (int rim = 1; rim <= RIM; ++rim) {
            std::memcpy(to - rim * Bitmap::CHANNELS, to, Bitmap::CHANNELS);
            std::memcpy(to + fromRow + (rim - 1) * Bitmap::CHANNELS, to + fromRow - Bitmap::CHANNELS, Bitmap::CHANNELS);
        }
    }
    std::uint8_t* rows = result.bytes.data();
    for (int rim = 0; rim < RIM; ++rim) {
        std::memcpy(rows + rim * toRow, rows + RIM * toRow, toRow);
        std::memcpy(rows + (result.size.y - 1 - rim) * toRow, rows + (result.size.y - 1 - RIM) * toRow, toRow);
    }
    return result;
}

} // namespace

/// One texture, what is free on it, and which of its pictures have been drawn from lately.
class Atlas::Page {
public:
    explicit Page(Vector2Int size) : _size(size), _nodes(size.x), _texture(GlObject::eKind::TEXTURE) {
        stbrp_init_target(&_packer, size.x, size.y, _nodes.data(), size.x);
        glBindTexture(GL_TEXTURE_2D, _texture.Id());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    /// The bitmap includes its rim. None when there is no room.
    std::optional<Patch> TryAdd(const Bitmap& bitmap) {
        stbrp_rect place{};
        place.w = bitmap.size.x;
        place.h = bitmap.size.y;
        if (stbrp_pack_rects(&_packer, &place, 1) == 0) {
            return std::nullopt;
        }
        glBindTexture(GL_TEXTURE_2D, _texture.Id());
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.bytes.data());
        _usedPixels += static_cast<std::int64_t>(place.w) * place.h;
        const Vector2Int size = bitmap.size - 2 * RIM;
        const Vector2 corner(place.x + RIM, place.y + RIM);
        return Patch{_texture.Id(), Rect::FromMinMax(corner / _size, (corner + Vector2(size)) / _size), size};
    }

    unsigned Id() const { return _texture.Id(); }
    std::int64_t PixelCount() const { return static_cast<std::int64_t>(_size.x) * static_cast<std::int64_t>(_size.y); }

    void MarkDrawn(const Patch& patch) {
        _drawnFrame = Time::FrameCount();
        _drawnTime = Time::PreciseRealNow();
        if (_shownThisWhile.insert(CornerKey(patch)).second) {
            const Vector2Int placed = patch.size + 2 * RIM;
            _shownPixels += static_cast<std::int64_t>(placed.x) * placed.y;
        }
    }

    bool IsIdle() const { return IsAWhileAgo(_drawnFrame, _drawnTime); }

    /// At the end of each while: whether most of the page holds pictures that were not drawn from in it.
    bool HasGoneStale() {
        if (!IsAWhileAgo(_whileFrame, _whileTime)) {
            return false;
        }
        const bool isStale = (_usedPixels - _shownPixels) * STALE_SHARE > PixelCount();
        _whileFrame = Time::FrameCount();
        _whileTime = Time::PreciseRealNow();
        _shownThisWhile.clear();
        _shownPixels = 0;
        return isStale;
    }

private:
    static bool IsAWhileAgo(std::int64_t frame, double time) {
        return frame < Time::FrameCount() - IDLE_FRAMES && time < Time::PreciseRealNow() - IDLE_SECONDS;
    }

    /// Patches on one page differ in their corner.
    static std::uint64_t CornerKey(const Patch& patch) {
        const std::uint64_t x = std::bit_cast<std::uint32_t>(patch.uv.x);
        const std::uint64_t y = std::bit_cast<std::uint32_t>(patch.uv.y);
        return x | y << 32;
    }

    Vector2 _size;
    std::int64_t _drawnFrame = Time::FrameCount();
    double _drawnTime = Time::PreciseRealNow();
    std::int64_t _whileFrame = Time::FrameCount();
    double _whileTime = Time::PreciseRealNow();
    std::unordered_set<std::uint64_t> _shownThisWhile;
    std::int64_t _shownPixels = 0;
    std::int64_t _usedPixels = 0;
    stbrp_context _packer{};
    std::vector<stbrp_node> _nodes;
    GlObject _texture;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::Tidy() {
    const std::int64_t budget = BUDGET_PIXELS + BUDGET_SCREENS * Display::Width() * Display::Height();
    if (_displaySize == Display::Size() && _pixelCount <= budget) {
        DropIdlePages();
        return;
    }
    _pages.clear();
    _sprites.clear();
    _glyphs.clear();
    _displaySize = Display::Size();
    _pixelCount = 0;
    _patchCount = 0;
}

void Atlas::DropIdlePages() {
    // The canvas draws once for each camera; once a frame is enough.
    if (std::exchange(_tidiedFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    for (auto page = _pages.begin(); page != _pages.end();) {
        // A stale page that is still drawn from goes too: what it shows is put on the others in this frame.
        if ((*page)->IsIdle() || (*page)->HasGoneStale()) {
            Forget(**page);
            _pixelCount -= (*page)->PixelCount();
            page = _pages.erase(page);
        } else {
            ++page;
        }
    }
}

void Atlas::Forget(const Page& page) {
    const auto isOnPage = [&page](const auto& entry) { return entry.second.page == page.Id(); };
    std::erase_if(_glyphs, isOnPage);
    for (auto sprite = _sprites.begin(); sprite != _sprites.end();) {
        std::erase_if(sprite->second.patches, isOnPage);
        sprite = sprite->second.patches.empty() ? _sprites.erase(sprite) : std::next(sprite);
    }
}

const Patch& Atlas::Drawn(const Patch& patch) {
    if (patch.page == 0) {
        return patch;
    }
    // There are only a few pages.
    const auto page = std::ranges::find_if(_pages, [&patch](const auto& held) { return held->Id() == patch.page; });
    if (page != _pages.end()) {
        (*page)->MarkDrawn(patch);
    }
    return patch;
}

Patch Atlas::SpritePatch(const Sprite& sprite, float scale, float leastScale) {
    const Vector2 size = sprite.Size();
    const float ownSide = std::max(size.x, size.y);
    const float largest = sprite.IsVector() ? LARGEST_SIDE : std::min<float>(ownSide, LARGEST_SIDE);
    float side = Math::Clamp(std::round(ownSide * scale), 1, largest);

    SpriteSizes& sizes = _sprites[sprite.InstanceId()];
    if (const auto held = sizes.patches.find(static_cast<int>(side)); held != sizes.patches.end()) {
        return Drawn(held->second);
    }
    // Sizes that come in one frame are those of a still layout; a new one in each frame is an animation.
    const std::int64_t frame = Time::FrameCount();
    const bool hasChanged = sizes.missedFrame < frame && sizes.missedFrame >= frame - MOVING_FRAMES &&
                            sizes.missedSide != static_cast<int>(side);
    if (hasChanged) {
        sizes.movingUntil = frame + RESTING_FRAMES;
    }
    const float least = std::min(side, std::round(ownSide * leastScale));
    sizes.missedSide = static_cast<int>(side);
    sizes.missedFrame = frame;
    if (least < side || frame < sizes.movingUntil) {
        if (const Patch* atHand = LargerAtHand(sizes, least)) {
            return Drawn(*atHand);
        }
    }
    if (sizes.patches.size() >= EXACT_SIZES) {
        const float step = std::ceil(std::log2(side) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING;
        side = std::min(std::ceil(std::exp2(step)), largest);
    }
    const auto [entry, isNew] = sizes.patches.try_emplace(static_cast<int>(side));
    if (isNew) {
        const Vector2Int drawnSize = glm::ceil(size * side / ownSide);
        const auto draw = [&sprite, drawnSize] { return GlyphPicture{sprite.Rasterise(drawnSize)}; };
        // A picture from a file is decoded into a cache of its own, which only this thread may fill.
        Fill(entry->second, draw, sprite.IsVector());
    }
    return Drawn(entry->second);
}

const Patch* Atlas::LargerAtHand(const SpriteSizes& sizes, float least) {
    const auto larger = sizes.patches.lower_bound(static_cast<int>(least));
    if (larger == sizes.patches.end() || static_cast<float>(larger->first) > least * LARGEST_SHRINK) {
        return nullptr;
    }
    return &larger->second;
}

Patch Atlas::GlyphPatch(const Font& font, const GlyphRequest& request) {
    const int size = Math::RoundToInt(request.size * GLYPH_STEPS_PER_PIXEL);
    const int outline = Math::RoundToInt(request.outline * GLYPH_STEPS_PER_PIXEL);
    const int phase = Math::RoundToInt(request.phase * GLYPH_PHASES);
    const auto [entry, isNew] = _glyphs.try_emplace({&font, request.id, size, outline, phase});
    if (isNew) {
        const auto draw = [&font, request] { return font.Draw(request); };
        Fill(entry->second, draw, false);
    }
    return Drawn(entry->second);
}

void Atlas::Fill(Patch& patch, std::function<GlyphPicture()> draw, bool canBeDrawnAside) {
    if (_isGathering) {
        _wanted.push_back({&patch, std::move(draw), canBeDrawnAside});
        return;
    }
    const GlyphPicture picture = draw();
    patch = Add(picture.bitmap);
    patch.offset = picture.offset;
}

void Atlas::Gather() {
    _isGathering = true;
}

bool Atlas::DrawGathered() {
    _isGathering = false;
    if (_wanted.empty()) {
        return false;
    }
    std::vector<std::future<GlyphPicture>> drawnAside;
    for (Wanted& wanted : _wanted) {
        if (wanted.canBeDrawnAside) {
            drawnAside.push_back(std::async(std::launch::async, wanted.draw));
        }
    }
    auto aside = drawnAside.begin();
    for (const Wanted& wanted : std::exchange(_wanted, {})) {
        try {
            const GlyphPicture picture = wanted.canBeDrawnAside ? (aside++)->get() : wanted.draw();
            *wanted.patch = Add(picture.bitmap);
            wanted.patch->offset = picture.offset;
        } catch (const std::exception& error) {
            // The patch stays plain, as it does when the picture cannot be drawn at once.
            Log::Error("A picture of the interface cannot be drawn: {}", error.what());
        }
    }
    return true;
}

Patch Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.bytes.empty()) {
        return {};
    }
    ++_patchCount;
    const Bitmap prepared = PremultipliedWithRim(bitmap);
    const Vector2Int size = prepared.size;
    const bool isShared = size.x * size.y <= LARGEST_SHARED_AREA && std::max(size.x, size.y) <= PAGE_SIDE;
    if (isShared) {
        for (const std::unique_ptr<Page>& page : _pages) {
            if (const std::optional<Patch> patch = page->TryAdd(prepared)) {
                return *patch;
            }
        }
    }
    const Vector2Int pageSize = isShared ? Vector2Int(PAGE_SIDE) : size;
    _pixelCount += pageSize.x * pageSize.y;
    return _pages.emplace_back(std::make_unique<Page>(pageSize))->TryAdd(prepared).value_or(Patch());
}

} // namespace engine
