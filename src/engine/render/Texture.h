#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"
#include "engine/resources/Asset.h"

#include <span>

namespace engine {

class PictureStrips;

/// A picture from `content/pictures/`, or one made in code; it is also what the interface calls a sprite.
/// Texture coordinate (0, 0) is its bottom left. It reaches the graphics card when it is first drawn.
class Texture : public Asset {
    ENGINE_TYPE(Texture, Asset)

public:
    enum class eWrap { CLAMP, REPEAT };

    /// The widths of the edges that nine-slicing does not stretch, in the units of `Size`.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    Texture() = default;
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    static std::unique_ptr<Texture> FromFile(const std::filesystem::path& file);
    /// Row by row from the bottom.
    static std::unique_ptr<Texture> FromPixels(Vector2Int size, std::span<const Color> pixels);
    /// One pixel.
    static std::unique_ptr<Texture> FromColor(Color color);
    /// Null when the bytes are no PNG or JPG.
    static std::unique_ptr<Texture> FromEncoded(std::string_view bytes);
    static const Texture& White();

    /// In pixels; for an SVG, in canvas units.
    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    const Border& GetBorder() const { return _border; }
    /// Empty for an SVG and a render texture.
    const Bitmap& Pixels() const;
    /// The text of an SVG; empty for any other picture.
    const std::string& SvgText() const { return _svg; }

    /// The bytes of the picture that it holds in main memory, apart from what the graphics card has.
    std::size_t HeldBytes() const { return _pixels.bytes.size() + _svg.size(); }

    /// Whether the graphics card has it now.
    bool IsUploaded() const { return static_cast<bool>(_uploaded); }
    /// Lets the graphics card forget each picture but those `kept`, if it can be made again from its file. It is
    /// uploaded anew when it is next drawn. The pixels decoded from files, such as those of the interface's pictures
    /// once they are on its atlas, are let go as well, and read again if they are asked for.
    static void ReleaseAllBut(std::span<const Texture* const> kept);

    /// Makes this the texture of a unit. Shaders read it with **premultiplied alpha**.
    /// An SVG is drawn anew whenever it is asked for more `pixelsPerUnit` than it has.
    virtual void Bind(int unit = 0, float pixelsPerUnit = 1, eWrap wrap = eWrap::CLAMP) const;

protected:
    Vector2Int _size;

private:
    static std::unique_ptr<Texture> FromSvg(std::string text);
    /// One transparent pixel, with an error line, when the file is damaged.
    Bitmap Decode() const;
    void UploadSvg(float pixelsPerUnit) const;
    /// A PNG or JPEG goes to the graphics card a strip at a time, so that it never lies in memory whole.
    void UploadFile() const;
    void UploadStrips(PictureStrips& strips) const;
    void Upload(Bitmap pixels) const;
    /// Binds a new texture of that size with room for all its levels, into which the first is then copied.
    void MakeStorage(Vector2Int size) const;
    void FinishUpload() const;

    mutable Bitmap _pixels;
    /// A PNG or JPG file is read and decoded only when it is needed: most of what the screens refer to is seldom
    /// shown, and once it is on the graphics card its bytes are not needed again.
    std::filesystem::path _file;
    std::string _svg;
    Border _border;
    mutable GlObject _uploaded;
    mutable float _uploadedScale = 0;
    mutable eWrap _wrap = eWrap::CLAMP;
};

} // namespace engine
