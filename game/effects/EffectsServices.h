// What the effects ask of the play field above them: whether play stands
// still. The play field installs its services when the game starts (see
// game/board/PlayFieldServices.h); until then the defaults answer.
#pragma once

namespace Plix {

class EffectsServices {
public:
    virtual ~EffectsServices() {}

    // True while a level is shown and paused. Default: false.
    virtual bool IsPlayPaused();
    // True while the level on the play field is being played. Default: false.
    virtual bool IsLevelPlaying() { return false; }
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
EffectsServices* SetEffectsServices(EffectsServices* services);
// The services installed, or the defaults.
EffectsServices& GetEffectsServices();

} // namespace Plix
