/*
 * Each send overwrites the one shared record, so a listener that keeps the pointer later reads
 * newer values.
 */
#include "ui/MsgScoreUpdate.h"

namespace zentrapix {

void MsgScoreUpdate::Send(int addScore, engine::Color color, engine::Vec2 fromPos) {
    MsgScoreUpdate& shared = inst();
    shared.addScore = addScore;
    shared.color = color;
    shared.fromPos = fromPos;
    shared.Send(MsgType::ShowScoreEffect);
}

}  // namespace zentrapix
