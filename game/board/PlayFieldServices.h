// The play field's answers to what the layers below ask of it (the effects'
// and the items' services: pause, whether the level is being played, game
// mode, particles, the tutorial's leave to highlight the robot), from the
// board shown.
#pragma once

#include "game/effects/EffectsServices.h"
#include "game/items/ItemServices.h"

namespace Plix {

class PlayFieldServices final : public EffectsServices, public ItemServices {
public:
    bool IsPlayPaused() override;
    bool IsLevelPlaying() override;
    int GetGameMode() override;
    ParticleMgr* GetParticleMgr() override;
    bool AllowRobotHilite() override;
};

// Installs the play field's services for the layers below (once; the
// application calls it at start-up, tests that play a board call it too).
void InstallPlayFieldServices();

} // namespace Plix
