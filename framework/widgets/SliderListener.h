// Receiver of a slider's moves (values 0 to 1), identified by the slider's id.
#pragma once

namespace Plix {

class SliderListener {
public:
    virtual ~SliderListener() {}

    virtual void SliderVal(int /*id*/, double /*value*/) {}
};

} // namespace Plix
