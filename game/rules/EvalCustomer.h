// A chance node that yields customers: a leaf makes one customer with an
// order drawn from its item node; an inner node picks among customers.
#pragma once

#include "game/rules/CustomerOrder.h"
#include "game/rules/EvalCustomerImage.h"
#include "game/rules/EvalCustomerTime.h"
#include "game/rules/EvalItem.h"

namespace Plix {

class LevelParser;

class EvalCustomer : public EvalChance {
public:
    static constexpr int MAX_ORDER_TRIES = 1000;

    EvalCustomer();
    void EvalSelf() override;
    void EvalChild(EvalChance* child) override;
    bool IsEmpty() const override { return items.get() == nullptr && children.empty(); }

    void Eval(std::vector<SmartPtr<CustomerOrder>>& out);
    void CopyProps(const EvalCustomer* from);

    // Spreads the big orders of out[first..] evenly.
    void SpaceCustomers(std::vector<SmartPtr<CustomerOrder>>& out, size_t first);
    // At most two customers of one picture in a row in out[first..].
    void SpaceCustomersByType(std::vector<SmartPtr<CustomerOrder>>& out, size_t first);

    float wait;
    float decWait;
    int32_t image;
    int32_t spaceItemNum;
    int32_t spaceCustomerNum;
    bool sundaeShakeRestriction;
    bool shakeDrinkRestriction;
    bool sideSnackRestriction;
    bool snackFlairRestriction;
    bool allowWeirdOrders;
    bool secondaryRequired;
    SmartPtr<EvalItem> items;
    SmartPtr<EvalCustomerImage> imageNode;
    SmartPtr<EvalCustomerTime> timeNode;
    std::vector<SmartPtr<CustomerOrder>>* outCustomers;

    static bool mIsForce;
    static LevelParser* mLevelParser;
    static EvalCustomer* mParseParent;
};

} // namespace Plix
