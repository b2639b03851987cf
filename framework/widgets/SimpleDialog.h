// The skinned dialog every dialog of the game is built on: its look and its
// buttons come from a dialog skin (with an optional per-dialog skin
// instance), it may have a third button (1002) spanning the standard pair,
// and it can slide in and out over the screen's edges or zoom in and out
// from a captured picture. A dialog that leaves by a slide or a zoom removes
// itself and goes to deferred deletion when the animation ends.
#pragma once

#include <list>
#include <string>

#include "framework/foundation/RefCount.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/DialogSkinInst.h"

namespace Plix {

class MemoryImage;

class SimpleDialog : public Dialog {
public:
    SmartPtr<DialogSkin> mSkin;
    SmartPtr<DialogSkinInst> mSkinInst;
    MemoryImage* mZoomImage; // owned
    int mScrollTarget;
    int mScrollDir; // +1, -1, 0 none
    int mScrollSpeed;
    bool mScrollVertical;
    int mZoomTick;
    int mZoomTime;
    int mZoomDir;     // 1 in, -1 out, 0 none
    float mZoomFromX; // -1000: the dialog's own centre
    float mZoomFromY;
    float mZoomCenterX;
    float mZoomCenterY;
    float mZoomScale;
    bool mCapturingZoom;
    std::list<Widget*> mZoomHiddenWidgets; // not owned
    bool mKillOnScrollEnd;
    DialogButton* mThirdButton; // owned, button 1002
    bool mThirdButtonAtBottom;

public:
    SimpleDialog(int id, bool isModal, const std::string& header, const std::string& lines, const std::string& footer,
                 int buttonMode);
    ~SimpleDialog() override;

    using Dialog::Resize;

    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void OrderInManagerChanged() override;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;

    void SetupBaseButtons();
    void DoThirdButton(const std::string& label, bool atBottom = false);
    // Nothing inside the dialog takes the mouse any more; its body still does.
    void PreventInteraction();
    void ScrollOn();
    void ScrollOff();
    void ScrollOffHorz(int direction);
    void SetScrollTime(int updates);
    bool IsScrolling();
    void UpdateScroll();
    void ZoomOn();
    void ZoomOff();
    void EndZoom();
    void UpdateZoom();
    void CreateZoomImage();
    void AddZoomWidget(Graphics* g, Widget* widget);
    void DrawZoom(Graphics* g);

    static void StaticInit();
    static void StaticDestroy();

private:
    void LeaveApplication();
    void RemoveAndDelete();
};

} // namespace Plix
