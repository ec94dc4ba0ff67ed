/*
 * Turns the pointer and keys into shots. ReadInput gathers one frame's press, hold and release
 * into a sample, which RunInput (for Handle and StartWait) or CourseHandle (for the tutorial) then
 * acts on. A press moves the preview and sets m_Press, which lasts across frames until a release
 * fires through Selected. Selected adds the brick at the bottom of the column, records the column
 * for the merge rules and switches to Tween.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/Brick.h"
#include "gameplay/BricksFactoryManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Next.h"
#include "gameplay/TextTweener.h"

namespace zentrapix {

// This frame's press, hold and release, from the pointer or the keys. The keys act as the pointer
// would: Left/Right (A/D) press over the neighbouring column, Space, Enter or Up press and release
// over the preview's column.
struct GamePlayManager::PointerSample {
    // Each column means something only when the flag before it is set; 2 is the middle column.
    bool press = false;
    int pressColumn = 2;
    bool held = false;
    int heldColumn = 2;
    bool release = false;
    int releaseColumn = 2;
};

// Without a canvas the screen x is used directly as the local x.
int GamePlayManager::ColumnAtScreenPoint(engine::Vec2 screen) const {
    engine::Vec2 local = screen;
    if (const engine::Node* canvas = m_Canvas.Get())
        engine::RectTransformUtility::ScreenPointToLocalPoint(*canvas, screen, local);
    return BoardGeometry::ColumnAt(local.x);
}

// Height is measured as a fraction of the view. On the fallback rectangle of 1920, y = 1440 gives
// 0.75 and counts, while y = 1728 gives 0.9 and does not.
bool GamePlayManager::PressCounts(engine::Vec2 screen) const {
    float viewportY = 0;
    if (const engine::Camera* camera = gameCamera.Get()) {
        viewportY = camera->ScreenToViewportPoint(screen).y;
    } else {
        const engine::Node* canvas = m_Canvas.Get();
        const engine::Rect rect =
            canvas ? engine::RectTransformUtility::ScreenRect(*canvas) : engine::Rect{0, 0, 1080, 1920};
        // A rectangle without height yields 0, which avoids the division and lets the press count.
        viewportY = rect.height > 0 ? (screen.y - rect.y) / rect.height : 0;
    }
    return viewportY <= kMaxPressViewportY;
}

void GamePlayManager::ReadInput(PointerSample& sample) const {
    const engine::Input& input = engine::Engine::Instance().GetInput();
    const engine::Vec2 pointer = input.PointerPosition();
    if (input.PointerPressedThisFrame() && PressCounts(pointer)) {
        sample.press = true;
        sample.pressColumn = ColumnAtScreenPoint(pointer);
    }
    // Only the press is tested for height; a drag that began lower down may be held or released in
    // the top fifth.
    if (input.PointerHeld()) {
        sample.held = true;
        sample.heldColumn = ColumnAtScreenPoint(pointer);
    }
    if (input.PointerReleasedThisFrame()) {
        sample.release = true;
        sample.releaseColumn = ColumnAtScreenPoint(pointer);
    }

    const int preview = m_Next ? m_Next->Index() : 2;
    // Left and Right in the same frame cancel out and give no press.
    int step = 0;
    if (input.GetKeyDown(engine::Key::Left) || input.GetKeyDown(engine::Key::A))
        --step;
    if (input.GetKeyDown(engine::Key::Right) || input.GetKeyDown(engine::Key::D))
        ++step;
    if (step != 0 && !sample.press) {
        sample.press = true;
        // At the edge the press stays on the outer column: Left with the preview over 0 gives 0.
        sample.pressColumn = std::clamp(preview + step, 0, BoardGeometry::kColumns - 1);
    }
    if ((input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Return) ||
         input.GetKeyDown(engine::Key::Up)) &&
        !sample.release) {
        if (!sample.press) {
            sample.press = true;
            sample.pressColumn = preview;
        }
        sample.release = true;
        // An arrow key in the same frame decides the shot: with the preview over 2, Right and
        // Space together shoot into column 3.
        sample.releaseColumn = sample.pressColumn;
    }
}

void GamePlayManager::Handle() {
    RunInput(false);
}

void GamePlayManager::StartWait() {
    RunInput(true);
}

void GamePlayManager::RunInput(bool startWait) {
    // Restarts the merge sound count, so the first merge after a shot plays with 0.
    m_CombineOneTimes = 0;
    PointerSample sample;
    ReadInput(sample);
    Next* next = m_Next.Get();
    // Read before the preview moves, because Init takes the value too and moving must not change
    // it.
    const int value = next ? next->Value() : 2;
    if (sample.press) {
        m_Press = true;
        if (!startWait)
            if (TextTweener* hint = m_TextTweener.Get())
                hint->Hide();
        if (next)
            next->Init(sample.pressColumn, value);
    }
    if (sample.held && m_Press && next)
        next->Init(sample.heldColumn, value);
    // A release without a counted press, such as one after a press in the top fifth, does not
    // shoot.
    if (sample.release && m_Press) {
        if (startWait) {
            HideStartHint(true);
            LevelUpTween();
        }
        Selected(sample.releaseColumn, next ? next->Value() : value);
        m_Press = false;
    }
}

// Unlike RunInput, a hold does not move the preview here, and the column of the release is
// ignored.
void GamePlayManager::CourseHandle() {
    m_CombineOneTimes = 0;
    PointerSample sample;
    ReadInput(sample);
    Next* next = m_Next.Get();
    const int value = next ? next->Value() : 2;
    if (sample.press) {
        m_Press = true;
        if (next)
            next->Init(sample.pressColumn, value);
        StopCourse();
    }
    if (sample.release && m_Press) {
        // The tutorial shot goes where its value says: 2, the middle column.
        Selected(value, value);
        CompleteCourse();
        m_Press = false;
        ChangeState(GameState::Handle);
    }
}

void GamePlayManager::Selected(int array, int value) {
    // Only the board's five columns take bricks.
    array = std::clamp(array, 0, BoardGeometry::kColumns - 1);
    // The fired value was passed in by copy, so the preview can already return to the middle with
    // a newly drawn one.
    if (Next* next = m_Next.Get())
        next->Init(2, NextValue());
    m_Hit = true;
    BrickList& bricks = m_BricksDic[array];
    if (BricksFactoryManager* factory = BricksFactoryManager::Instance()) {
        // The current length is the first free row: a column of three bricks gets the new one at
        // row 3.
        Brick& brick = factory->CreateBrick(array, static_cast<int>(bricks.size()), value, m_MaxValue);
        bricks.emplace_back(&brick);
        brick.MoveTarget();
    }
    m_LasetSelect = array;
    ChangeState(GameState::Tween);
}

}  // namespace zentrapix

namespace zentrapix {

void GamePlayManager::StopCourse() {
    if (GameManager* game = GameManager::Instance())
        game->StopCourse();
}

void GamePlayManager::CompleteCourse() {
    if (GameManager* game = GameManager::Instance())
        game->CompleteCourse();
}

}  // namespace zentrapix
