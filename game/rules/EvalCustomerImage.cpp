/*
 * Maps customer picture kinds to and from their names, and lets a chance tree of picture nodes
 * write the chosen kind into one caller-owned int. Eval stores the target pointer before the base
 * evaluation runs, and EvalChild copies that same pointer into each picture child before
 * evaluating it, so whichever picture leaf is reached writes its image through the shared target.
 */
#include "game/rules/EvalCustomerImage.h"

#include "framework/foundation/Common.h"

namespace Plix {

namespace {
const char* const gImageNames[] = {"Alien",     "BizChick",  "BizDude", "Clown",    "Cowboy",      "Cowgirl",
                                   "Hippy",     "MomAndKid", "Punk",    "Standard", "SchoolGirls", "SoftballPlayer",
                                   "SportsFan", "Sumo",      "Surfer",  "OldChap",  "Mimic",       "Skater",
                                   "Annoying",  "Ninja",     "DogBag"};
// Derived from the array, so the valid kinds are 0 to 20 for these 21 names, and adding a name
// widens both lookups.
const int gImageCount = static_cast<int>(sizeof(gImageNames) / sizeof(gImageNames[0]));
} // namespace

int GetCustomerImageByName(const std::string& name)
{
    // Linear scan ignoring case; the first matching name wins.
    for (int i = 0; i < gImageCount; ++i)
        if (stricmp(name.c_str(), gImageNames[i]) == 0)
            return i;
    return -1;
}

const char* GetCustomerImageName(int image)
{
    return image >= 0 && image < gImageCount ? gImageNames[image] : "";
}

void EvalCustomerImage::EvalChild(EvalChance* child)
{
    EvalCustomerImage* imageChild = dynamic_cast<EvalCustomerImage*>(child);
    // Children that are not picture nodes are still evaluated but are given no target.
    if (imageChild != nullptr)
        imageChild->out = out;
    child->Eval();
}

void EvalCustomerImage::Eval(int32_t* target)
{
    out = target;
    EvalChance::Eval();
}

} // namespace Plix
