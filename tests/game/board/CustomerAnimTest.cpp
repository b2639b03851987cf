// The DogBag's dog over its owner: the sequence and time that the owner's
// counters call for, in the order the figure tries them (intro, the angry
// transition while the owner reads a second order, then waiting, anger and
// service).
#include <gtest/gtest.h>

#include "framework/foundation/RefCount.h"
#include "framework/graphics/AnimInfo.h"
#include "game/board/Customer.h"
#include "game/board/CustomerAnim.h"

using namespace Plix;

namespace {

constexpr int kDogImageId = 333;

TEST(CustomerAnimTest, CounterOrderPicksTheSequence)
{
    enum { FIRST_CEL = -1 };
    struct Case {
        const char* what;
        int age;          // arrival counter
        int nextTimer;    // transition window: start ...
        int nextDelay;    // ... and end
        int angryTimer;   // patience counter
        int leaveTimer;   // above 0: leaving
        int happyTimer;   // serving counter
        int happyDelay;   // second-state counter
        int seq;          // the sequence expected, or FIRST_CEL
        int time;         // its time
    };
    const Case cases[] = {
        {"intro first", 10, 30, 50, 0, 0, 0, 0, CustomerAnim::SEQ_INTRO, 10},
        {"window open: angry transition", 100, 30, 50, 0, 0, 0, 0, CustomerAnim::SEQ_ANGRY_TRANS, 20},
        {"window at its end", 100, 50, 50, 0, 0, 0, 0, CustomerAnim::SEQ_ANGRY_TRANS, 0},
        {"window before anger", 100, 1, 50, 150, 0, 0, 0, CustomerAnim::SEQ_ANGRY_TRANS, 49},
        {"window before service", 100, 10, 50, 0, 0, 45, 0, CustomerAnim::SEQ_ANGRY_TRANS, 40},
        {"window closed: start 0", 100, 0, 50, 0, 0, 0, 0, CustomerAnim::SEQ_IDLE, 100},
        {"window closed: start past end", 100, 60, 50, 0, 0, 0, 0, CustomerAnim::SEQ_IDLE, 100},
        {"angry", 100, 0, 50, 360, 0, 0, 0, CustomerAnim::SEQ_ANGRY, 10},
        {"growing angry", 100, 0, 50, 40, 0, 0, 0, CustomerAnim::SEQ_SECONDARY, 40},
        {"angry, leaving", 100, 0, 50, 360, 20, 0, 0, FIRST_CEL, 0},
        {"served", 100, 0, 50, 0, 0, 45, 0, CustomerAnim::SEQ_HAPPY, 45},
    };
    SmartPtr<Customer> owner(new Customer());
    CustomerAnim dog(kDogImageId);
    for (const Case& c : cases) {
        owner->mAge = c.age;
        owner->mNextOrderTimer = c.nextTimer;
        owner->mNextOrderDelay = c.nextDelay;
        owner->mAngryTimer = c.angryTimer;
        owner->mLeaveTimer = c.leaveTimer;
        owner->mHappyTimer = c.happyTimer;
        owner->mHappyDelay = c.happyDelay;
        const int want = c.seq == FIRST_CEL ? 0 : dog.mSeq[c.seq]->GetCel(c.time);
        EXPECT_EQ(want, dog.PickCel(owner.get())) << c.what;
    }
    // The window's picture differs from the one the other counters call
    // for, so that the cases above tell them apart.
    EXPECT_NE(dog.mSeq[CustomerAnim::SEQ_ANGRY_TRANS]->GetCel(20), dog.mSeq[CustomerAnim::SEQ_IDLE]->GetCel(100));
    EXPECT_NE(dog.mSeq[CustomerAnim::SEQ_ANGRY_TRANS]->GetCel(40), dog.mSeq[CustomerAnim::SEQ_HAPPY]->GetCel(45));
}

} // namespace
