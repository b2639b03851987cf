/*
 * Turns customer nodes of the chance tree into CustomerOrder objects. Eval points outCustomers at
 * the caller's list, runs the generic tree walk, and then reorders only the customers this call
 * added: it shuffles, spreads out big orders and breaks up runs of one kind. EvalChild sends
 * nested customer nodes to the same list. Each leaf's EvalSelf builds one order from its item
 * subtree, its optional image and time nodes, and the props that CopyProps copies. The static
 * mIsForce and mLevelParser decide which items are marked forced.
 */
#include "game/rules/EvalCustomer.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/rules/LevelParser.h"

namespace Plix {

bool EvalCustomer::mIsForce = false;
LevelParser* EvalCustomer::mLevelParser = nullptr;
EvalCustomer* EvalCustomer::mParseParent = nullptr;

// An image of -1 leaves the CustomerOrder default kind in place.
EvalCustomer::EvalCustomer()
    : wait(3000.0f), decWait(800.0f), image(-1), spaceItemNum(0), spaceCustomerNum(0), sundaeShakeRestriction(true),
      shakeDrinkRestriction(true), sideSnackRestriction(true), snackFlairRestriction(true), allowWeirdOrders(false),
      secondaryRequired(false), outCustomers(nullptr)
{}

// Copies only the props; children, items, shuffle and spacing settings stay as they are.
void EvalCustomer::CopyProps(const EvalCustomer* from)
{
    wait = from->wait;
    decWait = from->decWait;
    image = from->image;
    timeNode = from->timeNode;
    imageNode = from->imageNode;
    sundaeShakeRestriction = from->sundaeShakeRestriction;
    shakeDrinkRestriction = from->shakeDrinkRestriction;
    sideSnackRestriction = from->sideSnackRestriction;
    snackFlairRestriction = from->snackFlairRestriction;
    allowWeirdOrders = from->allowWeirdOrders;
    secondaryRequired = from->secondaryRequired;
}

void EvalCustomer::Eval(std::vector<SmartPtr<CustomerOrder>>& out)
{
    outCustomers = &out;
    // first marks where this node's customers start, so the reordering below never moves customers
    // that were added earlier.
    size_t first = out.size();
    EvalChance::Eval();
    outCustomers = &out;
    // Shuffle runs first, then spacing by items, then by kind, and each step sees the result of
    // the one before.
    if (shuffle)
        ShuffleWithRand2(out, first);
    if (spaceItemNum > 0)
        SpaceCustomers(out, first);
    if (spaceCustomerNum > 0)
        SpaceCustomersByType(out, first);
}

void EvalCustomer::EvalChild(EvalChance* child)
{
    EvalCustomer* customerChild = dynamic_cast<EvalCustomer*>(child);
    // Non-customer children, or a call made before any list is set, go through plain Eval.
    if (customerChild != nullptr && outCustomers != nullptr)
        customerChild->Eval(*outCustomers);
    else
        child->Eval();
}

void EvalCustomer::EvalSelf()
{
    // Each customer leaf starts its item draws from the generic category.
    gPruneCatStack.clear();
    SyncCurPruneCategory();
    if (items.get() == nullptr || outCustomers == nullptr)
        return;
    int32_t drawnImage = image;
    // The image node may overwrite drawnImage, which starts from image.
    if (imageNode.get() != nullptr) {
        SmartPtr<EvalCustomerImage> node = imageNode;
        node->Eval(&drawnImage);
    }

    std::vector<SmartPtr<Item>> order;
    SmartPtr<EvalItem> itemNode = items;
    // Redraws up to MAX_ORDER_TRIES times until the order has a primary item, plus a secondary one
    // when secondaryRequired is set; if no try succeeds, the last draw is used.
    for (int attempt = 0; attempt < MAX_ORDER_TRIES; ++attempt) {
        order.clear();
        itemNode->Eval(order);
        bool primary = false;
        bool second = false;
        for (SmartPtr<Item>& item : order) {
            if (IsItemSecondary(item))
                second = true;
            else
                primary = true;
        }
        if (primary && (!secondaryRequired || second))
            break;
    }

    SmartPtr<CustomerOrder> customer(new CustomerOrder());
    customer->mChanceNode = this;
    customer->mSundaeShakeRestriction = sundaeShakeRestriction;
    customer->mShakeDrinkRestriction = shakeDrinkRestriction;
    customer->mSideSnackRestriction = sideSnackRestriction;
    customer->mSnackFlairRestriction = snackFlairRestriction;
    for (SmartPtr<Item>& item : order) {
        bool forced = mIsForce && mLevelParser != nullptr && mLevelParser->IsForceItem(item);
        customer->AddItem(item, forced);
    }
    if (timeNode.get() == nullptr) {
        customer->SetAngerTime(static_cast<int>(wait), static_cast<int>(decWait));
    } else {
        SmartPtr<EvalCustomerTime> node = timeNode;
        node->Eval(customer);
    }
    // A negative kind keeps the CustomerOrder default.
    if (drawnImage >= 0)
        customer->mImage = drawnImage;
    outCustomers->push_back(customer);
}

void EvalCustomer::SpaceCustomers(std::vector<SmartPtr<CustomerOrder>>& out, size_t first)
{
    // Customers with at least spaceItemNum distinct first-row items are placed at slots j*n/k +
    // offset, with offset below n/k. For n = 6 and k = 2, they land at 0 and 3, shifted by 0 to 2;
    // the rest fill the gaps in their order.
    size_t n = out.size() - first;
    std::vector<SmartPtr<CustomerOrder>> big;
    std::vector<SmartPtr<CustomerOrder>> rest;
    for (size_t i = first; i < out.size(); ++i) {
        if (out[i]->GetNumUniqueItems(0) >= spaceItemNum)
            big.push_back(out[i]);
        else
            rest.push_back(out[i]);
    }
    size_t k = big.size();
    if (k == 0)
        return;
    size_t step = n / k;
    size_t offset = step > 1 ? static_cast<size_t>(static_cast<unsigned>(Rand())) % step : 0;
    std::vector<SmartPtr<CustomerOrder>> placed(n);
    std::vector<bool> filled(n, false);
    for (size_t j = 0; j < k; ++j) {
        size_t pos = (j * n) / k + offset;
        if (pos >= n || filled[pos])
            ThrowUvoException("Internal error using SpaceNumItem parameter");
        placed[pos] = big[j];
        filled[pos] = true;
    }
    size_t r = 0;
    for (size_t pos = 0; pos < n; ++pos) {
        if (filled[pos])
            continue;
        if (r >= rest.size())
            ThrowUvoException("Internal error using SpaceNumItem parameter");
        placed[pos] = rest[r++];
    }
    for (size_t pos = 0; pos < n; ++pos)
        out[first + pos] = placed[pos];
}

void EvalCustomer::SpaceCustomersByType(std::vector<SmartPtr<CustomerOrder>>& out, size_t first)
{
    if (out.size() <= first)
        return;
    // A third customer in a row of the same kind is swapped with the next later customer of
    // another kind: A A A B becomes A A B A.
    int run = 1;
    int runImage = out[first]->mImage;
    for (size_t i = first + 1; i < out.size(); ++i) {
        if (out[i]->mImage != runImage) {
            runImage = out[i]->mImage;
            run = 1;
            continue;
        }
        ++run;
        if (run < 3)
            continue;
        bool bigHere = spaceItemNum >= 1 && out[i]->GetNumUniqueItems(0) >= spaceItemNum;
        // When no partner exists, the run stays and keeps growing.
        for (size_t j = i + 1; j < out.size(); ++j) {
            if (out[j]->mImage == runImage)
                continue;
            // When spacing by items, the swap partner must be on the same side of spaceItemNum, so
            // the spacing done before is kept.
            if (spaceItemNum >= 1 && (out[j]->GetNumUniqueItems(0) >= spaceItemNum) != bigHere)
                continue;
            std::swap(out[i], out[j]);
            runImage = out[i]->mImage;
            run = 1;
            break;
        }
    }
}

} // namespace Plix
