// Slides widgets to new places over a number of ticks, each after its delay.
#pragma once

#include <list>

namespace Plix {

class Widget;

class WidgetMover {
public:
    struct Move {
        Widget* widget; // not owned
        float fromX, fromY, toX, toY;
        int tick; // negative: the delay still running
        int duration;
    };
    std::list<Move> mMoves;

    // Replaces any move of the widget. With no duration and no delay the
    // widget jumps at once; a widget already at the place gets no move.
    void AddWidget(Widget* widget, int x, int y, int duration, int delay);
    // Drops the widget's moves where it stands.
    void RemoveWidget(Widget* widget);
    // One tick of every move.
    void Update();
};

} // namespace Plix
