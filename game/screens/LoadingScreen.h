// The first screen: a black start delay (full screen only), the partner
// pictures and the maker's animated logo one after another, then the
// loading bar. The loading thread is started on the 40th tick of the
// loading phase; when it has finished the bar fades out and the main menu
// takes over without a transition. When the loading failed (its error was
// reported) the game ends.
#pragma once

#include <memory>
#include <string>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Image;
class MemoryImage;
class ScreenServices;

class LoadingScreen : public Widget, public ButtonListener {
public:
    // The tick of the loading phase on which the loading thread starts.
    static const int kThreadStartTick = 40;

    ScreenServices* mApp; // not owned
    int mStartDelay;      // ticks of black before anything else
    int mFinishCount;     // 0 until the loading has finished, then 1 to 11
    int mTickCount;       // ticks of the loading phase
    std::unique_ptr<Image> mPartnerImage;
    int mPartnerTicks; // ticks the current partner entry shows; 0 none
    int mPartnerCount; // ticks it has shown
    int mPartnerIndex; // number of the current "PartnerImage%d" entry (from 1)
    bool mShowMakerLogo;
    std::unique_ptr<MemoryImage> mBackgroundImage;

    explicit LoadingScreen(ScreenServices* app);
    ~LoadingScreen() override;

    // One partner entry: "name[,ticks]". False for an empty entry.
    static bool ParsePartnerEntry(const std::string& entry, std::string* name, int* ticks);

    bool CheckNextPartnerImage();
    bool DoCheckNextPartnerImage();
    void UpdatePartnerLogo();
    void UpdateLogoAnim();
    void CreateBackgroundImage();

    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char ch) override;
    void ButtonDepress(int) override {}

    void DrawPartner(Graphics* g);
    void DrawLogo(Graphics* g);
    void DrawLoading(Graphics* g);
};

} // namespace Plix
