#include "game/screens/RecipeIndex.h"

#include <algorithm>
#include <cctype>

#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"
#include "game/screens/TutorialDialog.h"

namespace Plix {

bool RecipeVecSort::operator()(const RecipeEntry& a, const RecipeEntry& b) const
{
    const std::string& x = a.first;
    const std::string& y = b.first;
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        int cx = std::tolower(static_cast<unsigned char>(x[i]));
        int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy)
            return cx < cy;
    }
    return x.size() < y.size();
}

RecipeIndex::RecipeIndex(TutorialDialog* dialog)
    : mTutorialDialog(dialog), mLeftWidth(0), mRightWidth(0), mColumnHeight(0), mPageNum(1)
{
}

RecipeIndex::~RecipeIndex()
{
    DeleteLinks();
}

void RecipeIndex::DeleteLinks()
{
    for (HyperlinkWidget* link : mLinks) {
        RemoveWidget(link);
        delete link;
    }
    mLinks.clear();
    mDone.clear();
}

bool RecipeIndex::HasId(int id) const
{
    for (HyperlinkWidget* link : mLinks)
        if (link->mId == id)
            return true;
    return false;
}

void RecipeIndex::Init(const std::vector<RecipeEntry>& entries, int page, int first, int last,
                       const std::set<int>& done)
{
    DeleteLinks();
    mPageNum = page;
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(entries.size()));
    for (int i = first; i < last; ++i) {
        auto* link = new HyperlinkWidget(i, this);
        link->SetFont(FONT_TINY);
        link->mColor = Color(171, 77, 15);
        link->mOverColor = Color(0, 0, 128);
        link->mLabel = entries[i].first;
        int width = FONT_TINY ? FONT_TINY->StringWidth(link->mLabel) : 0;
        int height = (FONT_TINY ? FONT_TINY->GetHeight() : 0) + 5;
        link->mUnderlineOffset = 2;
        link->Resize(0, 0, width, height);
        mLinks.push_back(link);
        mDone.push_back(done.count(entries[i].second) != 0);
        AddWidget(link);
    }
    CalcLinkDimensions();
    Resize(mX, mY, mWidth, mHeight);
}

void RecipeIndex::CalcLinkDimensions()
{
    mLeftWidth = mRightWidth = mColumnHeight = 0;
    int n = static_cast<int>(mLinks.size());
    if (n == 0)
        return;
    int left = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        int& widest = i < left ? mLeftWidth : mRightWidth;
        widest = std::max(widest, mLinks[i]->mWidth);
    }
    mColumnHeight = left * mLinks[0]->mHeight;
}

void RecipeIndex::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    int n = static_cast<int>(mLinks.size());
    int left = (n + 1) / 2;
    int leftY = 40;
    int rightY = 40;
    for (int i = 0; i < n; ++i) {
        HyperlinkWidget* link = mLinks[i];
        if (i < left) {
            link->Resize(20, leftY, link->mWidth, link->mHeight);
            leftY += link->mHeight;
        } else {
            link->Resize(width - mRightWidth - 20, rightY, link->mWidth, link->mHeight);
            rightY += link->mHeight;
        }
    }
}

void RecipeIndex::Draw(Graphics* g)
{
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(64, 21, 0));
    std::string title = StrSub(138, IntToString(mPageNum), "2");
    if (FONT_LABEL)
        g->DrawString(title, (mWidth - FONT_LABEL->StringWidth(title)) / 2, 25);
    if (!IMAGE_CHECKMARK_MINI)
        return;
    for (size_t i = 0; i < mLinks.size(); ++i) {
        if (!mDone[i])
            continue;
        HyperlinkWidget* link = mLinks[i];
        int x = link->mX - IMAGE_CHECKMARK_MINI->GetWidth() - 2;
        int y = link->mY + (link->mHeight - IMAGE_CHECKMARK_MINI->GetHeight()) / 2;
        g->DrawImage(IMAGE_CHECKMARK_MINI, x, y);
    }
}

void RecipeIndex::ButtonDepress(int id)
{
    PlaySound(SOUND_BUTTON_CLICK);
    if (mTutorialDialog)
        mTutorialDialog->GotoRecipe(id);
}

} // namespace Plix
