/*
 * Decodes in one pass: a lead byte sets the sequence length, its payload bits and the smallest
 * value that length may encode, continuation bytes add six bits each, and every turn of the loop
 * appends exactly one code point.
 */
#include "engine/render/Utf8.h"

namespace nl {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0, min = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacementChar);  // continuation byte or 0xF8.. lead
            ++i;
            continue;
        }
        int got = 1;
        while (got < len && i + got < s.size() && (static_cast<unsigned char>(s[i + got]) & 0xC0) == 0x80) {
            // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + got]) & 0x3F);
            ++got;
        }
        if (got < len) {
            // Truncated: the bytes read so far are one bad sequence; resume at the next lead.
            out.push_back(kReplacementChar);
            // got is at least 1, so the loop advances; E2 82 41 gives one U+FFFD, then 'A'.
            i += got;
            continue;
        }
        i += len;
        // min catches overlong forms: C1 81 decodes to 0x41, below 0x80.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            out.push_back(kReplacementChar);
        else
            out.push_back(cp);
    }
    return out;
}

}  // namespace nl
