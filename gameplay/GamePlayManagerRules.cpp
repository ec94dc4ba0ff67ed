/*
 * Resolves the board after a shot through a loop between two states. Tween waits until no brick is
 * moving, then Check first applies the merges decided in the previous pass and, if bricks
 * vanished, returns to Tween so the columns can close up. Otherwise it counts equal neighbours in
 * m_Count and lets DecideMerges choose which bricks absorb and which move into a partner, again
 * followed by Tween. When no equal neighbours remain, Rest tests for game over, may offer a money
 * token and gives input back through Handle. The combo banner, sounds and money counters are
 * driven from these same steps.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/Brick.h"
#include "gameplay/EffectManager.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/MoneyManager.h"
#include "ui/AudioManager.h"
#include "ui/ShakeManager.h"

namespace zentrapix {

namespace {

constexpr int kDirLeft = Brick::kLeft, kDirRight = Brick::kRight, kDirUp = Brick::kUp,
              kDirDown = Brick::kDown;
// A money token goes only under a column with room left above the game-over line.
constexpr size_t kMaxRowsForMoney = 6;

// True for a shared side only: a diagonal neighbour has distance 2 and the brick itself 0.
bool Adjacent(const Brick& a, const Brick& b) {
    const int dc = std::abs(a.m_Array - b.m_Array);
    const int dr = std::abs(a.m_Index - b.m_Index);
    return dc + dr == 1;
}

engine::Vec2 LocalXY(const engine::Node& node) {
    const engine::Vec3 p = node.LocalPosition();
    return {p.x, p.y};
}

}  // namespace

// One moving brick is enough to stay in this state, and the test is repeated on the next call.
// Checking earlier would work on rows that are still closing up.
void GamePlayManager::Tween() {
    for (const auto& [column, bricks] : m_BricksDic)
        for (const auto& brick : bricks)
            if (const Brick* b = brick.Get(); b && b->m_Tween)
                return;
    ChangeState(GameState::Check);
}

void GamePlayManager::Check() {
    // A. A pass that follows a shot pushes the board back and may collect the money token.
    const bool beganWithShot = m_Hit;
    if (m_Hit) {
        // Cleared at once, so of all the passes set off by one shot only the first pushes the
        // board back and tries to collect the token.
        m_Hit = false;
        // The descent never goes below 0: with a hit value of 22, a descent of 30 becomes 8 and
        // one of 10 becomes 0.
        m_DownValue = std::max(m_DownValue - m_HitValue, 0.0f);
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayHitAudio();
        CollectMoneyInShotColumn();
    }
    // B.
    if (ApplyFinishedMerges())
        return;
    // C.
    const int highest = HighestNumber();
    if (GameDataManager* data = GameDataManager::Instance())
        data->SetDownSpeed(highest);
    // D.
    FindEqualNeighbours();
    if (!m_ChangeList.empty())
        DecideMerges(highest);  // E.
    else
        Rest(beganWithShot, highest);  // F.
}

// Returns true when a brick was removed, in which case the state is already Tween and Check must
// stop. Bricks that only grew return false, and the same pass goes on to look for new neighbours.
bool GamePlayManager::ApplyFinishedMerges() {
    bool removedAny = false;
    // Brick positions are relative to the content root, so its position is added for the score
    // text. Without a root, the place it would have at this descent is used.
    const engine::Vec2 rootAt =
        m_ContentRoot ? LocalXY(*m_ContentRoot) : engine::Vec2{NEXT_OFFX, -m_DownValue};
    for (auto& [column, bricks] : m_BricksDic) {
        bool removedHere = false;
        // Runs from the bottom up, so an erase shifts only entries already visited. A handle whose
        // brick is gone is erased too, but not counted as popped.
        for (size_t i = bricks.size(); i-- > 0;) {
            Brick* brick = bricks[i].Get();
            if (!brick || brick->m_Destory) {
                if (brick) {
                    engine::Destroy(brick->GetNode());
                    ++m_MergesPopped;
                }
                bricks.erase(bricks.begin() + static_cast<std::ptrdiff_t>(i));
                removedHere = true;
                continue;
            }
            // A brick at the maximum no longer grows, so it neither scores nor lowers the descent
            // again.
            if (brick->Number() == m_MaxValue)
                continue;
            const int before = brick->Number();
            brick->RefreshNumber(m_MaxValue);
            const int n = brick->Number();
            // A merge scores its result and lifts the board by its power of two: two 4s making 8
            // add 8 points and, with a combine value of 6, take 3 × 6 = 18 off the descent.
            if (n > before) {
                gaProcessBigNumCount(n);
                m_Score += n;
                ShowScoreTweener(n, LocalXY(brick->GetNode()) + rootAt);
                m_DownValue = std::max(m_DownValue - std::log2(static_cast<float>(n)) * m_CombineValue, 0.0f);
            }
        }
        if (removedHere) {
            RefreshScore();
            // The column closes up towards the top.
            for (size_t i = 0; i < bricks.size(); ++i) {
                // No null test is needed, because the loop above has erased every empty handle of
                // this column. Init gives each brick its new row before MoveTarget sends it there.
                Brick* brick = bricks[i].Get();
                brick->Init(column, static_cast<int>(i), brick->Number(), m_MaxValue);
                brick->MoveTarget();
            }
        }
        removedAny = removedAny || removedHere;
    }
    if (!removedAny)
        return false;
    MoveMoneyUnderItsColumn();
    // Needed besides the refresh in the loop: a column where a brick grew but none was removed has
    // raised the score without showing it.
    RefreshScore();
    ChangeState(GameState::Tween);
    return true;
}

int GamePlayManager::HighestNumber() const {
    int highest = 0;
    for (const auto& [column, bricks] : m_BricksDic)
        for (const auto& brick : bricks)
            if (const Brick* b = brick.Get())
                highest = std::max(highest, b->Number());
    return highest;
}

// Gives each brick below the maximum the number of its equal side neighbours, 1 to 4, and lists
// those that have any. Three 4s in a row get 1, 2 and 1. Handles are used without a null test,
// which relies on ApplyFinishedMerges having run first and found nothing to remove.
void GamePlayManager::FindEqualNeighbours() {
    m_ChangeList.clear();
    for (auto& [column, bricks] : m_BricksDic) {
        for (const auto& handle : bricks) {
            Brick* brick = handle.Get();
            const int n = brick->Number();
            if (n == m_MaxValue)
                continue;
            const int i = brick->m_Index;
            int count = 0;
            if (n > 0) {
                for (const Brick* other : {BrickAt(column, i + 1), BrickAt(column, i - 1),
                                           BrickAt(column - 1, i), BrickAt(column + 1, i)})
                    if (other && other->Number() == n)
                        ++count;
            }
            if (count >= 1) {
                m_ChangeList.emplace_back(brick);
                brick->SetCount(count);
            }
        }
    }
}

// Compares each listed brick's count with the best count among its equal neighbours: the higher
// one absorbs, the lower one moves. In a column of four 2s the counts are 1, 2, 2, 1. Row 0 moves
// down, and row 1 ties with row 2 and absorbs as the upper one. The chain walk then raises row 1
// to 3, so row 2 now sees a better neighbour and moves up, as does row 3.
void GamePlayManager::DecideMerges(int highest) {
    for (auto& [column, bricks] : m_BricksDic) {
        for (const auto& handle : bricks) {
            Brick* brick = handle.Get();
            const int n = brick->Number();
            const int i = brick->m_Index;
            int best = 0;
            int dir = 0;
            // Ties go to the neighbour tested last: above, then below, then right, then left.
            if (const Brick* left = BrickAt(column - 1, i); left && n >= 1 && left->Number() == n) {
                best = left->m_Count;
                dir = kDirLeft;
            }
            if (const Brick* right = BrickAt(column + 1, i); right && n >= 1 && right->Number() == n) {
                if (right->m_Count >= best)
                    dir = kDirRight;
                best = std::max(best, right->m_Count);
            }
            if (const Brick* below = BrickAt(column, i + 1); below && n >= 1 && below->Number() == n) {
                if (below->m_Count >= best)
                    dir = kDirDown;
                best = std::max(best, below->m_Count);
            }
            if (const Brick* above = BrickAt(column, i - 1); above && n >= 1 && above->Number() == n) {
                if (above->m_Count >= best)
                    dir = kDirUp;
                best = std::max(best, above->m_Count);
            }

            const int k = brick->m_Count;
            bool absorbs = false;
            if (k > best) {
                absorbs = true;
            } else if (k < best) {
                brick->MoveToCombine(dir);
            } else if (k > 0) {
                // Equal counts: the upper brick absorbs the lower one, and sideways merges run towards
                // the column of the last shot.
                switch (dir) {
                    case kDirDown:
                        absorbs = true;
                        break;
                    case kDirUp:
                        brick->MoveToCombine(dir);
                        break;
                    // For a tied pair in columns c and c + 1, the left brick absorbs when c is at
                    // or right of the shot column, and the right one otherwise, so exactly one of
                    // them does. After a shot into column 2, a pair in 1 and 2 merges into 2, and
                    // a pair in 3 and 4 merges into 3.
                    case kDirRight:
                        absorbs = column >= m_LasetSelect;
                        break;
                    case kDirLeft:
                        absorbs = column <= m_LasetSelect;
                        break;
                    default:
                        break;
                }
                if (!absorbs && (dir == kDirRight || dir == kDirLeft))
                    brick->MoveToCombine(dir);
            }
            if (absorbs)
                Absorb(*brick, best);
        }
    }
    // Rises once per pass that merges, however many merges it holds. It survives from shot to shot
    // as long as each shot merges something, so two such shots in a row already reach 2 and show
    // the banner.
    ++m_ComboCounter;
    if (m_ComboCounter >= 2)
        ComboAction();
    if (ShakeManager* shake = ShakeManager::Instance())
        shake->DoShake();
    ChangeState(GameState::Tween);
    openAchievement(highest);
}

void GamePlayManager::Absorb(Brick& brick, int best) {
    // A best count of 1 means the equal neighbours touch nothing but this brick, so its own count
    // is already complete. From 2 on, a neighbour may lead to further bricks that must be added.
    if (best >= 2)
        recursionBrick(&brick, &brick, nullptr);
    brick.ShowCombine();
    // The count is passed before it is raised, so successive merges of one shot play with 0, 1, 2
    // and so on.
    PlayCombineAudio(m_CombineOneTimes);
    ++m_CombineOneTimes;
    ++m_CombineTimes;
    PlayEffect(LocalXY(brick.GetNode()), brick.Number());
}

// The chain walk counts, for the absorbing brick, the bricks beyond its equal neighbours: each brick
// of the chain that has an equal neighbour further on adds one.
//
// Closed rings: a brick is entered at most once per walk, and a brick whose further equal neighbours
// have all been counted already closes a ring and adds nothing. So every brick of a group is counted
// once, and the absorber of a ring ends with the number of the other bricks of the ring: a 2 × 2
// square of n becomes n × 8, like a line or a T of four. On shapes without rings this is the plain
// walk (it never meets a brick twice there).
void GamePlayManager::recursionBrick(Brick* combineBrick, Brick* selfBrick, Brick* ignoreBrick) {
    if (!combineBrick || !selfBrick)
        return;
    std::vector<const Brick*> entered{combineBrick};
    std::vector<const Brick*> counted{combineBrick};
    // FindEqualNeighbours has already included the direct neighbours in m_Count. Marking them as
    // counted keeps the walk from adding them a second time.
    if (combineBrick == selfBrick)
        for (const auto& handle : m_ChangeList)
            if (const Brick* o = handle.Get(); o && o != combineBrick &&
                                               o->Number() == combineBrick->Number() &&
                                               Adjacent(*o, *combineBrick))
                counted.push_back(o);
    WalkChain(*combineBrick, *selfBrick, ignoreBrick, entered, counted);
}

// Follows the chain depth first and adds what it finds to the absorber. In a 2 × 2 square the
// upper left brick starts with 2, its neighbours to the right and below. Stepping down finds the
// lower right brick uncounted and makes it 3. The steps to the lower right and upper right bricks
// then meet only counted ones and add nothing.
void GamePlayManager::WalkChain(Brick& combineBrick, const Brick& selfBrick, const Brick* ignoreBrick,
                                std::vector<const Brick*>& entered, std::vector<const Brick*>& counted) {
    auto contains = [](const std::vector<const Brick*>& list, const Brick* b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    for (const auto& handle : m_ChangeList) {
        // A count below 2 marks a brick that touches only the one the walk came from. It ends the
        // chain and was counted before, so it is not entered.
        Brick* other = handle.Get();
        if (!other || other == &selfBrick || other == ignoreBrick || other->m_Count < 2 ||
            other->Number() != selfBrick.Number() || selfBrick.Number() <= 0 || !Adjacent(*other, selfBrick))
            continue;
        if (contains(entered, other))
            continue;
        entered.push_back(other);
        // The equal neighbours of `other` further on; the first one not yet counted is what this step
        // adds.
        const Brick* further = nullptr;
        bool hasFurther = false;
        for (const auto& h : m_ChangeList) {
            const Brick* f = h.Get();
            if (!f || f == other || f == &selfBrick || f->Number() != other->Number() ||
                !Adjacent(*f, *other))
                continue;
            hasFurther = true;
            if (!contains(counted, f)) {
                further = f;
                break;
            }
        }
        if (further || !hasFurther) {
            ++combineBrick.m_Count;
            if (further)
                counted.push_back(further);
        }
        // The recursion ends because each call is made for a newly entered brick, and the list is
        // finite.
        WalkChain(combineBrick, *other, &selfBrick, entered, counted);
    }
}

// The combo is broken only when the pass that began with a shot found nothing to merge; a rest
// after later passes keeps it.
void GamePlayManager::Rest(bool beganWithShot, int highest) {
    if (beganWithShot)
        m_ComboCounter = 0;
    // When the game is over, no token is offered and the state is not set to Handle here.
    if (CheckGameOver())
        return;
    GiveMoney();
    ChangeState(GameState::Handle);
    openAchievement(highest);
}

void GamePlayManager::ComboAction(int /*count*/) {
    engine::TweenManager& tweens = engine::Engine::Instance().Tweens();
    // A banner still running from the last combo is stopped first; otherwise its delayed
    // completion would hide the new one.
    for (const std::string_view id : kComboTweenIds)
        tweens.Kill(std::string(id));
    engine::Node* banner = UI_ComboBox.Get();
    if (!banner)
        return;
    banner->SetActive(false);
    // The sprites are chosen for combos 2 to 11, starting at index 0, and a short list repeats its
    // last one: with five sprites, combo 4 takes index 2 and combo 9 index 4. From 12 on the
    // sprite already set stays.
    if (m_ComboCounter <= 11 && !TextEffect_image.empty()) {
        const size_t index = std::min(static_cast<size_t>(m_ComboCounter - 2), TextEffect_image.size() - 1);
        if (engine::Node* text = banner->Find("TextEffect"))
            if (auto* image = text->GetComponent<engine::Image>()) {
                image->SetSprite(TextEffect_image[index]);
                image->SetNativeSize();
            }
    }
    // At once, so the growth below starts from it in this frame.
    banner->SetLocalScale({0.8f, 0.8f, 1});
    engine::tween::Scale(*banner, 0.8f, 0).SetId("Combo1");
    banner->SetActive(true);
    engine::Handle<GamePlayManager> self(this);
    if (auto* fader = banner->GetComponent<engine::CanvasGroup>()) {
        engine::Handle<engine::CanvasGroup> group(fader);
        auto alpha = [group] { return group ? group->Alpha() : 0.0f; };
        auto setAlpha = [group](float a) {
            if (group)
                group->SetAlpha(a);
        };
        // The banner lives for one second: it fades in over 0.3, starts to fade out and shrink at
        // 0.7, and is hidden at 1.0.
        engine::tween::To(alpha, setAlpha, 1.0f, 0.3f, fader).SetId("Combo2");
        engine::tween::To(alpha, setAlpha, 0.0f, 0.3f, fader)
            .SetDelay(0.7f)
            .SetId("Combo5")
            .OnComplete([self] {
                if (self)
                    self->ComboActionComplete();
            });
    } else {
        // Without a canvas group there is no fade to finish, so a plain call hides the banner
        // after the same second. It shares the Combo5 id, so the next combo can cancel it as well.
        engine::tween::DelayedCall(1.0f, [self] {
            if (self)
                self->ComboActionComplete();
        }).SetId("Combo5");
    }
    engine::tween::Scale(*banner, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetId("Combo3");
    engine::tween::Scale(*banner, 0.2f, 0.3f).SetDelay(0.7f).SetEase(engine::Ease::InBack).SetId("Combo4");
}

void GamePlayManager::ComboActionComplete() {
    if (engine::Node* banner = UI_ComboBox.Get())
        banner->SetActive(false);
}

void GamePlayManager::PlayCombineAudio(int times) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayCombineAudio(times);
}

void GamePlayManager::GiveMoney() {
    // At most one token is out at a time. The merge count is not reset here but when the token is
    // collected.
    if (m_CombineTimes < m_GiveMoneyForCombineTimes || MoneyOut())
        return;
    const int column = RandomMoneyArray();
    // The column's length is the row just under its last brick, which is where the token goes.
    OfferMoney(column, static_cast<int>(m_BricksDic[column].size()));
}

int GamePlayManager::RandomMoneyArray() {
    // Phase F runs only with every column below seven rows, so a draw always succeeds; the bound keeps
    // a board laid out by hand from spinning.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int column = GameRandom::Shared().Range(0, BoardGeometry::kColumns);
        if (m_BricksDic[column].size() <= kMaxRowsForMoney)
            return column;
    }
    // Reached only after a thousand draws found no column with six bricks or fewer.
    return 0;
}

}  // namespace zentrapix

namespace zentrapix {

void GamePlayManager::CollectMoneyInShotColumn() {
    MoneyManager* money = MoneyManager::Instance();
    // The token is won only by a shot into its own column, which Selected has stored in
    // m_LasetSelect.
    if (!money || !money->State() || money->Array() != m_LasetSelect)
        return;
    money->ShowTweener();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMoneyAudio();
    if (GameDataManager* data = GameDataManager::Instance()) {
        ++data->m_Money;
        ++data->m_getMoney;
    }
    // The merges towards the next token are counted from this collection.
    m_CombineTimes = 0;
    ++GetMoney;
}

// Removed bricks shorten a column, so a token lying under it must follow to the new first free
// row. One whose Tween() is true is left alone.
void GamePlayManager::MoveMoneyUnderItsColumn() {
    MoneyManager* money = MoneyManager::Instance();
    if (money && money->State() && !money->Tween())
        money->MoveTarget(money->Array(), static_cast<int>(m_BricksDic[money->Array()].size()));
}

// Without a money manager this is false, and the offer that follows then does nothing.
bool GamePlayManager::MoneyOut() const {
    const MoneyManager* money = MoneyManager::Instance();
    return money && money->State();
}

void GamePlayManager::OfferMoney(int column, int index) {
    if (MoneyManager* money = MoneyManager::Instance())
        money->Show(column, index);
}

void GamePlayManager::HideMoney() {
    if (MoneyManager* money = MoneyManager::Instance())
        money->Hide();
}

void GamePlayManager::PlayEffect(engine::Vec2 position, int num) {
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayEffect(position, num);
}

}  // namespace zentrapix
