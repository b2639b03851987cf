// A particle that carries an item from where it was dropped to a customer's
// head and tells the customer when it arrives.
#pragma once

#include "game/effects/Particle.h"
#include "game/items/Item.h"

namespace Plix {

class Customer;

class ItemParticle : public Particle {
public:
    ItemParticle(Item* item, Customer* customer, const PlixVector2& from, const PlixVector2& to, int ticks);
    ~ItemParticle() override;

    bool Update(ParticleMgr* mgr) override;
    void Draw(Graphics* g) override;

    SmartPtr<Item> mItem;
    SmartPtr<Customer> mCustomer;
};

} // namespace Plix
