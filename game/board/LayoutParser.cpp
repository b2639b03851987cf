/*
 * Turns a restaurant layout document into stations on a board. DoParse resets the parser and
 * board, then reads top-level elements: belt, active list, translation, include and IfDef are
 * handled directly, and every other known name becomes a station through ParseStation. A station
 * without coordinates is placed from the previous one through mLastType, mLastX and mLastY.
 * mStationByType lets a station copy times from the last one of its kind, and mStationById lets
 * later stations refer to earlier active ones. SetActiveId must come before parsing, since it
 * picks the active list that decides which stations reach the board.
 */
#include "game/board/LayoutParser.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Spline.h"
#include "framework/foundation/UvoException.h"
#include "framework/graphics/NativeImage.h"
#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/LayoutStations.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TrashCan.h"
#include "game/board/TreatStation.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/LevelSettings.h"

#include <cctype>
#include <cstring>

namespace Plix {

namespace {

struct ElementName {
    const char* name;
    LayoutParser::StationType kind;
};

// Names are matched exactly, case included; a name not listed makes DoParse throw.
const ElementName gElementNames[] = {
    {"WorkStation", LayoutParser::ST_WorkStation},
    {"TrashCan", LayoutParser::ST_TrashCan},
    {"IceCreamMachine", LayoutParser::ST_IceCreamMachine},
    {"SodaMachine", LayoutParser::ST_SodaMachine},
    {"SidesMachine", LayoutParser::ST_SidesMachine},
    {"ToppingMachine", LayoutParser::ST_ToppingMachine},
    {"MilkShakeMachine", LayoutParser::ST_MilkShakeMachine},
    {"CondimentMachine", LayoutParser::ST_CondimentMachine},
    {"TipMeter", LayoutParser::ST_TipMeter},
    {"TreatTray", LayoutParser::ST_TreatTray},
    {"Image", LayoutParser::ST_Image},
    {"GenStation", LayoutParser::ST_GenStation},
    {"Toaster", LayoutParser::ST_Toaster},
    {"Oven", LayoutParser::ST_Oven},
    {"BoilingPot", LayoutParser::ST_BoilingPot},
};

// The "type" values of the typed machines, in machine-type order from the
// first machine type of the kind.
struct TypedMachine {
    LayoutParser::StationType kind;
    int firstMachine;
    const char* message;
    std::vector<const char*> types;
};

// A machine type is firstMachine plus the index of its name, e.g. "chocolate" gives 22 + 1 = 23
// and "orange" gives 7 + 1 = 8; message is the format used when a name is not listed.
const TypedMachine gTypedMachines[] = {
    {LayoutParser::ST_IceCreamMachine, 22, "Invalid ice cream type: %s", {"vanilla", "chocolate", "strawberry"}},
    {LayoutParser::ST_SodaMachine, 7, "Invalid soda type: %s", {"cola", "orange", "lemonlime", "coffee", "oj", "milk"}},
    {LayoutParser::ST_SidesMachine,
     13,
     "Invalid sides type: %s",
     {"fries", "onionrings", "curlyfries", "flakes", "fruityos", "oatmeal", "chickensoup", "potatosoup", "tomatosoup"}},
    {LayoutParser::ST_ToppingMachine, 3, "Invalid topping type: %s", {"hotfudge"}},
    {LayoutParser::ST_CondimentMachine,
     25,
     "Invalid condiment type: %s",
     {"ketchup", "mustard", "ranch", "syrup", "whipcream", "gravy"}},
};

const TypedMachine* FindTypedMachine(LayoutParser::StationType kind)
{
    for (const TypedMachine& m : gTypedMachines)
        if (m.kind == kind)
            return &m;
    return nullptr;
}

// The generator's "(x,y)" pairs.
class PairReader {
public:
    // Keeps a reference to the text, so that string must stay alive and unchanged while the reader
    // is used.
    explicit PairReader(const std::string& text) : mText(text), mPos(0) {}

    // Skips blanks; whether the next character is c (consumed when it is).
    bool CheckNextCharWS(char c)
    {
        while (mPos < mText.size() && isspace(static_cast<unsigned char>(mText[mPos])))
            ++mPos;
        if (mPos < mText.size() && mText[mPos] == c) {
            ++mPos;
            return true;
        }
        return false;
    }

    int ReadInt()
    {
        while (mPos < mText.size() && isspace(static_cast<unsigned char>(mText[mPos])))
            ++mPos;
        size_t start = mPos;
        if (mPos < mText.size() && (mText[mPos] == '-' || mText[mPos] == '+'))
            ++mPos;
        long value = 0;
        bool digits = false;
        while (mPos < mText.size() && isdigit(static_cast<unsigned char>(mText[mPos]))) {
            // Digits after the value reaches 1000000 are consumed but not added, e.g. "12345678"
            // yields 1234567, so the value stays bounded.
            if (value < 1000000)
                value = value * 10 + (mText[mPos] - '0');
            ++mPos;
            digits = true;
        }
        if (!digits)
            ThrowUvoException("Integer expected");
        // The sign comes from the first non-blank character, so "-12" gives -12 and "+12" gives
        // 12.
        return static_cast<int>(mText[start] == '-' ? -value : value);
    }

private:
    const std::string& mText;
    size_t mPos;
};

} // namespace

LayoutParser::LayoutParser(Board* board)
    : mBoard(board), mLastType(ST_None), mLastX(0), mLastY(0), mTransX(0), mTransY(0)
{}

LayoutParser::~LayoutParser() {}

void LayoutParser::SetActiveId(const std::string& id)
{
    mActiveId = id;
    // Clearing the set means only active lists read after this call count.
    mActiveSet.clear();
}

bool LayoutParser::InsertActive(const std::string& id)
{
    // False when the id was already in the set.
    return mActiveSet.insert(id).second;
}

Station* LayoutParser::GetStationById(const std::string& id) const
{
    auto it = mStationById.find(id);
    return it != mStationById.end() ? it->second.get() : nullptr;
}

LayoutParser::StationType LayoutParser::GetStationType(const std::string& element)
{
    for (const ElementName& e : gElementNames)
        if (element == e.name)
            return e.kind;
    return ST_None;
}

int LayoutParser::GetMachineForType(StationType kind, const std::string& type)
{
    const TypedMachine* m = FindTypedMachine(kind);
    if (m == nullptr)
        return 0;
    // Names are compared without regard to case; 0 means the kind has no type names or the name is
    // not listed, and ParseStation treats 0 as an error.
    for (size_t i = 0; i < m->types.size(); ++i)
        if (stricmp(type.c_str(), m->types[i]) == 0)
            return m->firstMachine + static_cast<int>(i);
    return 0;
}

TPoint<int> LayoutParser::GetStationOffset(StationType last, StationType next)
{
    // Offset from the previous station to a station given no coordinates, e.g. a station after a
    // work station at (100, 200) lands at (52, 215); some kinds also depend on the next kind, as
    // with an oven placed 95 units above an oven.
    switch (last) {
    case ST_WorkStation: return TPoint<int>(-48, 15);
    case ST_IceCreamMachine: return TPoint<int>(31, 9);
    case ST_SodaMachine: return TPoint<int>(25, 7);
    case ST_SidesMachine: return TPoint<int>(-30, 9);
    case ST_ToppingMachine: return next == ST_MilkShakeMachine ? TPoint<int>(28, 9) : TPoint<int>(28, 8);
    case ST_MilkShakeMachine: return next == ST_ToppingMachine ? TPoint<int>(28, 9) : TPoint<int>(10, 10);
    case ST_CondimentMachine: return TPoint<int>(-39, 11);
    case ST_Oven:
        if (next == ST_Oven)
            return TPoint<int>(0, -95);
        return next == ST_BoilingPot ? TPoint<int>(1, -140) : TPoint<int>(10, 10);
    case ST_BoilingPot: return TPoint<int>(69, 5);
    default: return TPoint<int>(10, 10);
    }
}

bool LayoutParser::IsActive(const std::string& id) const
{
    // With no matching active list everything is active; ids that are empty or start with '_' are
    // always active, e.g. with set {a} the ids "a", "" and "_x" are active and "b" is not.
    return mActiveSet.empty() || id.empty() || id[0] == '_' || mActiveSet.count(id) != 0;
}

std::vector<std::string> LayoutParser::SplitIds(const std::string& text, const char* separators)
{
    std::vector<std::string> ids;
    std::string word;
    for (char c : text) {
        // Each separator ends a word and runs of separators add no empty words, e.g. "a,,b " split
        // on ", " gives a and b.
        if (strchr(separators, c) != nullptr) {
            if (!word.empty())
                ids.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        ids.push_back(word);
    return ids;
}

std::string LayoutParser::ResourcePath(const std::string& folder, const std::string& name) const
{
    // A layout names its files relative to the game's folders: a name that
    // leads elsewhere (absolute, a drive, "..") is refused.
    bool bad = name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos;
    for (const std::string& part : SplitIds(name, "/\\"))
        if (part == "..")
            bad = true;
    if (bad)
        ThrowUvoException("Invalid file name: %s", name.c_str());
    // The layout lies in the levels folder; the other folders are its
    // neighbours.
    std::string levels;
    // The folder of the first entry on the include stack is the levels folder; with no entry the
    // prefix is empty.
    if (!mIncludeStack.empty()) {
        const std::string& layout = mIncludeStack.front().GetFileName();
        size_t sep = layout.find_last_of("/\\");
        if (sep != std::string::npos)
            levels = layout.substr(0, sep + 1);
    }
    if (folder == "levels")
        return levels + name;
    // e.g. layout data/levels/one.xml with folder images and name x.png gives
    // data/levels/../images/x.png.
    return levels + "../" + folder + "/" + name;
}

void LayoutParser::DoParse()
{
    // All state from an earlier parse is reset and the board loses its stations and special
    // stations, so the layout is rebuilt from nothing.
    mLastType = ST_None;
    mLastX = mLastY = 0;
    mLastStation = SmartPtr<Station>();
    mStationByType.clear();
    mStationById.clear();
    mTrashCan = SmartPtr<TrashCan>();
    mTransX = mTransY = 0;
    if (mBoard != nullptr) {
        mBoard->mConveyorBelt = SmartPtr<ConveyorBelt>();
        mBoard->mRezeriTron = SmartPtr<RezeriTron>();
        mBoard->mTipMeter = SmartPtr<TipMeter>();
        mBoard->mTreatStation = SmartPtr<TreatStation>();
        mBoard->mStations.clear();
    }

    for (;;) {
        if (!NextElement(true)) {
            // A missing conveyor belt is only detected here, at the end of the document.
            if (mBoard == nullptr || mBoard->mConveyorBelt.get() == nullptr)
                ThrowUvoException("Need <ConveyorBelt>");
            return;
        }
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUnexpectedElement(XMLElement::TYPE_START);
        const std::string name = mElement.mValue;
        if (name == "IfDef") {
            DoIfDef();
        } else if (name == "IncludeFile") {
            DoInclude();
        } else if (name == "ConveyorBelt") {
            ParseConveyorBelt();
        } else if (name == "ActiveList") {
            ParseActiveList();
        } else if (name == "Trans") {
            // The translation is added to every station parsed after it and replaces an earlier
            // one rather than adding to it.
            mTransX = mElement.GetIntReq("x");
            mTransY = mElement.GetIntReq("y");
            EndElement(true);
        } else {
            StationType kind = GetStationType(name);
            if (kind == ST_None)
                ThrowUvoException("Unexpected element: %s", name.c_str());
            ParseStation(kind);
        }
    }
}

void LayoutParser::ParseConveyorBelt()
{
    if (mBoard == nullptr)
        ThrowUvoException("Need a board");
    if (mBoard->mConveyorBelt.get() != nullptr)
        ThrowUvoException("Only one conveyor belt allowed");
    int x = mElement.GetIntReq("x");
    int y = mElement.GetIntReq("y");
    std::string image = mElement.GetString("image");
    int spacing = mElement.GetInt("spacing", 0);
    // The element's text names the spline points file, looked up in the levels folder.
    NextElementReq(XMLElement::TYPE_ELEMENT, true);
    std::string pointsFile = Trim(mElement.mValue);

    // The machine is pushed into mStations before the belt, so it comes first in the board's
    // station order.
    SmartPtr<RezeriTron> machine(new RezeriTron(mBoard));
    machine->SetPos(x, y);
    SmartPtr<ConveyorBelt> belt(new ConveyorBelt(mBoard));
    if (spacing > 0)
        ConveyorBelt::SetItemSpacing(spacing);
    mBoard->mRezeriTron = machine;
    mBoard->mConveyorBelt = belt;
    mBoard->mStations.push_back(SmartPtr<Station>(machine.get()));

    Spline2 spline;
    std::string path = ResourcePath("levels", pointsFile);
    if (!spline.LoadPoints(path))
        ThrowUvoException("Cannot read spline file: %s", pointsFile.c_str());
    // The first curve runs inside the machine, so a belt needs a second.
    if (spline.GetNumPoints() < 3)
        ThrowUvoException("Need at least three points in spline.");
    spline.CalcCoef();
    belt->GetPath().CalcFromSpline(spline);
    mBoard->mStations.push_back(SmartPtr<Station>(belt.get()));
    machine->SetBelt(belt.get());

    if (!image.empty()) {
        std::string imagePath = ResourcePath("images", image);
        if (gPlixAppBase != nullptr)
            machine->SetImage(gPlixAppBase->GetImage(imagePath, true));
    }
    EndElement(true);
}

void LayoutParser::ParseActiveList()
{
    std::string id = mElement.GetStringReq("id");
    NextElementReq(XMLElement::TYPE_ELEMENT, true);
    // Only the list whose id equals the active id, ignoring case, fills the set; other lists are
    // read and skipped. Ids may be split by spaces, tabs or line breaks.
    if (stricmp(id.c_str(), mActiveId.c_str()) == 0)
        for (const std::string& piece : SplitIds(mElement.mValue, " \t\r\n"))
            mActiveSet.insert(piece);
    EndElement(true);
}

void LayoutParser::ParseStation(StationType kind)
{
    // -1000 marks a missing coordinate; if either is missing, both come from the previous position
    // plus GetStationOffset.
    int x = mElement.GetInt("x", -1000);
    int y = mElement.GetInt("y", -1000);
    std::string id = mElement.GetString("id");
    int dropPri = mElement.GetInt("DropPri", 0);
    const bool active = IsActive(id);

    bool autoPlaced = false;
    if (x == -1000 || y == -1000) {
        TPoint<int> offset = GetStationOffset(mLastType, kind);
        x = mLastX + offset.mX;
        y = mLastY + offset.mY;
        // Ovens placed this way are not put in front of the previous station further down.
        autoPlaced = kind != ST_Oven;
    }
    // Updated even for inactive stations, so the next auto-placed station still chains off this
    // one.
    mLastX = x;
    mLastY = y;
    mLastType = kind;

    SmartPtr<Station> station;
    const TypedMachine* typed = FindTypedMachine(kind);
    if (typed != nullptr) {
        std::string type = mElement.GetStringReq("type");
        int machine = GetMachineForType(kind, type);
        if (machine == 0)
            ThrowUvoException(typed->message, type.c_str());
        // Topping machines are created from the type name, the other typed machines from the
        // machine type number.
        station = kind == ST_ToppingMachine ? LayoutStations::CreateTopping(type)
                                            : LayoutStations::CreateMachine(static_cast<MachineType>(machine));
    } else {
        switch (kind) {
        case ST_WorkStation:
            station = LayoutStations::CreateWorkStation();
            // These fixed positions are set before the SetPos and TranslateFromOldPos calls
            // further down.
            station->mLayoutPos.x = station->mLastPos.x = 567;
            station->mLayoutPos.y = station->mLastPos.y = 370;
            break;
        case ST_TrashCan:
            mTrashCan = SmartPtr<TrashCan>(new TrashCan(mBoard));
            station = SmartPtr<Station>(mTrashCan.get());
            station->mLayoutPos.x = station->mLastPos.x = 410;
            station->mLayoutPos.y = station->mLastPos.y = 69;
            break;
        case ST_MilkShakeMachine: station = LayoutStations::CreateMachine(static_cast<MachineType>(2)); break;
        case ST_TipMeter: {
            // Only a meter already on the board counts, and only active meters are put there, so
            // an inactive meter never triggers this error.
            if (mBoard != nullptr && mBoard->mTipMeter.get() != nullptr)
                ThrowUvoException("Only one tip meter allowed.");
            SmartPtr<TipMeter> meter(new TipMeter(mBoard));
            station = SmartPtr<Station>(meter.get());
            station->mLayoutPos.x = station->mLastPos.x = 20;
            station->mLayoutPos.y = station->mLastPos.y = 270;
            if (mBoard != nullptr && active)
                mBoard->mTipMeter = meter;
            break;
        }
        case ST_TreatTray: {
            SmartPtr<TreatStation> tray(new TreatStation(mBoard));
            station = SmartPtr<Station>(tray.get());
            if (gLevelSettings != nullptr && gLevelSettings->mSampleTraySinglePickup)
                tray->SetSampleTraySinglePickup(true);
            // The tray is linked only to a belt parsed earlier, so the ConveyorBelt element must
            // come first for the link to be made.
            if (mBoard != nullptr && mBoard->mConveyorBelt.get() != nullptr)
                tray->SetConveyorBelt(mBoard->mConveyorBelt.get(), active);
            station->mLayoutPos.x = station->mLastPos.x = 553;
            station->mLayoutPos.y = station->mLastPos.y = 272;
            if (mBoard != nullptr && active)
                mBoard->mTreatStation = tray;
            break;
        }
        case ST_Image: station = CreateImageStation(); break;
        case ST_GenStation: station = CreateGenerator(); break;
        case ST_Toaster: station = LayoutStations::CreateMachine(static_cast<MachineType>(4)); break;
        case ST_Oven: station = LayoutStations::CreateOven(mElement.GetBool("bottom", false)); break;
        case ST_BoilingPot: station = LayoutStations::CreateMachine(static_cast<MachineType>(6)); break;
        default: ThrowUvoException("Unexpected element: %s", mElement.mValue.c_str());
        }
    }
    if (station.get() == nullptr)
        ThrowUvoException("Unexpected element: %s", mElement.mValue.c_str());

    if (!id.empty())
        station->mId = id;
    station->mDropPri = dropPri;

    // Only typed machines, milkshake machines, ovens and boiling pots take the extra attributes
    // and Time children below.
    Station* filling = IsFillingKind(kind) ? station.get() : nullptr;
    if (filling != nullptr) {
        if (active) {
            // Draw lists are applied only for active stations and only to ids parsed earlier,
            // since they are looked up in mStationById.
            ParseDrawBackground(filling);
            ParseDrawForeground(filling);
        }
        int time = mElement.GetInt("time", -1);
        std::string in = mElement.GetString("in");
        std::string add = mElement.GetString("add");
        if (!in.empty() && !add.empty()) {
            ItemType inType = GetItemTypeByName(in);
            ItemType addType = GetItemTypeByName(add);
            if (inType != IT_None && addType != IT_None)
                LayoutStations::SetSingleProduct(filling, inType, addType);
        }
        bool readTimes = false;
        // A filling station's element is read to its end here instead of by EndElement: either
        // Time children, handled by ParseTimes, or the end element straight away.
        if (!NextElement(true))
            ThrowUvoException("Expecting end element");
        if (mElement.mType == XMLElement::TYPE_START) {
            ParseTimes(filling);
            readTimes = true;
        } else if (mElement.mType != XMLElement::TYPE_END) {
            ThrowUvoException("Expecting end element");
        }
        // A time of 1 or more is applied after any Time children; with neither, the times are
        // copied from the last station of the same kind, e.g. a second ice cream machine without
        // times gets the first one's.
        if (time >= 1) {
            LayoutStations::SetFillTime(filling, time);
        } else if (!readTimes) {
            auto before = mStationByType.find(kind);
            if (before != mStationByType.end())
                LayoutStations::CopyTimes(filling, before->second.get());
        }
        // An auto-placed active station is drawn in front of the previous station, provided that
        // one was active.
        if (autoPlaced && active && mLastStation.get() != nullptr)
            LayoutStations::DrawInForeground(filling, mLastStation.get());
    } else {
        EndElement(true);
    }

    // Recorded even for inactive stations, so later stations of this kind can still copy its
    // times.
    mStationByType[kind] = station;
    station->SetPos(x + mTransX, y + mTransY);
    station->TranslateFromOldPos();

    const std::string& sid = station->mId;
    // The layout position delta of the ice cream and milkshake or hot fudge stations is published
    // by their id.
    PlixVector2 trans(static_cast<float>(station->mLayoutPos.dx), static_cast<float>(station->mLayoutPos.dy));
    if (sid == "vanilla" || sid == "chocolate" || sid == "strawberry")
        gIceCreamTrans = trans;
    else if (sid == "hotfudge" || sid == "milkshake")
        gMilkShakeTrans = trans;

    // An inactive station is fully parsed but never reaches the board or mStationById, and the
    // next auto-placed station is drawn in front of nothing.
    if (!active) {
        mLastStation = SmartPtr<Station>();
        return;
    }
    mLastStation = station;
    if (!sid.empty())
        mStationById[sid] = station;
    if (mBoard != nullptr)
        mBoard->mStations.push_back(station);
    if (kind == ST_IceCreamMachine)
        gHaveIceCream = true;
    else if (kind == ST_ToppingMachine || kind == ST_MilkShakeMachine)
        gHaveMilkShakeOrHotFudge = true;
}

SmartPtr<Station> LayoutParser::CreateImageStation()
{
    std::string image = mElement.GetStringReq("image");
    std::string path = ResourcePath("images", image);
    Image* picture = gPlixAppBase != nullptr ? gPlixAppBase->GetImage(path, true) : nullptr;
    // Linked ids may be separated by spaces or commas.
    std::vector<std::string> hilite = SplitIds(mElement.GetString("hilite"), " ,");
    std::vector<std::string> foreground = SplitIds(mElement.GetString("foreground"), " ,");
    return LayoutStations::CreateImageStation(picture, hilite, foreground);
}

SmartPtr<Station> LayoutParser::CreateGenerator()
{
    std::string typeName = mElement.GetString("type");
    ItemType type = GetItemTypeByName(typeName);
    if (type == IT_None)
        ThrowUvoException("Unknown item type: %s", typeName.c_str());
    int time = mElement.GetInt("time", -1);
    // Without a time attribute the generator copies the last generator's time, or passes -1 when
    // it is the first.
    if (time == -1) {
        auto before = mStationByType.find(ST_GenStation);
        time = before != mStationByType.end() ? LayoutStations::GetGenTime(before->second.get()) : -1;
    }
    NextElementReq(XMLElement::TYPE_ELEMENT, true);
    std::vector<TPoint<int>> places;
    PairReader reader(mElement.mValue);
    // Reads pairs such as "(10, 20) (30,40)"; the list ends at the first non-blank character that
    // is not '(', and a missing comma or closing bracket throws.
    while (reader.CheckNextCharWS('(')) {
        int px = reader.ReadInt();
        if (!reader.CheckNextCharWS(','))
            ThrowUvoException("Expecting ,");
        int py = reader.ReadInt();
        if (!reader.CheckNextCharWS(')'))
            ThrowUvoException("Expecting )");
        places.push_back(TPoint<int>(px, py));
    }
    if (places.empty())
        ThrowUvoException("Need to specify item positions for GenStation");
    return LayoutStations::CreateGenerator(type, time, places);
}

bool LayoutParser::IsFillingKind(StationType kind)
{
    return FindTypedMachine(kind) != nullptr || kind == ST_MilkShakeMachine || kind == ST_Oven || kind == ST_BoilingPot;
}

void LayoutParser::ParseDrawBackground(Station* station)
{
    for (const std::string& id : SplitIds(mElement.GetString("drawbackground"), ", ")) {
        auto it = mStationById.find(id);
        if (it != mStationById.end())
            LayoutStations::DrawAsBackground(it->second.get(), station);
    }
}

void LayoutParser::ParseDrawForeground(Station* station)
{
    for (const std::string& id : SplitIds(mElement.GetString("drawforeground"), ", ")) {
        auto it = mStationById.find(id);
        // Ids not seen yet are skipped without error.
        if (it == mStationById.end())
            continue;
        LayoutStations::DrawInForeground(station, it->second.get());
    }
}

void LayoutParser::ParseTimes(Station* station)
{
    for (;;) {
        // Each child must be a Time element with a type and a value, and a type the machine cannot
        // take throws; after each child, the next element must be another start element or the
        // parent's end.
        if (mElement.mValue != "Time")
            ThrowUvoException("Unexpected element: %s", mElement.mValue.c_str());
        std::string typeName = mElement.GetStringReq("type");
        int val = mElement.GetIntReq("val");
        ItemType type = GetItemTypeByName(typeName);
        if (type == IT_None)
            ThrowUvoException("Unknown type: %s", typeName.c_str());
        if (!LayoutStations::SetSubFillTime(station, val, type))
            ThrowUvoException("Innapropriate type for this machine: %s", typeName.c_str());
        EndElement(true);
        if (!NextElement(true))
            ThrowUvoException("Expecting end element");
        if (mElement.mType == XMLElement::TYPE_END)
            return;
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUvoException("Expecting end element");
    }
}

} // namespace Plix
