// How a customer looks: the figure with its animation sets, annoyance tint,
// shake and steam, the order bubble with its lines, the result after paying,
// the patience bar with its stars, and the hearts of a perfect service.
#include "game/board/Customer.h"

#include "framework/foundation/Localizer.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/foundation/Transform.h"
#include "game/board/Board.h"
#include "game/board/BoardServices.h"
#include "game/board/CustomerAnim.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

#include <algorithm>
#include <cstdio>

namespace Plix {

namespace {

// Animation texts for one customer kind, which MakeAnim parses.
struct KindAnims {
    const char* angry;
    const char* happy;
    const char* idle;
};

// Indexed by customer kind; CalcAnimInfo clamps the id into 0..21 before it reads this table.
const KindAnims kKindAnims[CUSTOMER_KIND_COUNT] = {
    {"1,2,5,6,5,6,5,6,5:75,2,1", "8,9,10,11,10,11,10,11", "1:200,2,3,4:200,3,2,1:200,2,3,4:300,3,2"},
    {"1:50,2,3:100,2,1", "1,2,3,2,4,2,4", "2:10,3:10,2:10,3:200,2:10,3:300"},
    {"1,2,3,2,4,2,3,2:500", "1,2,3,4,5,6,7,6,5,4,5,6,7,6,5,4,3", "2,3,2,4,2,3,2:200"},
    {"1,4,5,6,7:200", "1,2,3,4,5,4,3,6,3,4,5,4,3", "1:200,2,3:100,2,1:300,2,3:150,2"},
    {"1,2,3,4:50,2,5,6,1", "1,2,3,2,1,4,5,4,1,2,3,2,1", "1:250,2,3,4:80,2,1:200,2,3,4:30,2,1"},
    {"1,2,3,4,5:300", "1,2,3,4,3,4,3,4", "5:200,4,3,2,1:150,2,3,4,5:300,4,3,2,1:200,2,3,4"},
    {"1,2,3,4:100,3,2,1", "1,2,3,4,5,4,5,4,5", "1:200,5,6,7:200,6,5,1:300,5,6,7:150,6,5"},
    {"3,2,1:500", "1,2,1,3,1,2,1,3,1", "3:225,2,1:150,2,3:250,2,1:130,2"},
    {"2,3:500", "4,5,6,5,4,5,6", "3:200,4,5:40,4,3:250,4,5:70,4,2,1:150,2"},
    {"1,2,3,2,1,4,1,2,3,2,1", "1,5,6,7,6,7,6,7,8", "1:200,4:100,1:100,5:100,1:100,4:200,5:100"},
    {"1,2,3:100,2", "1,2,3,4,5,4,5,4,5,4,3,2,1", "3:200,2,1:75,2,3:300,2,1:100,2"},
    {"1,2,3,4,5,4,3,2,1,2,3,4,5,4,3,2,1", "6,7,8,9,8,10,8,9,8,10,8,9,8,10", "1:200,2,3:200,2,1:200,2,3,4:300,3,2"},
    {"1,2,3,4,5,6:500", "1,7,8,7,1,9,10,9", "1:200,7:20,1:200,7:20,1:20,7:20"},
    {"1,2,3,2,1,4,5,4,1,2,3,2,1:500", "1,6,1,7,1,6,1,7,1", "1:100,8,9:200,8,1:200"},
    {"2,3:150,4,5:500", "1,2,3,2,1,2,3,2,1", "2,3:40,4,5:200,2,3:70,4,5:250"},
    {"12,11,10,11,12,11,10,11,12,11,10,11,12:500", "14:6,15:6,16:50,15", "1:200,2,3,4:50,3,2,1:100"},
    {"11,13,11,12,11,13,11,12,11,13,11:500", "8:4,9:4,14:4,15:4,16:4,15:4,14:4,13", "1:200,2,3,4:20,2,1:100"},
    {"8,9,10,11,12,11,10,11,12,11,10,11,12,11,10,9,8,1:500", "8:4,9:4,13:4,14:4,15:4,16", "1:200,2,3:100,2,1:100"},
    {"12,11,10,11,12,11,10,11,12,11,10,11,12:500", "8:4,9:4,14:4,15:4,16", "1:200,2,3,4:100,3,2"},
    {"12,11,10,11,12,11,10,11,12:500", "8:4,9:4,13,14,15,16,15,14,13", "1:200,2,3,4,5,6,7"},
    {"10,11,10,12,10,11,10,12,10,11:500", "8:4,9:4,13:4,14:4,15:4,14:4,13:4,14:4,15:4", "2:200,2,3,4:300,3"},
    {"12,11,10,11,12,11,10,11,12,11,10,11,12:500", "8:4,9:4,14:4,15:4,16", "1:200,2,3,4:100,3,2"},
};

// Text for the short angry-transition sequence; kinds without a case get the single-cel text "1".
const char* AngryTransString(int kind)
{
    switch (kind) {
    case 7: return "3";
    case 14: return "5";
    case 15:
    case 18:
    case 19:
    case 21: return "9,10,11,12";
    case 16: return "9,10,11";
    case 20: return "8,9,10";
    default: return "1";
    }
}

// The highest 0-based cel of an animation, or the kind's fixed value.
int GetMaxFrameInAnim(const AnimInfo& anim, int kind)
{
    // CalcAnimInfo uses the result as the extra cel offset of the happy animation. Kinds with a
    // fixed value, and every kind from 16 up, skip the scan of the angry animation.
    switch (kind) {
    case 0:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15: return 0;
    case 8: return 5;
    default: break;
    }
    if (kind >= 16)
        return 0;
    // The cel 0 that MakeAnim appends never raises this maximum.
    int best = 0;
    for (int cel : anim.mFrameMap)
        best = std::max(best, cel);
    return best;
}

// When extraFrame is set, cel 0 with a per-frame delay of 100 is appended before Compute runs, so
// the computed length includes it.
AnimInfo* MakeAnim(const char* text, int type, int delay, int extraOffset, int extraFrame)
{
    AnimInfo* info = GetAnimInfoFromString(text, -1, extraOffset, nullptr);
    if (extraFrame) {
        info->mFrameMap.push_back(0);
        info->mPerFrameDelay.push_back(100);
    }
    info->mAnimType = type;
    info->mFrameDelay = delay;
    info->Compute(static_cast<int>(info->mFrameMap.size()));
    return info;
}

struct HeadOffset {
    int hx, hy;
};

// Head position within a kind's figure picture; GetHeadPos adds it to the picture offset.
HeadOffset GetHeadOffset(int kind)
{
    static const HeadOffset table[CUSTOMER_KIND_COUNT] = {
        {76, 0}, {43, 0}, {55, 0}, {42, 0}, {62, 5},  {38, 5},  {48, 10}, {45, 5}, {82, 25}, {35, 0},  {104, 5},
        {32, 5}, {80, 10}, {93, 5}, {64, 5}, {45, 0}, {45, 5}, {50, 0},  {60, 20}, {53, 0}, {30, 5},  {60, 20}};
    // An id outside the table yields an x offset of -100.
    if (kind < 0 || kind >= CUSTOMER_KIND_COUNT)
        return {-100, 0};
    return table[kind];
}

// The lead rank of an order line's item kind (-1: never the lead).
int LeadRank(int type)
{
    // A lower rank wins the lead place in DoArrangeItems.
    switch (type) {
    case 246:
    case 250:
    case 252: return 0;
    case 256: return 1;
    case 259: return 2;
    case 247:
    case 257: return 3;
    case 128:
    case 129:
    case 130:
    case 150:
    case 151:
    case 152:
    case 258:
    case 260: return 4;
    case 248:
    case 251: return 5;
    default: return -1;
    }
}

} // namespace

// Each case is a figure picture's offset from the customer's position. The final +3 applies to
// every kind, including unlisted ones; for example, kind 0 ends at (-5, 31).
void Customer::GetImageOffset(int kind, int& dx, int& dy)
{
    switch (kind) {
    case 0: dx = -5; dy = 28; break;
    case 1:
    case 9: dx = 15; dy = 0; break;
    case 2: dx = 5; dy = 0; break;
    case 3: dx = 20; dy = 1; break;
    case 4:
    case 14:
    case 19: dx = 0; dy = -10; break;
    case 5: dx = 25; dy = -5; break;
    case 6: dx = 10; dy = 0; break;
    case 7: dx = 20; dy = 0; break;
    case 8: dx = -20; dy = -20; break;
    case 11: dx = 25; dy = 0; break;
    case 12: dx = -15; dy = -5; break;
    case 13: dx = -25; dy = -20; break;
    case 16: dx = -12; dy = -10; break;
    case 17: dx = 20; dy = -5; break;
    case 18:
    case 21: dx = -30; dy = -30; break;
    case 20: dx = 0; dy = 5; break;
    default: dx = 0; dy = 0; break;
    }
    dy += 3;
}

// The fixed cel GetFigureCel shows for a customer that was served only after its wait passed the
// third patience threshold; unlisted kinds use cel 0.
int Customer::GetAngryLeaveAnimFrame(int kind)
{
    switch (kind) {
    case 0:
    case 14: return 4;
    case 3: return 6;
    case 5:
    case 6: return 3;
    case 7: return 2;
    case 12: return 5;
    case 20: return 10;
    default: return 0;
    }
}

void Customer::DeleteAnims()
{
    for (auto& anim : mAnims)
        anim.reset();
    mExtraFigure.reset();
}

void Customer::CalcAnimInfo()
{
    // Frees the previous sets first, so CalcAnimInfo can run again (as DebugArrange does) without
    // keeping stale animations.
    DeleteAnims();
    const int kind = std::max(0, std::min(mCustomerId, CUSTOMER_KIND_COUNT - 1));
    const KindAnims& k = kKindAnims[kind];
    // Kinds below 16 get the extra cel 0 appended to their angry loop.
    mAnims[ANIM_ANGRY].reset(MakeAnim(k.angry, AnimType_Loop, 8, 0, kind < 16));
    const int offset = GetMaxFrameInAnim(*mAnims[ANIM_ANGRY], kind);
    // The happy cels are shifted by the angry animation's highest cel (or the kind's fixed value).
    mAnims[ANIM_HAPPY].reset(MakeAnim(k.happy, AnimType_Once, 8, offset, false));
    mAnims[ANIM_IDLE].reset(MakeAnim(k.idle, AnimType_Loop, 8, 0, false));
    // Only the OldChap has a real reading animation; every other kind shows one cel while reading
    // a second order.
    mAnims[ANIM_READING].reset(MakeAnim(kind == CUSTOMER_OLDCHAP ? "17:4,18:4,19:4,20:4,21:200,20:4,19:4,18:4,17:85" : "1",
                                        AnimType_Loop, 8, 0, false));
    mAnims[ANIM_ANGRY_TRANS].reset(MakeAnim(AngryTransString(kind), AnimType_Once, 4, 0, false));
    // Image id 333 becomes figure number 22 inside CustomerAnim, the one number it gives real
    // sequences.
    if (kind == CUSTOMER_DOGBAG)
        mExtraFigure.reset(new CustomerAnim(333));
}

void Customer::DebugArrange()
{
    CalcAnimInfo();
    ArrangeItems();
    // Every order line must hold an item here, because it is dereferenced without a check.
    for (ItemInfo& line : mItems)
        line.mItem->DebugArrange();
}

bool Customer::WriteCustomerImageHeights()
{
    // Relative to the working folder; the file is overwritten on each call.
    FILE* file = std::fopen("_customers.txt", "w");
    if (!file)
        return false;
    // Kinds 0 through 20 are reported; a kind whose image or string id is missing is skipped.
    for (int kind = 0; kind <= 20; ++kind) {
        const int id = 311 + kind;
        Image* image = GetImageById(id);
        const char* name = GetStringIdById(id);
        if (!image || !name)
            continue;
        int dx = 0;
        int dy = 0;
        GetImageOffset(kind, dx, dy);
        // Takes 132 minus the kind's vertical offset as the height needed; for example, kind 0 has
        // dy 31, so it needs 101 rows.
        const int needed = 132 - dy;
        const int unused = image->GetCelHeight() - needed;
        // Savings are the unused rows times the picture width times the cel count.
        const int savings = unused * image->mWidth * image->GetNumCels();
        std::fprintf(file, "%s\tNeeded=%d\tUnused=%d\tSavings=%d\n", name, needed, unused, savings);
    }
    // The result is true only when the file also closes without error.
    return std::fclose(file) == 0;
}

// Uses mY, not GetCenterY. For example, kind 0 at (300, 200) gives dx -5, dy 31 and head x 76, so
// the position is (211, 239).
PlixVector2 Customer::GetHeadPos(bool withExtra) const
{
    int dx = 0;
    int dy = 0;
    GetImageOffset(mCustomerId, dx, dy);
    const HeadOffset h = GetHeadOffset(mCustomerId);
    float x = static_cast<float>(mX + dx + h.hx - 160);
    float y = static_cast<float>(mY + dy + 8);
    // With withExtra the head's own y offset is added, plus 4 pixels per remaining walk-in tick
    // for every kind except the Ninja; Draw uses this form to place the steam.
    if (withExtra) {
        y += static_cast<float>(h.hy);
        if (mCustomerId != CUSTOMER_NINJA)
            y += static_cast<float>(4 * mWalkTimer);
    }
    return PlixVector2(x, y);
}

void Customer::PopulateHeartList(int delay)
{
    // Without a board there is no particle manager, so no hearts appear.
    if (mBoard == nullptr)
        return;
    const PlixVector2 head = GetHeadPos(false);
    // Four hearts spread at x offsets 0, -10, 10 and -20 around the head.
    const int xs[4] = {0, -10, 10, -20};
    for (int i = 0; i < 4; ++i) {
        Particle* heart = new Particle(PARTICLE_HEART);
        heart->pos = PlixVector2(static_cast<float>(static_cast<int>(head.x) + xs[i]),
                                 static_cast<float>(static_cast<int>(head.y)));
        // Each heart starts 15 ticks after the previous one; with delay 10 the start ages are -10,
        // -25, -40 and -55.
        heart->age = -delay - 15 * i;
        heart->lifetime = 75;
        // The board's particle manager receives each heart.
        mBoard->mParticleMgr->AddParticle(heart);
    }
}

int Customer::GetFigureCel(int* tint) const
{
    *tint = 255;
    // Outside annoyance the tint stays at 255. An annoyed customer not yet served takes its tint
    // from LinearCombine over mAnnoyedTime with 255, 80 and 100.
    if (mAnnoyedTime >= 1 && !mComplete)
        *tint = LinearCombine(mAnnoyedTime, 255, 80, 100);
    if (!mAnims[ANIM_IDLE])
        return 0;
    // Reading a second order outranks every other state, with time counted from the start of the
    // reading window.
    if (mNextOrderTimer > 0 && mNextOrderTimer <= mNextOrderDelay)
        return mAnims[ANIM_READING]->GetCel(mNextOrderDelay - mNextOrderTimer);
    // Happy cases: while the happy delay runs, the idle loop continues. A customer served only
    // after its wait passed mPatience[2] shows its fixed angry-leave cel instead of the happy
    // sequence.
    if (mHappyTimer > 0) {
        if (mHappyDelay > 0)
            return mAnims[ANIM_IDLE]->GetCel(mAge + mRandPhase);
        if (mComplete && mWait >= mPatience[2])
            return GetAngryLeaveAnimFrame(mCustomerId);
        return mAnims[ANIM_HAPPY]->GetCel(mHappyTimer);
    }
    if (mAngryTimer < 1)
        return mAnims[ANIM_IDLE]->GetCel(mAge + mRandPhase);
    if (!mComplete) {
        const int p = mAngryTimer % 250;
        if (mAnnoyedTime == 0)
            *tint = std::max(80, std::min(255, 255 - ((mWait - mAngryStart) / 250) * 50));
        // Within each 250-tick cycle, the transition plays for the first 100 ticks and the angry
        // loop for the rest.
        if (p >= 100)
            return mAnims[ANIM_ANGRY]->GetCel(p - 100);
        return mAnims[ANIM_ANGRY_TRANS]->GetCel(p);
    }
    return 0;
}

void Customer::Draw(Graphics* g)
{
    Image* image = GetImageById(GetImageId());
    if (image == nullptr)
        return;
    int dx = 0;
    int dy = 0;
    GetImageOffset(mCustomerId, dx, dy);
    const int drawnY = GetCenterY();
    // The figure's picture is placed 160 left of the customer's x, plus the kind's offset; the y
    // comes from the drawn centre, which can differ from mY.
    int x = mX + dx - 160;
    int y = drawnY + dy + 8;
    int tint = 255;
    const int cel = GetFigureCel(&tint);
    // Shake applies only to an angry customer that is not served and not happy.
    if (mAngryTimer >= 1 && !mComplete && mHappyTimer <= 0) {
        x += mShakeX;
        y += mShakeY;
    }
    const int alpha = GetAlpha();
    // Colorize is switched on only when needed. The colour keeps red full and scales green and
    // blue by the tint, so annoyance reddens the figure.
    const bool colorize = tint != 255 || alpha != 255;
    if (colorize) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, tint, tint, alpha));
    }
    if (cel >= 0 && cel < image->GetNumCels())
        DrawImageHilite(g, image, x, y, image->GetCelRect(cel), 64, mHilite);
    // The DogBag's dog is drawn at the owner's position while colorize is still on, so it takes
    // the same tint and alpha.
    if (mExtraFigure)
        mExtraFigure->Draw(g, this, x, y);
    if (colorize)
        g->SetColorizeImages(false);
    if (IsAnnoyed(false) && IMAGE_BOILINGPOTANIM_BOILSTEAM != nullptr) {
        Image* steam = IMAGE_BOILINGPOTANIM_BOILSTEAM;
        const int cels = std::max(1, steam->GetNumCels());
        const PlixVector2 head = GetHeadPos(true);
        // The steam cel advances once every 6 age ticks; the cloud is centred on the head with its
        // bottom 15 below the head point.
        const TRect<int> r = steam->GetCelRect((mAge / 6) % cels);
        g->DrawImage(steam, static_cast<int>(head.x) - r.mWidth / 2, static_cast<int>(head.y) + 15 - r.mHeight, r);
    }
}

void Customer::DrawLocalizedResult(Graphics* g, int points, int drawnY)
{
    struct Look {
        Image* star;
        Color text;
        Color outline;
    };
    const Look looks[5] = {
        {IMAGE_RED_STAR, Color(125, 2, 2), Color(238, 197, 196)},
        {IMAGE_RED_STAR, Color(125, 2, 2), Color(238, 197, 196)},
        {IMAGE_YELLOW_STAR, Color(136, 87, 22), Color(252, 255, 210)},
        {IMAGE_GREEN_STAR, Color(0, 129, 30), Color(0, 247, 35)},
        {IMAGE_GREEN_STAR, Color(2, 82, 21), Color(0, 247, 35)},
    };
    // Out-of-range points are clamped to 1..5, so looks[points - 1] and string ids 34..38 stay in
    // range.
    points = std::max(1, std::min(points, 5));
    const Look& look = looks[points - 1];
    const int stringId = 33 + points;
    if (Font* font = FONT_MEDIUM_OUTLINE2) {
        // The text's vertical shift is read from the string's "dy" property, with 0 as default.
        const int dy = StrGetIntByName(stringId, "dy", 0);
        FontLayerColorScope layers(font);
        font->SetLayerColor("Outline", look.outline);
        g->SetFont(font);
        g->SetColor(look.text);
        // The text is word-wrapped in a 160-wide box centred on the customer's x.
        g->WriteWordWrapped(TRect<int>(mX - 80, drawnY + dy - 40, 160, 200), StrLookup(stringId), -1, 0);
    }
    if (Image* star = look.star) {
        const int step = star->mWidth + 1;
        // Centres the star row on mX. For example, with a 15-wide star the step is 16, and 3 stars
        // start at mX - 23.
        const int left = mX - (points * step - 1) / 2;
        for (int i = 0; i < points; ++i)
            g->DrawImage(star, left + i * step, drawnY);
    }
}

void Customer::DrawOrder(Graphics* g)
{
    // The bubble stays hidden for the first 100 ticks of walking in.
    if (IsWalkingIn() && mAge <= 99)
        return;
    const int drawnY = GetCenterY();
    // Same bubble origin that ArrangeItems subtracts from the laid-out positions.
    const int bx = mX - 81;
    const int by = drawnY - 45;
    const int anger = IsAnnoyed(false) ? mAngryStart * 3 / 4 : mAngryStart;
    // The bad bubble appears once the wait reaches the anger start (three quarters of it when
    // annoyed), unless the customer is relaxed.
    Image* bubble = (mWait >= anger && !mRelax) ? IMAGE_SPEECHBUBBLE_BAD : IMAGE_SPEECHBUBBLE_PERFECT;
    if (bubble != nullptr)
        g->DrawImage(bubble, bx, by);
    // The result replaces the order only after paying, and only from the 21st tick of leaving.
    const bool showResult = mPrice >= 1 && mLeaveTimer >= 21;
    // The dog's treat in its own thought bubble.
    for (ItemInfo& line : mItems) {
        if (!line.mSeparate || !line.mShow || showResult)
            continue;
        const bool delivered = line.mDelivered >= line.mCount;
        // An undelivered treat's bubble is hidden before age 51 and blinks until age 110, hidden
        // on odd 15-tick steps; for example, age 70 gives step 1 (hidden) and age 80 gives step 2
        // (shown).
        if (!delivered && (mAge < 51 || (mAge < 110 && ((mAge - 50) / 15) % 2 == 1)))
            continue;
        if (IMAGE_THOUGHTBUBBLE != nullptr)
            g->DrawImage(IMAGE_THOUGHTBUBBLE, mX - 126, drawnY + 75);
    }
    if (showResult) {
        // mTipPoints is clamped to 1..5 before it indexes the pictures and their offsets.
        const int k = std::max(1, std::min(mTipPoints, 5)) - 1;
        if (GetBoardServices().IsLocalized()) {
            DrawLocalizedResult(g, k + 1, drawnY);
        } else {
            Image* const service[5] = {IMAGE_SERVICE_1, IMAGE_SERVICE_2, IMAGE_SERVICE_3, IMAGE_SERVICE_4,
                                       IMAGE_SERVICE_5};
            static const int offsets[5][2] = {{51, 17}, {49, 7}, {49, 8}, {44, 7}, {36, 7}};
            if (service[k] != nullptr)
                g->DrawImage(service[k], bx + offsets[k][0], by + offsets[k][1]);
        }
        // The tip line appears only when the board took the money and the tip is positive.
        if (mPaid && mTip > 0 && FONT_SMALL != nullptr) {
            g->SetFont(FONT_SMALL);
            g->SetColor(Color(0, 0, 0));
            DrawCenteredString(g, StrSub(8, GetMoneyString(mTip, true)), mX, drawnY + 30);
        }
        return;
    }
    g->PushState();
    // Item positions are relative to the customer after ArrangeItems, so drawing is translated to
    // (mX, drawnY).
    g->Translate(mX, drawnY);
    for (ItemInfo& line : mItems) {
        if (!line.mShow)
            continue;
        Item* item = line.mItem.get();
        const int flying = static_cast<int>(line.mFlies.size());
        // Units still flying into the bubble do not count as done yet. For example, count 3,
        // delivered 2 and 1 flying gives doneShown 1.
        const int doneShown = std::max(0, line.mDelivered - flying);
        const PlixVector2 home = item->mPos;
        const bool hilite = item->mHilite;
        for (int n = 0; n < line.mCount; ++n) {
            const int back = line.mCount - 1 - n;
            // The shared item is drawn once per unit: copy n sits 8 left and 4 up for each copy in
            // front of it, and the front copy sits at home.
            item->SetPos(home.x - static_cast<float>(8 * back), home.y - static_cast<float>(4 * back));
            Item::mBlackAndWhite = n < doneShown;
            // Done copies draw in black and white, and only the first open copy carries the line's
            // highlight.
            item->mHilite = hilite && n == doneShown;
            item->Draw(g);
            Item::mBlackAndWhite = false;
            // The item's bubbles go only on the front copy, and only while that copy is still
            // open.
            if (n == line.mCount - 1 && n >= line.mDelivered)
                item->DrawBubbles(g);
        }
        // Restores the position and highlight changed by the copy loop, because the layout and the
        // drop checks read them.
        item->SetPos(home.x, home.y);
        item->mHilite = hilite;
        for (ItemFly& fly : line.mFlies)
            fly.mItem->Draw(g);
        if (doneShown >= line.mCount && IMAGE_CHECKMARK != nullptr)
            g->DrawImage(IMAGE_CHECKMARK, static_cast<int>(home.x) + 5 - IMAGE_CHECKMARK->mWidth / 2,
                         static_cast<int>(home.y) + 5 - IMAGE_CHECKMARK->mHeight);
    }
    g->PopState();
}

void Customer::DrawStarBar(Graphics* g)
{
    if (IsWalkingIn())
        return;
    const int drawnY = GetCenterY();
    const int bx = mX - 81;
    const int by = drawnY - 45;
    const bool annoyed = IsAnnoyed(false);
    Image* widget = annoyed ? IMAGE_PATIENCE_WIDGET_ANNOY : IMAGE_PATIENCE_WIDGET;
    if (widget != nullptr)
        g->DrawImage(widget, mX - 26, drawnY + 55);
    // An annoyed customer shows half its stars, rounded up; the result is clamped to 1..6 so the
    // cel indexes below stay valid.
    int n = annoyed ? (mNumStars + 1) / 2 : mNumStars;
    n = std::max(1, std::min(n, 6));
    int points = 1;
    int lo = mPatience[3];
    int hi = mPatience[4];
    // The first threshold not yet reached gives the points and the bar's span. For example,
    // thresholds {100,200,300,400,500} with wait 250 give k 2, 3 points and a span of 200..300.
    // Past mPatience[3] the result is 1 point over 300..400..500 as set above.
    for (int k = 0; k < 4; ++k) {
        if (mWait < mPatience[k]) {
            points = 5 - k;
            lo = k == 0 ? 0 : mPatience[k - 1];
            hi = mPatience[k];
            break;
        }
    }
    // In a challenge the bar spans the whole patience rather than one step.
    if (mChallenge) {
        lo = 0;
        hi = mPatience[4];
    }
    const float len = static_cast<float>(std::max(hi - lo, 1));
    // f is the share of the span still left, clamped to 0..1; in the example above it is 0.5.
    const float f = std::max(0.0f, std::min(1.0f, static_cast<float>(hi - mWait) / len));
    if (IMAGE_PATIENCE_BAR_BASE != nullptr && n - 1 < IMAGE_PATIENCE_BAR_BASE->GetNumCels())
        g->DrawImage(IMAGE_PATIENCE_BAR_BASE, bx + 57, by + 120, IMAGE_PATIENCE_BAR_BASE->GetCelRect(n - 1));
    if (IMAGE_PATIENCE_BAR != nullptr && n - 1 < IMAGE_PATIENCE_BAR->GetNumCels()) {
        TRect<int> r = IMAGE_PATIENCE_BAR->GetCelRect(n - 1);
        // Bar width grows by 12 per star beyond the first and is capped by the cel width. For
        // example, n 3 and f 0.5 give (24 + 14) * 0.5 = 19.
        r.mWidth = std::min(static_cast<int>(static_cast<float>(12 * (n - 1) + 14) * f), r.mWidth);
        if (r.mWidth > 0)
            g->DrawImage(IMAGE_PATIENCE_BAR, bx + 58, by + 122, r);
    }
    // Notches exist only between stars, so one star draws none and the cel is n - 2.
    if (n > 1 && IMAGE_PATIENCE_BAR_NOTCHES != nullptr && n - 2 < IMAGE_PATIENCE_BAR_NOTCHES->GetNumCels())
        g->DrawImage(IMAGE_PATIENCE_BAR_NOTCHES, bx + 69, by + 122, IMAGE_PATIENCE_BAR_NOTCHES->GetCelRect(n - 2));
    // frozen can only be true with a board, so mBoard is set inside the ice branch below.
    const bool frozen = mBoard != nullptr && mBoard->IsPatienceFrozen();
    // Past the last threshold no star shows, unless patience is frozen or a robot is serving.
    if (mWait >= mPatience[4] && !frozen && !mRobotServing)
        points = 0;
    if (IMAGE_PATIENCE_STAR != nullptr)
        for (int i = 0; i < points; ++i)
            g->DrawImage(IMAGE_PATIENCE_STAR, bx + 56 + 15 * i, by + 102);
    if (frozen && IMAGE_PATIENCE_ICE != nullptr) {
        Image* ice = IMAGE_PATIENCE_ICE;
        if (mAllHappyTimer > 0) {
            // While the all-happy timer runs, the ice is scaled by 1 + 4 * timer / 50 (5 at timer
            // 50) about its centre.
            const float s = 1.0f + 4.0f * static_cast<float>(mAllHappyTimer) / 50.0f;
            Transform t;
            t.Scale(s, s);
            g->DrawImageTransformF(ice, t, static_cast<float>(bx + 48 + ice->mWidth / 2),
                                   static_cast<float>(by + 92 + ice->mHeight / 2));
        } else {
            const int left = mBoard->mAllHappyTicks;
            // In its last 200 ticks the frozen ice blinks, alternating every 20 ticks of the
            // board's count.
            if (left > 200 || (left / 20) % 2 == 0)
                g->DrawImage(ice, bx + 48, by + 92);
        }
    }
}

// ---- Bubble layout ----

namespace {

// A line's bounds grow by its earlier copies, 8 left and 4 up each.
TRect<int> GrowByCopies(TRect<int> r, int count)
{
    // For example, count 3 gives extra 2, so x moves 16 left, y moves 8 up, and width and height
    // grow by 16 and 8. A count of 1 leaves the bounds unchanged.
    const int extra = count - 1;
    r.mX -= 8 * extra;
    r.mY -= 4 * extra;
    r.mWidth += 8 * extra;
    r.mHeight += 4 * extra;
    return r;
}

} // namespace

TRect<int> Customer::ItemInfo::ElementGetBounds() const
{
    return GrowByCopies(mItem->ElementGetBounds(), mCount);
}

TRect<int> Customer::ItemInfo::ElementGetBoundsMinusFlair() const
{
    return GrowByCopies(mItem->ElementGetBoundsMinusFlair(), mCount);
}

PlixVector2 Customer::ItemInfo::ElementGetPosDelta() const
{
    PlixVector2 d = mItem->ElementGetPosDelta();
    // Adds the same per-copy shift, so a line placed by its upper-left corner leaves room for the
    // copies stacked behind it.
    d.x += static_cast<float>(8 * (mCount - 1));
    d.y += static_cast<float>(4 * (mCount - 1));
    return d;
}

void Customer::ItemInfo::ElementSetUpperLeftCorner(int x, int y)
{
    const PlixVector2 d = ElementGetPosDelta();
    // Puts the item so that the line's grown bounds start at (x, y).
    mItem->SetPos(static_cast<float>(x) + d.x, static_cast<float>(y) + d.y);
}

void Customer::ItemInfo::SetPos(float x, float y)
{
    mItem->SetPos(x, y);
}

void Customer::ArrangeItems()
{
    // DoArrangeItems lays out in bubble coordinates; subtracting 81 and 45 turns them into the
    // customer-relative positions DrawOrder translates by.
    DoArrangeItems();
    // Both the current order and the next one are shifted, and each call shifts them again.
    for (std::vector<ItemInfo>* lines : {&mItems, &mNextItems})
        for (ItemInfo& line : *lines)
            line.mItem->SetPos(line.mItem->mPos.x - 81, line.mItem->mPos.y - 45);
}

namespace {

// The inside of the order bubble picture, within its rim, in the
// coordinates items are laid out in.
constexpr int kBubbleTop = 7;
constexpr int kBubbleLeft = 12;
constexpr int kBubbleRight = 154;
constexpr int kBubbleBottom = 94;
// How far down the rounded corners reach, and how far in they are at the top.
constexpr int kBubbleCorner = 12;
constexpr int kBubbleCornerInset = 8;

// Moves a line of the order by the least that brings its bounds inside the
// bubble's rim (towards the middle on the side it crosses).
void MoveInsideBubble(Customer::ItemInfo* line)
{
    const TRect<int> b = line->ElementGetBounds();
    // For example, bounds starting at x 5 give dx +7. A line crossing both sides gets the sum of
    // the two corrections.
    const int dx = std::max(0, kBubbleLeft - b.mX) + std::min(0, kBubbleRight - (b.mX + b.mWidth));
    const int dy = std::max(0, kBubbleTop - b.mY) + std::min(0, kBubbleBottom - (b.mY + b.mHeight));
    if (dx != 0 || dy != 0)
        line->SetPos(line->mItem->mPos.x + static_cast<float>(dx), line->mItem->mPos.y + static_cast<float>(dy));
}

} // namespace

void Customer::DoArrangeItems()
{
    std::vector<ItemInfo*> lines;
    int r = 0;
    bool allRearrange = true;
    int lead = -1;
    int leadRank = 100;
    for (size_t i = 0; i < mItems.size(); ++i) {
        ItemInfo& line = mItems[i];
        // The DogBag's last line, when there is more than one, goes into its own thought bubble
        // below, is marked separate and not required, and takes no part in the layout.
        if (mCustomerId == CUSTOMER_DOGBAG && i + 1 == mItems.size() && mItems.size() > 1) {
            line.SetPos(0, 140);
            line.mSeparate = true;
            line.mRequired = false;
            continue;
        }
        // r is the deepest line below its origin, plus 4 per stacked copy, clamped to 60..75
        // below; rows of two or three stand on it.
        r = std::max(r, line.mItem->GetHeightFromOrigin() + 4 * line.mCount);
        if (!line.mItem->mBoardFlag1)
            allRearrange = false;
        const int rank = LeadRank(line.mItem->mType);
        // Ties go to the later line, because the rank check uses <=.
        if (rank >= 0 && rank <= leadRank) {
            leadRank = rank;
            lead = static_cast<int>(lines.size());
        }
        lines.push_back(&line);
    }
    r = std::max(60, std::min(r, 75));
    const int count = static_cast<int>(lines.size());
    auto placeBottom = [](ItemInfo* line, int x, int bottom) {
        const TRect<int> b = line->ElementGetBounds();
        const PlixVector2 d = line->ElementGetPosDelta();
        line->SetPos(static_cast<float>(x), static_cast<float>(bottom - b.mHeight) + d.y);
    };
    // With three lines and a lead, the lead goes to the bottom middle and the other two to the
    // upper corners.
    if (lead >= 0 && count == 3) {
        std::swap(lines[static_cast<size_t>(lead)], lines[2]);
        // The two upper items stand on y 40, but one taller than the room
        // above that is lowered until its top is inside the bubble's edge.
        // A wide one is moved in from the bubble's side.
        for (size_t i = 0; i < 2; ++i) {
            ItemInfo* line = lines[i];
            // An upper item stands on y 40 unless it is taller; for example, a 50-high item stands
            // on 57, so its top meets kBubbleTop.
            placeBottom(line, i == 0 ? 30 : 130, std::max(40, line->ElementGetBounds().mHeight + kBubbleTop));
            // Near the top the bubble's corners round off: an item reaching
            // up there keeps further in from the side.
            const TRect<int> b = line->ElementGetBounds();
            const int corner = b.mY < kBubbleTop + kBubbleCorner ? kBubbleCornerInset : 0;
            const int shift = i == 0 ? std::max(0, kBubbleLeft + corner - b.mX)
                                     : std::min(0, kBubbleRight - corner - (b.mX + b.mWidth));
            line->SetPos(line->mItem->mPos.x + static_cast<float>(shift), line->mItem->mPos.y);
        }
        placeBottom(lines[2], 84, 78);
        return;
    }
    // With four lines the lead moves to the lower-right slot only when every line's item has
    // mBoardFlag1 set.
    if (lead >= 0 && count == 4 && allRearrange)
        std::swap(lines[static_cast<size_t>(lead)], lines[3]);
    switch (count) {
    case 1: {
        const TRect<int> b = lines[0]->ElementGetBounds();
        // A single line is centred on the bubble point (84, 42).
        lines[0]->ElementSetUpperLeftCorner(84 - b.mWidth / 2, 42 - b.mHeight / 2);
        break;
    }
    case 2: {
        const int w0 = lines[0]->ElementGetBounds().mWidth;
        const int w1 = lines[1]->ElementGetBounds().mWidth;
        // The row's width, with a 10 gap, is capped at 158. For example, widths 60 and 50 give
        // total 120: the first starts at x 24 and the second at 94.
        const int total = std::min(w0 + w1 + 10, 158);
        const PlixVector2 d0 = lines[0]->ElementGetPosDelta();
        const PlixVector2 d1 = lines[1]->ElementGetPosDelta();
        int y0 = r;
        int y1 = r;
        // When the two lines are too wide together and the second is a single unit, they are
        // staggered at y 32 and 60.
        if (w0 + w1 > 158 && lines[1]->mCount == 1) {
            y0 = 32;
            y1 = 60;
        }
        lines[0]->SetPos(static_cast<float>(84 - total / 2) + d0.x, static_cast<float>(y0));
        lines[1]->SetPos(static_cast<float>(84 - total / 2 + total - w1) + d1.x, static_cast<float>(y1));
        // Two wide items (two plates) would reach over the bubble's rim on
        // both sides: each is moved in from the side it crosses, so that they
        // overlap a little in the middle instead.
        for (ItemInfo* line : {lines[0], lines[1]})
            MoveInsideBubble(line);
        break;
    }
    case 3:
        lines[0]->SetPos(40, static_cast<float>(r));
        lines[1]->SetPos(85, static_cast<float>(r));
        lines[2]->SetPos(130, static_cast<float>(r));
        break;
    // Four lines form two columns at x 48 and 115, with rows at y 35 and 75.
    case 4: {
        const int xs[2] = {48, 115};
        for (int col = 0; col < 2; ++col) {
            ItemInfo* upper = lines[static_cast<size_t>(col)];
            ItemInfo* lower = lines[static_cast<size_t>(col + 2)];
            upper->SetPos(static_cast<float>(xs[col]), 35);
            lower->SetPos(static_cast<float>(xs[col]), 75);
            // s is how far the gap between the two tops falls short of 35. When it is negative,
            // the upper item rises by 2/3 of it and the lower one drops by 1/3; for example, s -9
            // gives y 29 and 78.
            const int s = lower->ElementGetBoundsMinusFlair().mY - upper->ElementGetBoundsMinusFlair().mY - 35;
            if (s < 0) {
                upper->SetPos(static_cast<float>(xs[col]), static_cast<float>(35 + 2 * s / 3));
                lower->SetPos(static_cast<float>(xs[col]), static_cast<float>(75 - s / 3));
            }
            // A tall pair (a large drink over a sandwich) would stick out of
            // the bubble: the upper item comes down inside its top edge and
            // the lower one makes room down to the bottom edge, so that they
            // overlap as little as the bubble allows; a wide one is moved in
            // from the bubble's side.
            const TRect<int> ub = upper->ElementGetBounds();
            const int down = std::max(0, kBubbleTop - ub.mY);
            const TRect<int> lb = lower->ElementGetBounds();
            const int room = kBubbleBottom - (lb.mY + lb.mHeight);
            // A lower item already past the bottom edge moves up by its overflow; otherwise it
            // moves down by the upper item's drop, limited by the room left.
            const int lowerDy = room < 0 ? room : std::min(down, room);
            for (ItemInfo* line : {upper, lower}) {
                const TRect<int> b = line == upper ? ub : lb;
                const int dy = line == upper ? down : lowerDy;
                const int dx = std::max(0, kBubbleLeft - b.mX) + std::min(0, kBubbleRight - (b.mX + b.mWidth));
                if (dx != 0 || dy != 0)
                    line->SetPos(line->mItem->mPos.x + static_cast<float>(dx),
                                 line->mItem->mPos.y + static_cast<float>(dy));
            }
        }
        break;
    }
    // Zero lines, or more than four, are left where they are.
    default: break;
    }
}

} // namespace Plix
