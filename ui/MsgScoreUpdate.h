#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "ui/MsgBase.h"

namespace zentrapix {

// A score gain to show as an effect: how much, in which colour, from where on the board.
class MsgScoreUpdate : public MsgBase<MsgScoreUpdate> {
  public:
    using MsgBase::Send;

    // Stores the three values on the shared record and sends it as ShowScoreEffect.
    static void Send(int addScore, engine::Color color, engine::Vec2 fromPos);

    int addScore = 0;
    engine::Color color = engine::Color::Clear();
    engine::Vec2 fromPos;
};

}  // namespace zentrapix
