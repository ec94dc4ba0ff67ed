/*
 * Plays the brick into all five columns through PredictShot, ranks the outcomes and returns the
 * best column. No state is kept between calls, so without a random source the same board and value
 * give the same answer.
 */
#include "gameplay/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "gameplay/GameRandom.h"

namespace zentrapix {

namespace {

struct Candidate {
    int column = 0;
    bool safe = true;
    int merges = 0;
    // Height before the shot, whereas safe and merges describe the board after its chain.
    int rows = 0;
};

// Better first: a safe column, then more merges, then a shorter column.
bool Better(const Candidate& a, const Candidate& b) {
    if (a.safe != b.safe)
        return a.safe;
    if (a.merges != b.merges)
        return a.merges > b.merges;
    return a.rows < b.rows;
}

bool SameRank(const Candidate& a, const Candidate& b) {
    return !Better(a, b) && !Better(b, a);
}

}  // namespace

int AutoPlayer::ChooseColumn(const BoardNumbers& board, int value, int maxValue, GameRandom* ties) {
    std::array<Candidate, kColumns> candidates;
    for (int c = 0; c < kColumns; ++c) {
        const ShotOutcome outcome = PredictShot(board, c, value, maxValue);
        size_t tallest = 0;
        // A merge can change neighbouring columns, so the tallest of the whole resulting board
        // decides.
        for (const auto& column : outcome.board)
            tallest = std::max(tallest, column.size());
        candidates[static_cast<size_t>(c)] = {c, tallest < kFatalRows, outcome.merges,
                                              static_cast<int>(board[static_cast<size_t>(c)].size())};
    }
    // Stable, so equals keep their left-to-right order and stand together at the front. On an
    // empty board all five tie, and column 0 is taken when ties is null.
    std::stable_sort(candidates.begin(), candidates.end(), Better);
    int equallyGood = 1;
    while (equallyGood < kColumns && SameRank(candidates[0], candidates[static_cast<size_t>(equallyGood)]))
        ++equallyGood;
    if (!ties || equallyGood == 1)
        return candidates[0].column;
    return candidates[static_cast<size_t>(ties->Range(0, equallyGood))].column;
}

}  // namespace zentrapix
