/*
 * Shows notice lines with random contents in a strip at random intervals. While Active() holds,
 * Update counts down to the next line, MakeLine composes it, and ShowLine sends the current line
 * out as the new one comes in. Lines that have left wait in cacheQueue, where TakeLine looks
 * before it creates another. Pause and resume messages switch `active`, which stops and restarts
 * the countdowns.
 */
#include "ui/NoticeTip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/AppServices.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& value) {
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

}  // namespace

// Asked again on every Update, so losing the network, for example, halts the notices until it
// returns.
bool NoticeTip::Active() const {
    if (!active)
        return false;
    AppServices& services = AppServices::Instance();
    return services.numberConfig->ActiveNotice() && services.gameData->HasFinishTutorial() &&
           services.blockManager->isWorking() &&
           engine::Engine::Instance().GetDevice().Reachability() != engine::NetworkReachability::NotReachable;
}

void NoticeTip::Start() {
    Message::AddListener(MsgType::GAME_PLAY_STATE, MessageListener(this, &NoticeTip::OnPlayState));
    m_Listening = true;
    if (!Active() && root)
        root->SetActive(false);
}

void NoticeTip::OnDestroy() {
    // The object may be destroyed before Start has run, and then there is nothing to remove.
    if (m_Listening)
        Message::RemoveListener(MsgType::GAME_PLAY_STATE, MessageListener(this, &NoticeTip::OnPlayState));
    m_Listening = false;
}

void NoticeTip::OnPlayState(const std::any& payload) {
    // The pointer form of any_cast gives null for an empty or differently typed payload instead of
    // throwing.
    const auto* state = std::any_cast<MsgSubType>(&payload);
    if (!state)
        return;
    if (*state == MsgSubType::GAME_PAUSE)
        active = false;
    else if (*state == MsgSubType::GAME_RESUME)
        active = true;
}

void NoticeTip::Update() {
    if (!Active())
        return;
    const float delta = engine::Engine::Instance().GetTime().deltaTime();
    _time -= delta;
    // Comes before the closing check: ShowLine clears isAutoClose, so a strip that just got a new
    // line is not closed in the same frame.
    if (_time <= 0) {
        _time = std::uniform_real_distribution<float>(kMinInterval, kMaxInterval)(m_Random);
        ShowLine(MakeLine());
    }
    if (isAutoClose) {
        duration -= delta;
        if (duration < 0) {
            isAutoClose = false;
            CloseStrip();
        }
    }
}

std::string NoticeTip::MakeLine() {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string user;
    // Digits are drawn one by one, so leading zeros stay, as in 004217.
    for (int i = 0; i < 6; ++i)
        user += static_cast<char>('0' + digit(m_Random));

    const INumberConfig& config = *AppServices::Instance().numberConfig;
    double min = config.RedPackMinValue();
    double max = config.RedPackMaxValue();
    // The distribution requires its lower bound not to exceed the upper one.
    if (min > max)
        std::swap(min, max);
    const double yuan = std::uniform_real_distribution<double>(min, max)(m_Random);

    std::string line = kLineFormat;
    ReplaceFirst(line, "{0}", user);
    ReplaceFirst(line, "{1}", FormatAmount(yuan, min, max));
    return line;
}

// With bounds 0.5 and 1.236, an amount of 1.2355 rounds to 124 fen, is clamped to 123 and reads
// "1.23". The inner max keeps clamp's upper limit from falling below its lower one when no whole
// fen lies between the bounds.
std::string NoticeTip::FormatAmount(double yuan, double min, double max) {
    if (min > max)
        std::swap(min, max);
    // In fen; std::round takes a half away from zero.
    double fen = std::round(yuan * 100);
    // Rounding must not carry the amount past a bound that has more than two decimals.
    fen = std::clamp(fen, std::ceil(min * 100), std::max(std::ceil(min * 100), std::floor(max * 100)));
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", fen / 100);
    std::string amount = text;
    // Only zeros after a decimal point may go: "12.50" becomes "12.5" and "12.00" becomes "12".
    if (amount.find('.') != std::string::npos) {
        while (amount.back() == '0')
            amount.pop_back();
        if (amount.back() == '.')
            amount.pop_back();
    }
    return amount;
}

void NoticeTip::ShowLine(const std::string& text) {
    if (root && !root->ActiveSelf())
        root->SetActive(true);
    if (curTxt) {
        engine::Handle<LoopText> leaving = std::exchange(curTxt, nullptr);
        // Hide normally finishes a second later, when either object may be gone, so both are held
        // by handle and checked. A line without a label finishes at once and can be taken again
        // just below.
        leaving->Hide([self = engine::Handle<NoticeTip>(this), leaving] {
            if (!leaving)
                return;
            leaving->GetNode().SetActive(false);
            if (self)
                self->cacheQueue.push_back(leaving);
        });
    }
    LoopText* line = TakeLine();
    if (!line)
        return;
    line->GetNode().SetActive(true);
    line->Init(text, false);
    isAutoClose = false;
    duration = kLineSeconds;
    // Set before Show, whose callback compares against it and can run at once.
    curTxt = line;
    line->Show([self = engine::Handle<NoticeTip>(this), shown = engine::Handle<LoopText>(line)] {
        // Its three seconds start once it is in, unless a newer line took its place.
        if (self && self->curTxt == shown)
            self->isAutoClose = true;
    });
}

LoopText* NoticeTip::TakeLine() {
    // Cached lines destroyed in the meantime are dropped on the way.
    while (!cacheQueue.empty()) {
        engine::Handle<LoopText> cached = cacheQueue.front();
        cacheQueue.pop_front();
        if (cached)
            return cached.Get();
    }
    engine::Node* where = parent ? parent.Get() : root ? root.Get() : &GetNode();
    engine::Node* made =
        lineTemplate.empty() ? nullptr : engine::Template::InstantiateFrom(lineTemplate, *where);
    LoopText* line = made ? made->GetComponent<LoopText>() : nullptr;
    if (!line) {
        // An instance without a LoopText is removed, or each further attempt would leave another
        // node behind.
        if (made)
            engine::Destroy(*made);
        if (!std::exchange(m_ReportedNoTemplate, true))
            engine::Log::Error("NoticeTip on " + GetNode().Path() + ": the line template '" + lineTemplate +
                               "' gives no LoopText; no notice lines show");
    }
    return line;
}

void NoticeTip::CloseStrip() {
    // Closing skips the fade: the line is switched off and goes straight back to the queue.
    if (curTxt) {
        curTxt->GetNode().SetActive(false);
        cacheQueue.push_back(std::exchange(curTxt, nullptr));
    }
    if (root)
        root->SetActive(false);
}

}  // namespace zentrapix
