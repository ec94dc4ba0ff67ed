#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/LoopText.h"

namespace zentrapix {

// The withdrawal notice strip of a view: while enabled it shows a line every 1.8 to 5 seconds
// announcing that a user withdrew an amount, each line sliding in and pushing the last one out. The
// lines are made up here (a random six-digit user and an amount in the configured range); no
// server sends them. A line that nothing replaces closes the strip after three seconds.
//
// Enabled while `active` (game pauses clear it, resumes set it), the notice setting is on, the
// tutorial is done, the cash feature works and the network is reachable.
class NoticeTip : public engine::Component {
  public:
    static constexpr float kMinInterval = 1.8f;
    static constexpr float kMaxInterval = 5.f;
    // How long a line stays when no other follows it.
    static constexpr float kLineSeconds = 3.f;
    static constexpr char kLineFormat[] = "用户{0}提现{1}元成功。";

    // --- fields (set by the template) -----------------------------------------------------------
    // The strip; hidden while no line shows. Not this component's own node, which keeps running.
    engine::Handle<engine::Node> root;
    // Template of one line: a LoopText on its root.
    std::string lineTemplate;
    // Where lines go; the strip when not set.
    engine::Handle<engine::Node> parent;

    // --- state ----------------------------------------------------------------------------------
    // Seconds left of the line on screen, counted once it has slid in (isAutoClose).
    float duration = 0;
    bool isAutoClose = false;
    // Lines that have slid out, for reuse.
    std::deque<engine::Handle<LoopText>> cacheQueue;
    engine::Handle<LoopText> curTxt;
    bool active = true;
    // Seconds until the next line.
    float _time = 0;

    bool Active() const;

    // "用户012345提现123.4元成功。": a random user and an amount between the configured bounds.
    std::string MakeLine();
    // The amount brought to two decimals (a half away from zero) and kept within [min, max], written
    // without trailing zeros: 120 -> "120", 123.456 -> "123.46".
    static std::string FormatAmount(double yuan, double min, double max);
    void Seed(uint64_t seed) { m_Random.seed(seed); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnPlayState(const std::any& payload);
    void ShowLine(const std::string& text);
    // Closes the strip: the line on screen goes back to the cache.
    void CloseStrip();
    LoopText* TakeLine();

    std::mt19937_64 m_Random{std::random_device{}()};
    bool m_Listening = false;
    bool m_ReportedNoTemplate = false;
};

}  // namespace zentrapix
