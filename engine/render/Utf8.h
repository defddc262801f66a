#pragma once
// UTF-8 to code points. Malformed input (stray continuation bytes, truncated or overlong
// sequences, surrogates, values past U+10FFFF) becomes U+FFFD, one per bad sequence, so
// a broken label still shows where it went wrong instead of losing the rest.
#include <string>
#include <string_view>

namespace nl {

constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace nl
