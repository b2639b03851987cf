#include "game/board/LayoutParser.h"

#include "game/board/Board.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ItemCatalogue.h"

namespace Plix {

namespace {

struct MachineName {
    const char* element;
    const char* type;
    int machine;
};

const MachineName gMachineNames[] = {
    {"IceCreamMachine", "vanilla", 22},
    {"IceCreamMachine", "chocolate", 23},
    {"IceCreamMachine", "strawberry", 24},
    {"SodaMachine", "cola", 7},
    {"SodaMachine", "orange", 8},
    {"SodaMachine", "lemonlime", 9},
    {"SodaMachine", "coffee", 10},
    {"SodaMachine", "oj", 11},
    {"SodaMachine", "milk", 12},
    {"SidesMachine", "fries", 13},
    {"SidesMachine", "onionrings", 14},
    {"SidesMachine", "curlyfries", 15},
    {"SidesMachine", "flakes", 16},
    {"SidesMachine", "fruityos", 17},
    {"SidesMachine", "oatmeal", 18},
    {"SidesMachine", "chickensoup", 19},
    {"SidesMachine", "potatosoup", 20},
    {"SidesMachine", "tomatosoup", 21},
    {"ToppingMachine", "hotfudge", 3},
    {"CondimentMachine", "ketchup", 25},
    {"CondimentMachine", "mustard", 26},
    {"CondimentMachine", "ranch", 27},
    {"CondimentMachine", "syrup", 28},
    {"CondimentMachine", "whipcream", 29},
    {"CondimentMachine", "gravy", 30},
    {"MilkShakeMachine", "", 2},
    {"Toaster", "", 4},
    {"Oven", "", 5},
    {"BoilingPot", "", 6},
};

const char* const gPlainStations[] = {"WorkStation", "TrashCan", "TipMeter", "TreatTray", "Image", "GenStation"};

} // namespace

LayoutParser::LayoutParser(Board* board) : mBoard(board) {}

int LayoutParser::GetMachineForElement(const std::string& element, const std::string& type)
{
    for (const MachineName& m : gMachineNames)
        if (element == m.element && (m.type[0] == '\0' || stricmp(type.c_str(), m.type) == 0))
            return m.machine;
    return 0;
}

bool LayoutParser::IsActive(const std::string& id) const
{
    return mActiveSet.empty() || id.empty() || id[0] == '_' || mActiveSet.count(id) != 0;
}

LayoutStation* LayoutParser::GetStationById(const std::string& id) const
{
    for (const SmartPtr<LayoutStation>& station : mStations)
        if (stricmp(station->mId.c_str(), id.c_str()) == 0)
            return station.get();
    return nullptr;
}

void LayoutParser::SkipToEnd()
{
    int depth = 1;
    while (depth > 0) {
        if (!NextElement(true))
            ThrowUvoException("Expecting end element");
        if (mElement.mType == XMLElement::TYPE_START)
            ++depth;
        else if (mElement.mType == XMLElement::TYPE_END)
            --depth;
    }
}

void LayoutParser::DoParse()
{
    mStations.clear();
    bool haveBelt = false;
    while (NextElement(true)) {
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUnexpectedElement(XMLElement::TYPE_START);
        const std::string name = mElement.mValue;
        if (name == "IfDef") {
            DoIfDef();
            continue;
        }
        if (name == "IncludeFile") {
            DoInclude();
            continue;
        }
        if (name == "ConveyorBelt") {
            if (haveBelt)
                ThrowUvoException("Only one conveyor belt allowed");
            haveBelt = true;
            mStations.push_back(SmartPtr<LayoutStation>(new LayoutStation("belt", 0, IT_None)));
            SkipToEnd();
            continue;
        }
        if (name == "ActiveList") {
            std::string id = mElement.GetStringReq("id");
            if (!NextElement(true))
                ThrowUvoException("Expecting end element");
            if (mElement.mType == XMLElement::TYPE_ELEMENT) {
                if (stricmp(id.c_str(), mActiveId.c_str()) == 0) {
                    std::string word;
                    for (char c : mElement.mValue + " ") {
                        if (c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n') {
                            if (!word.empty())
                                mActiveSet.insert(word);
                            word.clear();
                        } else {
                            word += c;
                        }
                    }
                }
                EndElement(true);
            } else if (mElement.mType != XMLElement::TYPE_END) {
                ThrowUvoException("Expecting end element");
            }
            continue;
        }
        if (name == "Trans") {
            SkipToEnd();
            continue;
        }
        int machine = GetMachineForElement(name, mElement.GetString("type"));
        bool plain = false;
        for (const char* p : gPlainStations)
            if (name == p)
                plain = true;
        if (machine == 0 && !plain) {
            for (const MachineName& m : gMachineNames)
                if (name == m.element)
                    ThrowUvoException("Invalid %s type: %s", name.c_str(), mElement.GetString("type").c_str());
            ThrowUvoException("Unexpected element: %s", name.c_str());
        }
        std::string id = name == "TrashCan" ? std::string("trash") : mElement.GetString("id");
        int genType = IT_None;
        if (name == "GenStation") {
            const std::string& type = mElement.GetStringReq("type");
            genType = GetItemTypeByName(type);
            if (genType == IT_None)
                ThrowUvoException("Unknown item type: %s", type.c_str());
        }
        bool active = name == "TrashCan" ? IsActive(mElement.GetString("id")) : IsActive(id);
        if (active) {
            mStations.push_back(SmartPtr<LayoutStation>(new LayoutStation(id, machine, genType)));
        }
        SkipToEnd();
    }
    if (!haveBelt)
        ThrowUvoException("Need <ConveyorBelt>");
}

} // namespace Plix
