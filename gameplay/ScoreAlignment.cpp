/*
 * Pads the shorter of two texts with trailing spaces, by the difference in their character counts.
 */
#include "gameplay/ScoreAlignment.h"

#include <cstddef>

#include "engine/ui/Text.h"

namespace zentrapix {

namespace {

// Characters, not bytes: a localised score text may hold more than digits.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx; skipping them counts each character once, at
    // its first byte.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

void PadShorter(std::string& shorter, size_t lacking) {
    shorter.append(lacking * 2, ' ');
}

}  // namespace

std::pair<std::string, std::string> AlignScores(std::string first, std::string second) {
    const size_t firstLength = CharacterCount(first);
    const size_t secondLength = CharacterCount(second);
    if (firstLength < secondLength)
        PadShorter(first, secondLength - firstLength);
    else if (secondLength < firstLength)
        PadShorter(second, firstLength - secondLength);
    return {std::move(first), std::move(second)};
}

void AlignScoreTexts(engine::Text* first, engine::Text* second) {
    if (!first || !second)
        return;
    // Both labels need fresh text before each call: spaces left by an earlier alignment count as
    // characters and would skew the next one.
    auto [a, b] = AlignScores(first->GetText(), second->GetText());
    first->SetText(std::move(a));
    second->SetText(std::move(b));
}

}  // namespace zentrapix
