/*
 * Runs timed slides of widgets. AddWidget drops any earlier move of the widget and queues a
 * straight-line move from where it stands. Each Update call advances every queued move by one tick
 * and places the widget at the interpolated point; at the end it places the widget on the target
 * and erases the move.
 */
#include "game/effects/WidgetMover.h"

#include "framework/widgets/Widget.h"

namespace Plix {

void WidgetMover::AddWidget(Widget* widget, int x, int y, int duration, int delay)
{
    RemoveWidget(widget);
    if (duration == 0 && delay == 0) {
        widget->Move(x, y);
        return;
    }
    if (widget->mX == x && widget->mY == y)
        return;
    Move move;
    move.widget = widget;
    move.fromX = static_cast<float>(widget->mX);
    move.fromY = static_cast<float>(widget->mY);
    move.toX = static_cast<float>(x);
    move.toY = static_cast<float>(y);
    // Example: with delay 3 and duration 10, Updates take tick to -2, -1 and 0 without moving the
    // widget, then ticks 1 to 9 interpolate and tick 10 places it on the target; duration 0 with a
    // delay jumps once the delay runs out.
    move.tick = -delay;
    move.duration = duration;
    mMoves.push_back(move);
}

void WidgetMover::RemoveWidget(Widget* widget)
{
    mMoves.remove_if([widget](const Move& move) { return move.widget == widget; });
}

void WidgetMover::Update()
{
    for (auto it = mMoves.begin(); it != mMoves.end();) {
        Move& move = *it;
        ++move.tick;
        if (move.tick < move.duration) {
            if (move.tick > 0) {
                const float t = static_cast<float>(move.tick) / move.duration;
                // The int casts truncate toward zero, so the widget can sit up to a pixel short of
                // the exact line until the last tick.
                move.widget->Move(static_cast<int>(move.fromX + (move.toX - move.fromX) * t),
                                  static_cast<int>(move.fromY + (move.toY - move.fromY) * t));
            }
            ++it;
        } else {
            move.widget->Move(static_cast<int>(move.toX), static_cast<int>(move.toY));
            it = mMoves.erase(it);
        }
    }
}

} // namespace Plix
