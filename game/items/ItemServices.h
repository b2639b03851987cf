// What the items ask of the play field above them: the running level's game
// mode, its particle manager and its tutorial's leave to highlight the robot.
// The play field installs its services when the game starts (see
// game/board/PlayFieldServices.h); until then the defaults answer.
#pragma once

namespace Plix {

class ParticleMgr;

class ItemServices {
public:
    virtual ~ItemServices() {}

    // The game mode of the level shown (1 challenge, 2 relax, 0 otherwise or
    // without a level). Default: 0.
    virtual int GetGameMode();
    // The particle manager of the level shown (the sample tray's sparkles).
    // Default: null.
    virtual ParticleMgr* GetParticleMgr();
    // Whether the robot may show its highlight now: no tutorial runs, or the
    // tutorial allows it. Default: true.
    virtual bool AllowRobotHilite();
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
ItemServices* SetItemServices(ItemServices* services);
// The services installed, or the defaults.
ItemServices& GetItemServices();

} // namespace Plix
