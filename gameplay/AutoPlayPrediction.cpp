#include "gameplay/AutoPlayPrediction.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace zentrapix {

namespace {

struct Cell {
    int number = 0;
    // Pending merge count, as the brick's own.
    int count = 0;
    // Moved into a partner: the next pass removes it.
    bool gone = false;
};

using Column = std::vector<Cell>;

// The merge passes of the play controller over plain cells: apply finished merges, find equal
// neighbours, decide who absorbs whom; repeated until a pass finds nothing.
class ChainModel {
  public:
    ChainModel(const BoardNumbers& board, int lastShot, int maxValue)
        : m_LastShot(lastShot), m_Max(maxValue) {
        for (size_t c = 0; c < m_Columns.size(); ++c)
            for (int number : board[c])
                m_Columns[c].push_back({number});
    }

    void Append(int column, int value) { m_Columns[static_cast<size_t>(column)].push_back({value}); }

    ShotOutcome Run() {
        ShotOutcome outcome;
        // Every pass that merges removes at least one brick, so a board of at most 35 + 1 bricks rests
        // long before this bound; it only guards against a rule slip looping for ever.
        for (int pass = 0; pass < 256; ++pass) {
            if (ApplyFinishedMerges(outcome))
                continue;
            if (!FindEqualNeighbours())
                break;
            DecideMerges();
            ++outcome.passes;
        }
        for (size_t c = 0; c < m_Columns.size(); ++c)
            for (const Cell& cell : m_Columns[c])
                outcome.board[c].push_back(cell.number);
        return outcome;
    }

  private:
    // True when bricks were removed: the game then waits for the columns to close up before the
    // next pass looks for neighbours.
    bool ApplyFinishedMerges(ShotOutcome& outcome) {
        bool removed = false;
        for (Column& column : m_Columns) {
            for (size_t i = column.size(); i-- > 0;) {
                Cell& cell = column[i];
                if (cell.gone) {
                    column.erase(column.begin() + static_cast<std::ptrdiff_t>(i));
                    ++outcome.merges;
                    removed = true;
                    continue;
                }
                if (cell.number == m_Max)
                    continue;
                const int before = cell.number;
                for (; cell.count > 0 && cell.number < m_Max; --cell.count)
                    cell.number = std::min(cell.number * 2, m_Max);
                cell.count = 0;
                if (cell.number > before)
                    outcome.score += cell.number;
            }
        }
        return removed;
    }

    const Cell* At(int c, int i) const {
        if (c < 0 || c >= static_cast<int>(m_Columns.size()) || i < 0)
            return nullptr;
        const Column& column = m_Columns[static_cast<size_t>(c)];
        return i < static_cast<int>(column.size()) ? &column[static_cast<size_t>(i)] : nullptr;
    }
    Cell* At(int c, int i) { return const_cast<Cell*>(std::as_const(*this).At(c, i)); }

    static constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    bool FindEqualNeighbours() {
        m_Changed.clear();
        for (int c = 0; c < 5; ++c) {
            for (int i = 0; i < static_cast<int>(m_Columns[static_cast<size_t>(c)].size()); ++i) {
                Cell& cell = *At(c, i);
                if (cell.number == m_Max || cell.number <= 0)
                    continue;
                int count = 0;
                for (const auto& [dc, di] : kNeighbours) {
                    const Cell* other = At(c + dc, i + di);
                    count += other && other->number == cell.number ? 1 : 0;
                }
                if (count >= 1) {
                    cell.count = count;
                    m_Changed.push_back({c, i});
                }
            }
        }
        return !m_Changed.empty();
    }

    void DecideMerges() {
        for (int c = 0; c < 5; ++c) {
            for (int i = 0; i < static_cast<int>(m_Columns[static_cast<size_t>(c)].size()); ++i) {
                Cell& cell = *At(c, i);
                const int n = cell.number;
                int best = 0, dir = 0;
                // Tested left, right, below, above; a later equal count wins the tie.
                const auto test = [&](int dc, int di, int direction, bool first) {
                    const Cell* other = At(c + dc, i + di);
                    if (!other || n < 1 || other->number != n)
                        return;
                    if (first || other->count >= best)
                        dir = direction;
                    best = first ? other->count : std::max(best, other->count);
                };
                test(-1, 0, 1, true);
                test(1, 0, 2, false);
                test(0, 1, 4, false);
                test(0, -1, 3, false);

                const int k = cell.count;
                bool absorbs = false;
                if (k > best) {
                    absorbs = true;
                } else if (k < best) {
                    cell.gone = true;
                } else if (k > 0) {
                    switch (dir) {
                        case 4:
                            absorbs = true;
                            break;
                        case 3:
                            cell.gone = true;
                            break;
                        case 2:
                            absorbs = c >= m_LastShot, cell.gone = !absorbs;
                            break;
                        case 1:
                            absorbs = c <= m_LastShot, cell.gone = !absorbs;
                            break;
                        default:
                            break;
                    }
                }
                if (absorbs && best >= 2)
                    ExtendChain(cell, {c, i});
            }
        }
    }

    using Position = std::array<int, 2>;

    static bool Adjacent(Position a, Position b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) == 1;
    }

    // The chain walk of an absorbing brick, as the play controller walks it: each brick of count 2 or
    // more joined to it through such bricks adds one for an equal neighbour further on that is not
    // counted yet. Every brick is entered once, so a closed ring ends (a 2 x 2 square gives n x 8).
    void ExtendChain(Cell& absorbing, Position self) {
        std::vector<Position> entered{self};
        std::vector<Position> counted{self};
        for (const Position& other : m_Changed)
            if (other != self && At(other[0], other[1])->number == absorbing.number && Adjacent(other, self))
                counted.push_back(other);
        Walk(absorbing, self, std::nullopt, entered, counted);
    }

    void Walk(Cell& absorbing, Position self, std::optional<Position> ignore, std::vector<Position>& entered,
              std::vector<Position>& counted) {
        const auto contains = [](const std::vector<Position>& list, Position p) {
            return std::find(list.begin(), list.end(), p) != list.end();
        };
        const int number = At(self[0], self[1])->number;
        for (const Position& other : m_Changed) {
            const Cell& cell = *At(other[0], other[1]);
            if (other == self || other == ignore || cell.count < 2 || cell.number != number || number <= 0 ||
                !Adjacent(other, self) || contains(entered, other))
                continue;
            entered.push_back(other);
            std::optional<Position> further;
            bool hasFurther = false;
            for (const Position& f : m_Changed) {
                if (f == other || f == self || At(f[0], f[1])->number != cell.number || !Adjacent(f, other))
                    continue;
                hasFurther = true;
                if (!contains(counted, f)) {
                    further = f;
                    break;
                }
            }
            if (further || !hasFurther) {
                ++absorbing.count;
                if (further)
                    counted.push_back(*further);
            }
            Walk(absorbing, other, self, entered, counted);
        }
    }

    std::array<Column, 5> m_Columns;
    std::vector<std::array<int, 2>> m_Changed;
    int m_LastShot;
    int m_Max;
};

}  // namespace

ShotOutcome PredictShot(const BoardNumbers& board, int column, int value, int maxValue) {
    ChainModel model(board, column, maxValue);
    model.Append(column, value);
    return model.Run();
}

}  // namespace zentrapix
