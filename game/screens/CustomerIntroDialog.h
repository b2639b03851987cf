// The introduction of one kind of customer: its picture, name, description,
// what it likes and a short remark on its patience. The begin-level screen
// paints it inside its own panel; debug commands open it as a dialog.
#pragma once

#include <memory>
#include <string>

#include "framework/foundation/Rect.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class BeginLevelCharWidget;
class CustomerAnim;
class Image;

class CustomerIntroDialog : public SimpleDialog {
public:
    enum { DIALOG_ID = 14, NUM_CUSTOMERS = 21 };

    BeginLevelCharWidget* mCharWidget; // not owned
    Image* mImage;                     // not owned
    Image* mUnderImage;                // not owned; drawn under the picture in the panel
    int mNewOffsetX;
    int mMinPicY;
    TRect<int> mCelRect;
    std::unique_ptr<CustomerAnim> mAnim; // the figure drawn over the picture (the dog of the dog-bag customer), or null
    std::string mName;
    std::string mDesc;
    std::string mLikes;
    std::string mTypeText;
    int mCustomer; // 0..20
    int mContentBottom;

    explicit CustomerIntroDialog(int customer);
    ~CustomerIntroDialog() override;

    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char key) override;

    void Init(int customer);
    void SetCharWidget(BeginLevelCharWidget* widget);
    // Paints the introduction into the begin-level panel at (x, y); returns
    // the height it needs (at least `height`). Nothing without a portrait.
    int DrawBeginLevel(Graphics* g, int x, int y, int width, int height);

private:
    void Recentre();
    bool IsMarkedNew() const;
    // The name centred over the column and the description below it; returns
    // the y under the description.
    int DrawNameAndDesc(Graphics* g, int x, int nameY, int descY, int width, int nameColor);
};

} // namespace Plix
