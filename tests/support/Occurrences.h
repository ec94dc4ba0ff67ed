#pragma once

#include <string>

namespace testing_support {

// How many times `needle` occurs in `text` (overlapping occurrences count).
inline int Occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

}  // namespace testing_support
