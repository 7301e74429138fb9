/*
 * Scans a packet's markup from one '<' to the next without building a tree, tracking the open
 * depth and charging elements and attributes to a budget the caller carries from packet to packet.
 * Text between tags is skipped, and the scan stops as soon as a bound is passed.
 */
#include "XmpBounds.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

// Where `end` ends after `at`; npos when it does not.
size_t after(const std::string& text, size_t at, const char* end)
{
    const size_t found = text.find(end, at);
    return found == std::string::npos ? found : found + std::char_traits<char>::length(end);
}

// Where a start tag from `at` ('<' at `at`) ends, past its '>', counting its
// attributes; npos when it does not end. `empty` tells a tag closed in itself.
size_t startTagEnd(const std::string& text, size_t at, int& attributes, bool& empty)
{
    char quote = 0;
    for (size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes '=' and '>' are plain text: <a b="x>y=z"/> has one attribute and ends at
        // its last character.
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++attributes;
        } else if (c == '>') {
            empty = text[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string::npos;
}

} // namespace

bool XmpBounds::admits(const std::string& packet, long long& nodesLeft, std::string& why)
{
    int depth = 0, deepest = 0;
    long long& nodes = nodesLeft;
    for (size_t at = packet.find('<'); at != std::string::npos; at = packet.find('<', at)) {
        const char next = at + 1 < packet.size() ? packet[at + 1] : '\0';
        size_t end;
        // Comments and CDATA come before the general '!' case because they may contain tags:
        // ending <!-- <b> --> at its first '>' would be too early.
        if (packet.compare(at, 4, "<!--") == 0) {
            end = after(packet, at + 4, "-->");
        } else if (packet.compare(at, 9, "<![CDATA[") == 0) {
            end = after(packet, at + 9, "]]>");
        } else if (next == '?') {
            end = after(packet, at + 2, "?>");
        } else if (next == '!') {
            end = after(packet, at + 2, ">");
        } else if (next == '/') {
            --depth;
            end = after(packet, at + 2, ">");
        } else {
            int attributes = 0;
            bool empty = false;
            end = startTagEnd(packet, at, attributes, empty);
            // <a b="1" c="2"/> costs 3 and, being closed in itself, leaves the depth as it was.
            nodes -= 1 + attributes;
            depth += empty ? 0 : 1;
            deepest = std::max(deepest, depth);
        }
        // Tested before the check for an unfinished tag, so that one is charged too. A depth of
        // exactly 256 and a budget of exactly 0 still pass.
        if (deepest > maxDepth || nodes < 0) {
            why = deepest > maxDepth ? "it nests deeper than " + std::to_string(maxDepth) + " levels"
                                     : "its file's packets hold more than " + std::to_string(maxNodes)
                                           + " elements and attributes";
            return false;
        }
        if (end == std::string::npos)
            break; // the toolkit finds it malformed
        at = end;
    }
    return true;
}

} // namespace detail
} // namespace Imagecore
