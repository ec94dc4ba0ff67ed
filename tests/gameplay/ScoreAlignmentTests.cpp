#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "gameplay/ScoreAlignment.h"

namespace {

struct AlignmentCase {
    const char* first;
    const char* second;
    const char* alignedFirst;
    const char* alignedSecond;
};

// Names the case in test listings by its two inputs, not by the bytes of its pointers.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << '"' << c.first << "\" beside \"" << c.second << '"';
}

class ScoreAlignmentTest : public testing::TestWithParam<AlignmentCase> {};

TEST_P(ScoreAlignmentTest, TheShorterTextGetsTwoSpacesPerMissingCharacter) {
    const AlignmentCase& c = GetParam();
    const auto [first, second] = zentrapix::AlignScores(c.first, c.second);
    EXPECT_EQ(first, c.alignedFirst);
    EXPECT_EQ(second, c.alignedSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreAlignmentTest,
    testing::Values(AlignmentCase{"8", "64", "8  ", "64"}, AlignmentCase{"1024", "1024", "1024", "1024"},
                    AlignmentCase{"64", "8", "64", "8  "}, AlignmentCase{"95", "1200", "95    ", "1200"},
                    AlignmentCase{"0", "0", "0", "0"}, AlignmentCase{"", "12", "    ", "12"},
                    // Characters, not bytes: one CJK character is one.
                    AlignmentCase{"分", "10", "分  ", "10"}));

}  // namespace
