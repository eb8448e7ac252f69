/*
 * Cuts a text at each `>` that ends a tag and gives the pieces as spans. `ParseRichText` finds the
 * candidates, and `SpanWriter` holds the current font and a stack of open colors, which `AddTag`
 * changes and `AddText` stamps on each new span. A candidate that `AddTag` refuses goes back in as
 * text. `Finish` moves the spans out, so it comes last.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

/// What follows a tag's name, without quotes; none when the tag has another name.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    if (!tag.starts_with(name)) {
        return std::nullopt;
    }
    const std::string_view value = tag.substr(name.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// Collects spans, keeping track of the tags that are open.
class SpanWriter {
public:
    explicit SpanWriter(const TextStyle& style) : _style(style), _font(style.font) {}

    void AddText(std::string_view text) {
        const std::u32string characters = Strings::ToUtf32(text);
        if (characters.empty()) {
            return;
        }
        const std::optional<Color> color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _spans.push_back({_style.isUpperCase ? Unicode::ToUpper(characters) : characters, _font, color, {}});
    }

    /// False when it is no tag.
    bool AddTag(std::string_view tag) {
        // An empty sprite name falls through to `OpenColor`, which refuses it, so the tag stays
        // visible.
        if (const auto sprite = ValueOf(tag, "sprite name="); sprite && !sprite->empty()) {
            _spans.push_back({{}, _font, std::nullopt, std::string(*sprite)});
        } else if (tag == "br") {
            AddText("\n");
        } else if (tag == "b" || tag == "/b") {
            // Bold applies only to body text and does not nest: one `/b` ends any number of `b`
            // tags.
            _font = tag == "b" && _style.font == eFont::BODY ? eFont::BOLD : _style.font;
        } else if (tag == "/color") {
            // A closing tag with no color open changes nothing, but is still swallowed as a tag.
            _colors.resize(_colors.empty() ? 0 : _colors.size() - 1);
        } else {
            // Takes both `color=#ff0000` and the short `#ff0000`.
            return OpenColor(ValueOf(tag, "color=").value_or(tag));
        }
        return true;
    }

    std::vector<TextSpan> Finish() { return std::move(_spans); }

private:
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    TextStyle _style;
    eFont _font;
    std::vector<Color> _colors;
    std::vector<TextSpan> _spans;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style) {
    SpanWriter writer(style);
    while (style.isRich) {
        const std::size_t close = text.find('>');
        if (close == std::string_view::npos) {
            break;
        }
        // The nearest `<` counts, so in `1 < 2 <b>` the first one stays text. With none before the
        // `>`, `rfind` gives `npos` and `min` makes `open` equal `close`, which leaves the `>` as
        // text.
        const std::size_t open = std::min(text.rfind('<', close), close);
        writer.AddText(text.substr(0, open));
        if (open == close || !writer.AddTag(text.substr(open + 1, close - open - 1))) {
            writer.AddText(text.substr(open, close - open + 1));
        }
        text.remove_prefix(close + 1);
    }
    writer.AddText(text);
    return writer.Finish();
}

} // namespace engine
