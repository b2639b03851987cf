/*
 * Carries an item in a straight line from start to end over its lifetime, drawing it at each step.
 * Once the base particle update returns false, it calls the customer's FinishPacifyDrop if that
 * customer is still on the board.
 */
#include "game/board/ItemParticle.h"

#include "game/board/Customer.h"

namespace Plix {

ItemParticle::ItemParticle(Item* item, Customer* customer, const PlixVector2& start, const PlixVector2& end, int ticks)
    : Particle(PARTICLE_CUSTOM), mItem(item), mCustomer(customer)
{
    from = start;
    to = end;
    pos = start;
    lifetime = ticks;
}

ItemParticle::~ItemParticle() {}

bool ItemParticle::Update(ParticleMgr* mgr)
{
    if (Particle::Update(mgr))
        return true;
    if (mCustomer.get() != nullptr && mCustomer->mOnBoard)
        mCustomer->FinishPacifyDrop();
    return false;
}

void ItemParticle::Draw(Graphics* g)
{
    if (mItem.get() == nullptr || lifetime <= 0 || age < 0)
        return;
    float t = static_cast<float>(age) / static_cast<float>(lifetime);
    // Linear blend of the two ends, e.g. age 15 of lifetime 30 puts the item halfway.
    PlixVector2 p = to * t + from * (1.0f - t);
    mItem->SetPos(p.x, p.y);
    mItem->Draw(g);
}

} // namespace Plix
