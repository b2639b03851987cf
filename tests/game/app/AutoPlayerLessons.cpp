// The automatic player in a lesson: it reads the bubble as a new player
// does (LessonWords), makes the first move the words name that fits the
// hand, and nothing else. It knows nothing of the lesson's script: where
// the words leave out a move the step takes, it waits, and the lesson fails
// when its step does not go on in time; a move the game refuses (its error
// sound) fails it at once, and so do words that name no move. A failure is
// reported as "lesson failed <flag> state <n>: <why>: "<words>"" and the game
// is closed.
#include "AutoPlayer.h"

#include <algorithm>

#include "game/app/MyApp.h"
#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/Customer.h"
#include "game/board/FillingStation.h"
#include "game/board/Oven.h"
#include "game/board/SandwichStation.h"
#include "game/board/TipMeter.h"
#include "game/board/Toaster.h"
#include "game/board/TrashCan.h"
#include "game/board/TreatStation.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/SamplerItem.h"
#include "game/items/SandwichItem.h"
#include "game/resources/ResourceTables.h"

using namespace Plix;

namespace PlixTest {

namespace {

// Updates a step may take to go on while the player follows its words
// (toasting, filling and a customer's walk in take a few hundred).
constexpr int kLessonStall = 2400;
// Updates after a press in which the game's error sound means it refused it.
constexpr int kRefusalWindow = 20;

std::vector<std::string> PartNames(Item* item)
{
    std::vector<std::string> names;
    if (item->IsComplex()) {
        for (const SmartPtr<Item>& part : static_cast<ComplexItem*>(item)->mItems)
            if (part.get())
                names.push_back(GetItemTypeName(static_cast<int>(part->mType)));
    } else {
        names.push_back(GetItemTypeName(static_cast<int>(item->mType)));
    }
    return names;
}

bool IsPlate(Item* item)
{
    for (const std::string& name : PartNames(item))
        if (name.find("Plate") != std::string::npos)
            return true;
    return GetItemTypeName(static_cast<int>(item->mType)).find("Plate") != std::string::npos;
}

// Every part of the item (one, or a stack of them) is of one of the types.
bool AllOf(Item* item, std::initializer_list<const char*> types)
{
    const std::vector<std::string> names = PartNames(item);
    if (names.empty() || IsPlate(item))
        return false;
    for (const std::string& name : names)
        if (std::none_of(types.begin(), types.end(), [&name](const char* type) { return name == type; }))
            return false;
    return true;
}

// Whether the item is what the words call it.
bool ItemIs(Item* item, const std::string& noun, const std::string& adjective)
{
    if (!item)
        return false;
    if (noun.empty())
        return true;
    const bool raw = adjective == "raw" || adjective == "empty";
    const bool done = adjective == "cooked" || adjective == "full" || adjective == "golden";
    auto state = [&](const char* before, const char* after) {
        return raw ? AllOf(item, {before}) : done ? AllOf(item, {after}) : AllOf(item, {before, after});
    };
    if (noun == "plate")
        return IsPlate(item) && (adjective != "empty" || !item->IsComplex());
    if (noun == "stack")
        return item->IsComplex() && !IsPlate(item) && PartNames(item).size() >= 2;
    if (noun == "parts")
        return !IsPlate(item);
    if (noun == "sandwich")
        return dynamic_cast<SandwichItem*>(item) != nullptr;
    if (noun == "robot")
        return item->mType == IT_Robot;
    if (noun == "tray")
        return item->mType == IT_Sampler;
    if (noun == "cup")
        return state("LargeDrinkCont", "LargeCola");
    if (noun == "fry box")
        return state("LargeSideCont", "LargeFries");
    if (noun == "steak")
        return state("SteakRaw", "SteakGrilled");
    if (noun == "chicken")
        return state("ChickenRaw", "ChickenGrilled");
    static const std::pair<const char*, const char*> kPlain[] = {
        {"fried egg", "EggFried"}, {"cola", "LargeCola"},  {"fries", "LargeFries"}, {"waffle batter", "WaffleRaw"},
        {"waffle", "Waffle"},      {"bread", "Bread"},     {"toast", "Toast"},
    };
    for (const auto& plain : kPlain)
        if (noun == plain.first)
            return AllOf(item, {plain.second});
    return false;
}

// Whether the station is the place the words name.
bool StationIs(Board* board, Station* station, const std::string& place)
{
    if (!station)
        return false;
    if (place.empty())
        return true;
    if (place == "belt")
        return station == board->mConveyorBelt.get();
    if (place == "toaster")
        return dynamic_cast<Toaster*>(station) != nullptr;
    if (place == "oven")
        return dynamic_cast<Oven*>(station) != nullptr;
    if (place == "machine")
        return dynamic_cast<FillingStation*>(station) != nullptr && dynamic_cast<Oven*>(station) == nullptr;
    if (place == "work table")
        return dynamic_cast<SandwichStation*>(station) != nullptr;
    if (place == "trash can")
        return dynamic_cast<TrashCan*>(station) != nullptr;
    if (place == "meter")
        return dynamic_cast<TipMeter*>(station) != nullptr;
    if (place == "stand")
        return dynamic_cast<TipMeter*>(station) != nullptr || dynamic_cast<TreatStation*>(station) != nullptr;
    if (place == "customer")
        return dynamic_cast<Customer*>(station) != nullptr;
    return false;
}

} // namespace

void AutoPlayer::HeardSound(int soundId)
{
    if (soundId == SOUND_ERROR && mLessonPressAt > 0 && mUpdates - mLessonPressAt <= kRefusalWindow)
        mLessonRefused = true;
}

void AutoPlayer::FailLesson(Board* board, const std::string& why)
{
    if (mQuitting)
        return;
    TutorialMgr2* lesson = board->GetTutorialMgr();
    Report("lesson failed " + std::to_string(lesson->mTutorialFlag) + " state " + std::to_string(lesson->mState) +
           ": " + why + ": \"" + mLessonWords + "\"");
    SaveFrame("lesson-failed");
    mQuitting = true;
    mQueue.clear();
    Push(Input::QUIT);
}

// Each update of a lesson, before mLessonState takes the step now shown:
// its words as the player last read them, a step that does not go on, a
// press the game refused.
void AutoPlayer::WatchLesson(Board* board)
{
    TutorialMgr2* lesson = board->GetTutorialMgr();
    if (!lesson || lesson->mState == 0) {
        mLessonWords.clear();
        mLessonStall = 0;
        mLessonPressAt = 0;
        mLessonRefused = false;
        return;
    }
    // A new step: what the hand was about is dropped, and the words are
    // read again.
    if (lesson->mState != mLessonState) {
        mLessonMove.clear();
        mAction = BoardAction();
    }
    // New words are read once their bubble is in; until then the hand
    // waits. The words stay in mind after the bubble has gone (between the
    // steps of a longer task the lesson shows none).
    mLessonReading = false;
    if (lesson->mBubble.get() && lesson->mBubble->mText != mLessonWords) {
        if (lesson->mBubble->mAge >= 20) {
            mLessonWords = lesson->mBubble->mText;
            mLessonMoves = ReadLessonWords(mLessonWords);
        } else {
            mLessonReading = true;
        }
    }
    if (mLessonRefused) {
        mLessonRefused = false;
        FailLesson(board, "the game refused the move (" + mLessonMove + ")");
        return;
    }
    if (lesson->mState != mLessonState || lesson->mPendingState != 0 || !mApp->mDialogList.empty() ||
        board->IsPaused() || mLessonWords.empty()) {
        mLessonStall = 0;
        return;
    }
    if (++mLessonStall > kLessonStall)
        FailLesson(board, "the step did not go on in " + std::to_string(kLessonStall) + " updates" +
                              (mLessonMove.empty() ? std::string(", no move fitted the hand") : ", last move " + mLessonMove));
}

void AutoPlayer::ChooseTutorialAction(Board* board)
{
    TutorialMgr2* lesson = board->GetTutorialMgr();
    // Between two steps, and before the first bubble is read, the hand waits.
    if (lesson->mPendingState != 0 || mLessonWords.empty() || mLessonReading)
        return;
    if (mLessonMoves.empty()) {
        FailLesson(board, "the words name no move");
        return;
    }
    for (const LessonMove& move : mLessonMoves)
        if (TakeLessonMove(board, move)) {
            mLessonMove = DescribeMove(move) + " (\"" + move.mWords + "\")";
            return;
        }
}

// Sets the action for the move when it fits the hand and the board now.
bool AutoPlayer::TakeLessonMove(Board* board, const LessonMove& move)
{
    Item* held = board->GetDragItem();
    std::vector<Item*> items;
    board->GetAvailableItems(items, false);
    // The customers standing at the counter (not walking in or out).
    std::vector<Customer*> counter;
    bool walking = false;
    for (const CustomerSlot& slot : board->mCustomerSlots) {
        Customer* customer = slot.mCustomer.get();
        if (customer && customer->IsWalkingIn())
            walking = true;
        else if (customer && !customer->IsLeaving())
            counter.push_back(customer);
    }
    auto customerFor = [&](Item* item) -> Customer* {
        Customer* any = nullptr;
        for (Customer* customer : counter) {
            if (customer->DropItem(item, true, nullptr))
                return customer;
            if (!any)
                any = customer;
        }
        // Nobody takes it: the words said to give it, so to the customer
        // there, once all who come have come.
        return walking ? nullptr : any;
    };
    auto pickUp = [&](const std::string& what, const std::string& adjective, const std::string& where,
                      bool ordered) -> bool {
        if (held)
            return false;
        TipMeter* meter = board->mTipMeter.get();
        TreatStation* treats = board->mTreatStation.get();
        if ((what.empty() || what == "robot") && StationIs(board, meter, where) && meter->GetParkedRobot() &&
            meter->GetParkedRobot()->mRobotFlag && meter->IsFullyRisen()) {
            mAction.mKind = BoardAction::PICK_UP;
            mAction.mItem = meter->GetParkedRobot();
            mAction.mOnStand = true;
            return true;
        }
        if ((what.empty() || what == "tray") && StationIs(board, treats, where) && treats->mTray.get() &&
            treats->mTray->mNumTreats > 0) {
            mAction.mKind = BoardAction::PICK_UP;
            mAction.mItem = treats->mTray.get();
            mAction.mOnStand = true;
            return true;
        }
        for (Item* item : items) {
            if (!ItemIs(item, what, adjective) || !StationIs(board, HolderOf(board, item), where))
                continue;
            if (ordered && !Deliverable(board, item))
                continue;
            mAction.mKind = BoardAction::PICK_UP;
            mAction.mItem = item;
            return true;
        }
        return false;
    };
    auto give = [&]() -> bool {
        if (!held || !ItemIs(held, move.mWhat, move.mAdjective))
            return false;
        Customer* customer = customerFor(held);
        if (!customer)
            return false;
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = customer;
        return true;
    };

    switch (move.mKind) {
    case LessonMove::PICK_UP: return pickUp(move.mWhat, move.mAdjective, move.mWhere, false);
    case LessonMove::GIVE: return give();
    case LessonMove::SERVE:
        if (held)
            return give();
        return pickUp(move.mWhat, move.mAdjective, "belt", true);
    case LessonMove::PUT_ON: {
        if (!held || !ItemIs(held, move.mWhat, move.mAdjective))
            return false;
        if (move.mWhere == "belt") {
            mAction.mKind = BoardAction::DROP_ON_STATION;
            mAction.mStation = board->mConveyorBelt.get();
            return true;
        }
        // The place of that kind that blinks, else one that takes the item,
        // else the first: the words named it.
        Station* chosen = nullptr;
        int rank = -1;
        for (const SmartPtr<Station>& station : board->mStations) {
            if (!StationIs(board, station.get(), move.mWhere))
                continue;
            if (move.mWhere == "stand" && !(held->mType == IT_Robot ? dynamic_cast<TipMeter*>(station.get()) != nullptr
                                                                     : dynamic_cast<TreatStation*>(station.get()) != nullptr))
                continue;
            if (!move.mEach.empty()) {
                std::vector<Item*> inside;
                station->GetItems(inside);
                Toaster* toaster = dynamic_cast<Toaster*>(station.get());
                bool ready = false;
                for (int slot = 0; toaster && slot < 2; ++slot)
                    ready = ready || (toaster->IsSlotDone(slot) && ItemIs(toaster->mSlotItems[slot].get(), move.mEach, ""));
                if (!toaster)
                    for (Item* item : inside)
                        ready = ready || ItemIs(item, move.mEach, "");
                if (!ready)
                    continue;
            }
            const int r = (station->mAttentionBlink > 0 ? 2 : 0) + (station->DropItem(held, true, nullptr) ? 1 : 0);
            if (r > rank) {
                rank = r;
                chosen = station.get();
            }
        }
        if (!chosen)
            return false;
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = chosen;
        return true;
    }
    case LessonMove::PUT_ON_ITEM: {
        if (!held || !ItemIs(held, move.mWhat, move.mAdjective))
            return false;
        // A plate is not put onto a plate, nor a piece onto "the other" of a
        // kind it is not.
        if (move.mOnto == "plate" && IsPlate(held))
            return false;
        Item* best = nullptr;
        for (Item* item : items) {
            if (item == held || !StationIs(board, HolderOf(board, item), move.mWhere))
                continue;
            bool fits = false;
            if (move.mOnto == "other")
                fits = !held->IsComplex() && item->mType == held->mType;
            else if (move.mOnto == "parts")
                fits = !IsPlate(item) && CombineItems(held, item, true, nullptr);
            else
                fits = ItemIs(item, move.mOnto, "");
            if (fits && !best)
                best = item;
        }
        if (!best)
            return false;
        mAction.mKind = BoardAction::DROP_ON_ITEM;
        mAction.mItem = best;
        return true;
    }
    case LessonMove::RIGHT_CLICK: {
        if (held) {
            if (!ItemIs(held, move.mWhat, move.mAdjective))
                return false;
            mAction.mKind = BoardAction::DELIVER_HELD;
            return true;
        }
        if (move.mWhat.empty())
            return false;
        // The named item where it lies; of several, one the click sends on.
        // While the customers are still coming in, the hand waits for them.
        Item* chosen = nullptr;
        bool sends = false;
        for (Item* item : items)
            if (ItemIs(item, move.mWhat, move.mAdjective) && !sends) {
                chosen = item;
                sends = board->CompleteDragItem(item, true);
            }
        if (!chosen || (!sends && (walking || counter.empty())))
            return false;
        mAction.mKind = BoardAction::SEND_HOVERED;
        mAction.mItem = chosen;
        return true;
    }
    case LessonMove::CLICK_BUTTON: {
        TipMeter* meter = board->mTipMeter.get();
        if (held || !meter || !StationIs(board, meter, move.mWhere))
            return false;
        mAction.mKind = BoardAction::CLICK_STATION;
        mAction.mStation = meter;
        return true;
    }
    }
    return false;
}

} // namespace PlixTest
