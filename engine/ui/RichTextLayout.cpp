// Greedy word wrapping into lines, lines into pages, and alignment inside the box.
#include "engine/ui/RichTextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Measures every element, cuts the sequence into lines, then groups the lines into pages and gives
// each element its position. Lines are half-open index ranges that join without gaps, so blanks
// and newlines belong to the line they end. Alignment comes last because it needs the finished
// line widths and the number of lines on each page. Positions grow rightwards and downwards from
// the box's top left.
bool IsSpace(const RichTextElement& e) {
    return !e.IsSprite() && (e.character == ' ' || e.character == '\t');
}
bool IsNewline(const RichTextElement& e) {
    return !e.IsSprite() && e.character == '\n';
}

struct Line {
    int first = 0;  // element range [first, end)
    int end = 0;
    float width = 0.0f;  // without trailing blanks
};

}  // namespace

RichTextLayoutResult RichTextLayout::Lay(const std::vector<RichTextElement>& elements,
                                         const RichTextLayoutSettings& s) {
    const int count = static_cast<int>(elements.size());
    std::vector<float> widths(elements.size(), 0.0f);
    for (int i = 0; i < count; ++i) {
        const RichTextElement& e = elements[i];
        // A character for which no advance is known takes no width but is still placed.
        widths[i] = e.IsSprite()   ? s.spriteAdvance(e)
                    : IsNewline(e) ? 0.0f
                                   : s.advance(e.character).value_or(0.0f);
    }

    // Break into lines: at newlines, and when wrapping, before the word that would overflow.
    std::vector<Line> lines;
    Line line;
    float pen = 0.0f;
    int lastBreak = -1;  // index of the last blank on this line
    // The width is kept only at visible elements, so inner blanks count and trailing ones don't:
    // with letters 10 and blanks 5 wide, "a b " measures 25, not 30.
    const auto trimmedWidth = [&](int first, int end) {
        float w = 0.0f, trimmed = 0.0f;
        for (int i = first; i < end; ++i) {
            w += widths[i];
            if (!IsSpace(elements[i]) && !IsNewline(elements[i])) trimmed = w;
        }
        return trimmed;
    };
    for (int i = 0; i < count; ++i) {
        const RichTextElement& e = elements[i];
        if (IsNewline(e)) {
            line.end = i + 1;
            line.width = trimmedWidth(line.first, line.end);
            lines.push_back(line);
            line = Line{i + 1, i + 1, 0.0f};
            pen = 0.0f;
            lastBreak = -1;
            continue;
        }
        // Blanks never overflow; they hang past the edge of the line they end. The last condition
        // leaves at least one element on each line, so one wider than the box can't cause endless
        // empty lines.
        const bool overflows =
            s.wrap && !IsSpace(e) && pen + widths[i] > s.boxWidth + 0.001f && i > line.first;
        if (overflows) {
            // With a box of 40 and all elements 10 wide, "ab cd" overflows at d: the line ends
            // after the blank, c moves down, and pen restarts at 10 for it.
            const int breakAt = lastBreak >= line.first ? lastBreak + 1 : i;  // else split the word
            line.end = breakAt;
            line.width = trimmedWidth(line.first, line.end);
            lines.push_back(line);
            line = Line{breakAt, breakAt, 0.0f};
            pen = 0.0f;
            for (int j = breakAt; j < i; ++j) pen += widths[j];
            lastBreak = -1;
        }
        if (IsSpace(e)) lastBreak = i;
        pen += widths[i];
    }
    // The last line is added even when empty, so a final newline yields an empty line and an empty
    // text still has one. That also keeps linesPerPage above zero.
    line.end = count;
    line.width = trimmedWidth(line.first, line.end);
    lines.push_back(line);

    RichTextLayoutResult result;
    result.lineCount = static_cast<int>(lines.size());
    // A box 25 high with lines of 10 holds two per page, so five lines make pages of 2, 2 and 1. A
    // box lower than one line still gets one.
    const int linesPerPage =
        s.overflow == TextOverflow::Page
            ? std::max(1, static_cast<int>(std::floor((s.boxHeight + 0.001f) / s.lineHeight)))
            : result.lineCount;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        result.preferredWidth = std::max(result.preferredWidth, lines[l].width);
    }

    for (int l = 0; l < result.lineCount; ++l) {
        const Line& ln = lines[l];
        const int page = l / linesPerPage;
        const int lineInPage = l % linesPerPage;
        const int linesOnThisPage = std::min(linesPerPage, result.lineCount - page * linesPerPage);
        // Each page is aligned by its own line count, so a shorter last page is centred or set at
        // the bottom by itself.
        const float blockHeight = static_cast<float>(linesOnThisPage) * s.lineHeight;
        const float top = s.vertical == VerticalAlignment::Top ? 0.0f
                          : s.vertical == VerticalAlignment::Middle
                              ? (s.boxHeight - blockHeight) * 0.5f
                              : s.boxHeight - blockHeight;
        const float left = s.horizontal == HorizontalAlignment::Left ? 0.0f
                           : s.horizontal == HorizontalAlignment::Center
                               ? (s.boxWidth - ln.width) * 0.5f
                               : s.boxWidth - ln.width;
        // A page opens with both indices at its first line's start and keeps them if nothing is
        // placed on it; for an empty last line that index equals the element count.
        if (static_cast<int>(result.pages.size()) <= page) {
            result.pages.push_back({ln.first, ln.first});
        }
        float x = left;
        for (int i = ln.first; i < ln.end; ++i) {
            if (IsNewline(elements[i])) {
                continue;
            }
            result.placed.push_back(
                {i, x, top + static_cast<float>(lineInPage) * s.lineHeight, widths[i], l, page});
            result.pages[page].lastCharacterIndex = i;
            x += widths[i];
        }
    }
    if (result.pages.empty()) {
        result.pages.push_back({0, 0});
    }
    return result;
}

}  // namespace engine::ui
