// The game with the automatic player at its hands: the real application, its
// real window and event queue, and after each update the player's look at the
// game and its answer in pushed SDL events. Takes the game's own command line
// (-changedir, -record, -play, -demofile); the player's settings come from
// the environment (AutoPlayOptions). While a demo plays back the player only
// watches and reports.
#include <cstdlib>
#include <memory>

#include "AutoPlayer.h"
#include "framework/app/PlatformSDL.h"
#include "game/app/MyApp.h"

namespace {

class AutoPlayApp : public Plix::MyApp {
public:
    std::unique_ptr<PlixTest::AutoPlayer> mPlayer;

    void UpdateFrames() override
    {
        MyApp::UpdateFrames();
        if (mPlayer)
            mPlayer->Tick();
    }

    void PlaySample(int soundId) override
    {
        if (mPlayer)
            mPlayer->HeardSound(soundId);
        MyApp::PlaySample(soundId);
    }

    void PlaySample(int soundId, int pan) override
    {
        if (mPlayer)
            mPlayer->HeardSound(soundId);
        MyApp::PlaySample(soundId, pan);
    }
};

} // namespace

int main(int argc, char** argv)
{
    Plix::SetCmdLineArgs(argc, argv);
    Plix::gMacBuild = false;
    int status = 0;
    {
        AutoPlayApp app;
        app.Init();
        PlixTest::AutoPlayOptions options = PlixTest::AutoPlayOptions::FromEnvironment();
        options.mDrive = !app.mPlayingDemo;
        app.mPlayer.reset(new PlixTest::AutoPlayer(&app, options));
        // Updates run faster than the clock when asked: the demo counts
        // updates, not time, so a playback at any speed follows it.
        if (const char* speed = std::getenv("AUTOPLAY_SPEED"))
            if (std::atof(speed) > 0.0)
                app.mUpdateMultiplier = std::atof(speed);
        app.Start();
        app.Shutdown();
        app.mPlayer.reset();
        if (app.mLoadingFailed)
            status = 1;
    }
    return status;
}
