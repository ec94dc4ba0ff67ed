/*
 * Moves a content node inside a viewport in answer to drags, wheel steps, requested normalized
 * positions and a per-frame glide or spring. Drags, wheel steps and the glide share
 * CalculateOffset, which measures how far the content is off its edges. OnBeginDrag must succeed
 * before OnDrag has any effect, because the drag is measured from the start points stored there.
 * LateUpdate springs or glides the content while no drag is on, measures its velocity while one
 * is, and ends by telling listeners if the position changed since the last notice.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
constexpr float kSnapDistance = 0.01f;  // canvas units: closer than this to an edge is on it

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays stable on long frames: smoothTime 0.1 and deltaTime 0.1 give
    // x = 2 and decay = 1 / 6.8, about 0.147.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        // The speed goes too, or the next frame would carry the content past the edge it was just
        // placed on.
        output = target;
        velocity = 0;
    }
    return output;
}

// How far content dragged `overStretching` past its edge actually follows: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return overStretching;
    // The result approaches viewSize without reaching it: in a 400 unit view, 100 past the edge
    // yields about 48 and 400 yields about 142.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}
}  // namespace

Node* ScrollRect::Viewport() const {
    Node* viewport = m_Viewport.Get();
    return viewport ? viewport : &GetNode();
}

void ScrollRect::SetDecelerationRate(float rate) {
    // A rate above 1 would make the glide in LateUpdate gain speed instead of losing it.
    m_DecelerationRate = std::clamp(rate, 0.f, 1.f);
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    const Node* contentNode = Content();
    if (!contentNode)
        return false;
    const Node& viewport = *Viewport();
    const Rect viewRect = viewport.LocalRect();
    view = {viewRect.Min(), viewRect.Max()};

    // Going through world space lets the content sit at any depth below the viewport. All four
    // corners are mapped because a rotated content can have its extremes at any of them.
    const Affine2D toView = viewport.WorldToLocal() * contentNode->LocalToWorld();
    const Rect r = contentNode->LocalRect();
    const Vec2 corners[4] = {toView.Apply({r.x, r.y}), toView.Apply({r.x + r.width, r.y}),
                             toView.Apply({r.x, r.y + r.height}),
                             toView.Apply({r.x + r.width, r.y + r.height})};
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    // Content smaller than the viewport behaves as if it were the viewport's size, kept where its
    // pivot puts it (a short list anchored at the top stays at the top).
    Vec2 size = max - min;
    Vec2 center = (min + max) * 0.5f;
    const Vec2 excess = view.Size() - size;
    const Vec2 pivot = contentNode->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0) {
            // Growing the box about the pivot keeps the anchored side in place: with pivot 1, a
            // view 400 high and content 100 high, the centre drops by 300 * 0.5 = 150 and the top
            // edge does not move.
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view.Size(), axis);
        }
    content = {center - size * 0.5f, center + size * 0.5f};
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    Bounds view, content;
    if (m_MovementType == MovementType::Unrestricted || !ComputeBounds(view, content))
        return offset;
    // The delta is in the units of the content's parent but is added to bounds in viewport space,
    // so the two spaces are taken to share scale and orientation.
    const Vec2 min = content.min + delta, max = content.max + delta;
    if (m_Horizontal) {
        // A left edge 30 units inside the view returns -30. ComputeBounds makes the content at
        // least as large as the view, so a gap can open on one side only and the order of the two
        // tests does not matter.
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (m_Vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    Node* content = Content();
    if (!content)
        return;
    const Vec2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its position, whatever the caller computed for it.
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds view, content;
    if (!ComputeBounds(view, content))
        return {};
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        // A 400 unit view over 1000 units of content hides 600; content starting 150 before the
        // view gives 150 / 600 = 0.25. Past an edge the value leaves 0..1.
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        const float fromStart = At(view.min, axis) - At(content.min, axis);
        // With nothing hidden the division has no meaning, so the value becomes 0 or 1 depending
        // on which way the content is displaced.
        if (hidden <= 0.001f)
            At(normalized, axis) = fromStart > 0.001f ? 1.f : 0.f;
        else
            At(normalized, axis) = fromStart / hidden;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    Node* contentNode = Content();
    if (!contentNode)
        return;
    // The hidden length below depends on the content's size, so pending layout has to be applied
    // first.
    LayoutController::UpdateLayoutAt(*contentNode);
    Bounds view, content;
    ComputeBounds(view, content);
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // Inverse of NormalizedPosition: 0.25 with 600 hidden puts the content's start 150 before the
    // view's. The value is not clamped, so one outside 0..1 places the content past its edge.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vec2 anchored = contentNode->AnchoredPosition();
    const float moved = wantedMin - At(content.min, axis);
    if (std::abs(moved) <= 0.001f)
        return;
    At(anchored, axis) += moved;
    // Bypasses SetContentAnchoredPosition, so this works even on an axis the player cannot scroll.
    contentNode->SetAnchoredPosition(anchored);
    // A leftover glide would carry the content away from the requested position.
    At(m_Velocity, axis) = 0;
}

bool ScrollRect::PointerInContentParent(Vec2 screenPoint, Vec2& local) const {
    const Node* content = Content();
    const Node* parent = content ? content->Parent() : nullptr;
    // The parent does not move along with the content, so the drag's own result cannot disturb the
    // pointer coordinates. Content without a parent cannot be dragged.
    return parent && RectTransformUtility::ScreenPointToLocalPoint(*parent, screenPoint, local);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    // A finger on a gliding list stops it.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    Node* content = Content();
    if (!content || !IsActiveAndEnabled() || !PointerInContentParent(event.position, m_PointerStart))
        return;
    LayoutController::UpdateLayoutAt(*content);
    // Read after the layout update, so that any shift it causes belongs to the start and not to
    // the drag.
    m_ContentStart = content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    Node* content = Content();
    Vec2 local;
    if (!m_Dragging || !content || !PointerInContentParent(event.position, local))
        return;
    // Measuring from the start of the drag, not from the previous event, keeps edge corrections
    // from adding up.
    Vec2 position = m_ContentStart + (local - m_PointerStart);
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Pulling 100 past the left edge of a 400 wide view gives an offset of -100. Adding it lands
    // on the edge, where Clamped stays; Elastic then gives about 48 back.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        const Vec2 viewSize = Viewport()->LocalRect().Size();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    Node* content = Content();
    if (!content || !IsActiveAndEnabled())
        return;
    LayoutController::UpdateLayoutAt(*content);
    // Wheel up shows what is above: the content moves down.
    Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    // A view with one axis uses the stronger wheel axis, so a plain wheel also scrolls a
    // horizontal list: a scrollDelta of (0, 1) ends up as a delta of (-1, 0).
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    const Vec2 current = content->AnchoredPosition();
    Vec2 position = current + delta * m_ScrollSensitivity;
    // Elastic content may pass the edge here, as the spring in LateUpdate brings it back.
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
    // Softens the spring in the next LateUpdate, which then clears the flag.
    m_Scrolling = true;
}

void ScrollRect::OnEnable() {
    EventSystem::Ensure();
    // The first check after enabling only records the position, so listeners are not told of moves
    // made while disabled.
    m_Tracking = false;
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = {};
}

void ScrollRect::LateUpdate() {
    Node* content = Content();
    if (!content)
        return;
    // The bounds must see this frame's content size.
    LayoutController::UpdateLayoutAt(*content);
    const float dt = Engine::Instance().GetTime().unscaledDeltaTime();
    const Vec2 offset = CalculateOffset({});
    if (dt > 0 && !m_Dragging && (offset != Vec2{} || m_Velocity != Vec2{})) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = At(m_Velocity, axis);
            float& p = At(position, axis);
            const float off = At(offset, axis);
            // Each axis chooses for itself: one can spring back while the other still glides.
            if (m_MovementType == MovementType::Elastic && off != 0) {
                // Right after a wheel step the spring is three times slower, so it does not
                // swallow the step at once.
                const float smoothTime = m_Scrolling ? m_Elasticity * 3 : m_Elasticity;
                const float target = p + off;
                p = SmoothDamp(p, target, velocity, smoothTime, dt);
                // The spring keeps its speed until it arrives, then rests exactly on the edge.
                if (std::abs(target - p) < kSnapDistance) {
                    p = target;
                    velocity = 0;
                }
            } else if (m_Inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 1000 is 135 after one second, however many frames that took.
                velocity *= std::pow(m_DecelerationRate, dt);
                // Exponential decay alone would never reach zero.
                if (std::abs(velocity) < 1)
                    velocity = 0;
                p += velocity * dt;
            } else {
                velocity = 0;
            }
        }
        // The new position is not applied yet, so the pending move is passed as a delta from where
        // the node still is.
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        const Vec2 moved = (content->AnchoredPosition() - m_PreviousPosition) / dt;
        // Blending keeps one jerky frame from deciding the glide: at dt 0.02 the velocity moves a
        // fifth of the way to the new measurement. The cap stops frames over 0.1 seconds from
        // extrapolating.
        m_Velocity = Vec2::Lerp(m_Velocity, moved, std::min(1.f, dt * 10));
    }
    // Recorded outside drags as well, so the first frame of a drag measures only its own movement.
    m_PreviousPosition = content->AnchoredPosition();
    m_Scrolling = false;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    // Needs a content node; LateUpdate has returned before this call when there is none.
    const Vec2 position = Content()->AnchoredPosition();
    if (!m_Tracking) {
        m_Tracking = true;
        m_NotifiedPosition = position;
        return;
    }
    if (position == m_NotifiedPosition)
        return;
    // Stored before the listeners run, so a move made by one of them is reported on the next
    // frame.
    m_NotifiedPosition = position;
    m_OnValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
