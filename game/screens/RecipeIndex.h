// One page of the recipe book's index: a title and the recipe names as links
// in two columns, a check mark beside every recipe the player has put on the
// menu. A click opens that recipe in the book. The page is set as an open
// book: a gutter between the columns, striped rows joined by dotted leaders
// to each recipe's number in the book, and a row of the page's dishes below.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/RefCount.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/Element.h"

namespace Plix {

class HyperlinkWidget;
class TutorialDialog;

// A recipe as the book lists it: its name and its choice id.
typedef std::pair<std::string, int> RecipeEntry;

// Book order: names compared byte by byte without regard to case.
struct RecipeVecSort {
    bool operator()(const RecipeEntry& a, const RecipeEntry& b) const;
};

class RecipeIndex : public Widget, public ButtonListener {
public:
    TutorialDialog* mTutorialDialog;       // not owned; receives the clicks
    std::vector<HyperlinkWidget*> mLinks; // owned, children; link id = entry index in the whole list
    std::vector<bool> mDone;               // parallel to mLinks
    int mLeftWidth;
    int mRightWidth;
    int mColumnHeight;
    int mPageNum; // 1 or 2
    // A few of the page's dishes, shown in a row below the columns.
    std::vector<SmartPtr<Element>> mShowcase;
    static constexpr int kMaxShowcase = 5;

    explicit RecipeIndex(TutorialDialog* dialog);
    ~RecipeIndex() override;
    RecipeIndex(const RecipeIndex&) = delete;
    RecipeIndex& operator=(const RecipeIndex&) = delete;

    using Widget::Resize;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;

    // Rebuilds the links for entries first .. last - 1 as page `page`; the
    // entries whose ids are in `done` get the check mark.
    void Init(const std::vector<RecipeEntry>& entries, int page, int first, int last, const std::set<int>& done);
    void CalcLinkDimensions();
    void DeleteLinks();
    bool HasId(int id) const;
    // The bottom of the lower column (0 without links).
    int ColumnsBottom() const;
    // The rectangle the row of dishes fills: below the columns, above the page's end.
    TRect<int> ShowcaseArea() const;

private:
    void MakeShowcase(const std::vector<RecipeEntry>& entries, int first, int last);
    void PlaceShowcase();
};

} // namespace Plix
