// Reading colour and sprite tags out of a rich text.
#include "engine/ui/RichTextParser.h"

#include <array>
#include <utility>

namespace engine::ui {
namespace {

// Turns a text into a flat list of elements, one per decoded character or inline sprite, in a
// single pass from left to right. At each '<' the stretch up to the next '>' is tried as a tag; if
// it is refused, the '<' becomes an ordinary character and reading resumes right after it. Colour
// tags emit nothing: they push and pop a stack that lives for one parse, and its top is copied
// into each element made meanwhile.
struct NamedColor {
    std::string_view name;
    Color color;
};

// Splits 0xrrggbb into bytes scaled to 0..1, with full alpha: 0xff8000 gives red 1, green 128/255
// (about 0.502) and blue 0.
constexpr Color FromHex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            1.0f};
}

// Names are compared exactly, case included, so "Red" finds nothing and its tag stays in the text.
constexpr std::array<NamedColor, 8> kNamedColors{{
    {"black", FromHex(0x000000)},
    {"blue", FromHex(0x0000ff)},
    {"green", FromHex(0x00ff00)},
    {"orange", FromHex(0xff8000)},
    {"purple", FromHex(0xa020f0)},
    {"red", FromHex(0xff0000)},
    {"white", FromHex(0xffffff)},
    {"yellow", FromHex(0xffff00)},
}};

// Strips one pair of matching quotes and leaves a mismatched pair alone. The size check keeps a
// lone quote from counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one UTF-8 sequence at text[at], advancing `at`.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    // Continuation bytes to expect. A stray continuation byte, or 0xc0 and 0xc1, gives -1; 0xf5
    // and above falls into the 0xe0 branch and is turned away by the next test.
    int extra = lead >= 0xf0 && lead < 0xf5   ? 3
                : lead >= 0xe0                ? 2
                : lead >= 0xc2 && lead < 0xe0 ? 1
                                              : -1;
    if (extra < 0 || (lead >= 0xf0 && extra != 3)) {
        return 0xfffd;
    }
    // The mask keeps the lead's payload bits: five, four or three for one, two or three extra
    // bytes. For 0xc3 0xa9 the lead leaves 3, and (3 << 6) | 0x29 is 233, U+00E9.
    char32_t c = lead & (0x3f >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so decoding resumes on it: a '<' after a truncated
        // sequence can still open a tag.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) {
            return 0xfffd;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3f);
    }
    return c;
}

// The value of attribute `key` in a tag body such as `sprite="font_icos" name="coin"`.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
    // Walks the words from the left and returns the first value whose name matches. The result is
    // a view into the body, without its quotes, and may be empty.
    std::size_t at = 0;
    while (at < body.size()) {
        while (at < body.size() && body[at] == ' ') ++at;
        const std::size_t nameStart = at;
        while (at < body.size() && body[at] != '=' && body[at] != ' ') ++at;
        const std::string_view name = body.substr(nameStart, at - nameStart);
        // A word without '=' is skipped; an empty name here means only trailing spaces were left.
        if (at >= body.size() || body[at] != '=') {
            if (name.empty()) break;
            continue;
        }
        ++at;
        std::size_t valueStart = at;
        std::size_t valueEnd;
        if (at < body.size() && (body[at] == '"' || body[at] == '\'')) {
            const char quote = body[at];
            valueStart = ++at;
            while (at < body.size() && body[at] != quote) ++at;
            if (at >= body.size()) return std::nullopt;  // unclosed quote
            valueEnd = at++;
        } else {
            while (at < body.size() && body[at] != ' ') ++at;
            valueEnd = at;
        }
        if (name == key) {
            return body.substr(valueStart, valueEnd - valueStart);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> RichTextParser::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 1 for the six-digit form; eight digits overwrite it, so "#ff000080" has
        // alpha 128/255, about 0.5.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<RichTextElement> RichTextParser::Parse(std::string_view text) {
    std::vector<RichTextElement> out;
    std::vector<Color> colors;
    const auto current = [&]() -> std::optional<Color> {
        return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    };
    // Whether the tag at text[at] (which is '<') was understood; `end` is just past its '>'.
    const auto readTag = [&](std::size_t at, std::size_t end) {
        // Drops both brackets: for "<color=red>" at 0, `end` is 11 and the body is the 9
        // characters "color=red".
        const std::string_view body = text.substr(at + 1, end - at - 2);
        if (body == "/color") {
            // A closing tag with no colour open is still consumed, and draws nothing.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (body.starts_with("color=")) {
            const auto color = ParseColor(body.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (body.starts_with("sprite")) {
            RichTextElement e;
            const std::string_view rest = body.substr(6);
            std::string_view sheet = kDefaultSpriteSheet;
            if (rest.starts_with("=")) {
                const auto sheetValue = Attribute(body, "sprite");
                if (!sheetValue || sheetValue->empty()) return false;
                sheet = *sheetValue;
            } else if (!rest.empty() && rest.front() != ' ') {
                // Refuses longer words that merely begin with "sprite", such as "sprites".
                return false;
            }
            // When a sheet is given the whole body is searched, so that "sprite" is read as an
            // attribute name along with its value.
            const auto name = Attribute(rest.starts_with("=") ? body : rest, "name");
            if (!name || name->empty()) return false;
            e.spriteSheet = std::string(sheet);
            e.spriteName = std::string(*name);
            e.color = current();
            out.push_back(std::move(e));
            return true;
        }
        return false;
    };

    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at);
            // The element list and colour stack change only when a tag is accepted, so a refused
            // one can be reread as plain characters.
            if (close != std::string_view::npos && readTag(at, close + 1)) {
                at = close + 1;
                continue;
            }
        }
        RichTextElement e;
        e.character = DecodeUtf8(text, at);
        e.color = current();
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace engine::ui
