// The animations of one customer figure drawn on its own: the DogBag's dog
// over its owner on the play field, and any customer's still figure in the
// customer introduction and the credits. Six cel sequences (intro, happy,
// angry, idle, angry transition, secondary) and a drawing offset.
#pragma once

#include <memory>

namespace Plix {

class AnimInfo;
class Customer;
class Graphics;
class Image;

class CustomerAnim {
public:
    enum { SEQ_INTRO, SEQ_HAPPY, SEQ_ANGRY, SEQ_IDLE, SEQ_ANGRY_TRANS, SEQ_SECONDARY, SEQ_COUNT };

    explicit CustomerAnim(int imageId);
    virtual ~CustomerAnim();
    CustomerAnim(const CustomerAnim&) = delete;
    CustomerAnim& operator=(const CustomerAnim&) = delete;

    void Init(int imageId);
    // The idle sequence's cel at time 0.
    void DrawNormalFrame(Graphics* g, int x, int y);
    // The cel the customer's counters call for.
    void Draw(Graphics* g, Customer* customer, int x, int y);
    // The sequence and time the customer's counters call for (-1: the first cel).
    int PickCel(const Customer* customer) const;
    Image* GetImage() const;

    int mCustomerNum;
    std::unique_ptr<AnimInfo> mSeq[SEQ_COUNT];
    int mOffsetX;
    int mOffsetY;
};

} // namespace Plix
