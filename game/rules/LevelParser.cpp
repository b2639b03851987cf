/*
 * Reads a level list file into LevelSettings records, one per Level element, plus named mode lists
 * of menu-choice ids, and answers stage and level-number questions about the result. ParseLevels
 * resets all list state and raises mParsingLevels so DoParse routes to DoParseLevels. Each Level
 * starts as a copy of the current defaults, which a DefVals element replaces for the levels after
 * it. Mode elements look their words up in gItemChooser, so the catalogue must be built first, and
 * a Level naming ModeItems must come after that Mode. After the last element, NumberLevels assigns
 * indices, stages and positions within stages.
 */
#include "game/rules/LevelParser.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/rules/ItemChooser.h"
#include "game/items/WordList.h"

#include <algorithm>

namespace Plix {

const ItemChooseInfo* gForceItem = nullptr;
bool gBackMachineShadows = true;

namespace {

// Indexed by GameMode value: ParseLevel compares case-insensitively and casts the matching index,
// so "relax" gives 2.
const char* const gModeNames[] = {"Adventure", "Challenge", "Relax", "Test"};

// A goal: its integer, negated when the text holds a percent sign.
int ReadGoal(const std::string& text, const char* name)
{
    // "40%" gives -40 and "40" gives 40.
    int value = UvoParseInt(text, name, true, 0);
    return text.find('%') != std::string::npos ? -value : value;
}

} // namespace

LevelParser::LevelParser()
    : mLevelsDir("levels/"), mBoard(nullptr), mProfile(nullptr), mParsingLevels(false), mIgnoreCustomerXML(false),
      mCurSettings(nullptr), mIsNewestLevel(false), mDefWait(3000.0f), mDefDecWait(800.0f), mKeepDefList(false),
      mAllChoices(false)
{}

LevelParser::~LevelParser() {}

void LevelParser::DoParse()
{
    // mParsingLevels is raised only around the Parse call in ParseLevels, so any other Parse reads
    // definition files.
    if (mParsingLevels)
        DoParseLevels();
    else
        DoParseDefinitions();
}

bool LevelParser::ParseLevels(const std::string& fileName)
{
    // Clearing before reading keeps a second call from mixing in levels, stage starts or mode
    // lists of the previous file.
    mLevels.clear();
    mStageFirstLevel.clear();
    mModeLists.clear();
    mFileName = fileName;
    mDefVals = LevelSettings();
    mParsingLevels = true;
    bool ok = Parse(fileName);
    mParsingLevels = false;
    return ok;
}

void LevelParser::SkipElement()
{
    // Called right after a start element was read, so depth 1 stands for that element; nested
    // starts and ends are counted until its own end, and running out of input throws.
    int depth = 1;
    while (depth > 0) {
        if (!NextElement(true))
            ThrowUvoException("Unexpected end of file");
        if (mElement.mType == XMLElement::TYPE_START)
            ++depth;
        else if (mElement.mType == XMLElement::TYPE_END)
            --depth;
    }
}

void LevelParser::DoParseLevels()
{
    // Each top-level node must be a start element; text, a stray end or an unknown element name
    // throws. The loop ends only at end of input.
    for (;;) {
        if (!NextElement(true))
            break;
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUnexpectedElement(XMLElement::TYPE_START);
        const std::string name = mElement.mValue;
        if (name == "IfDef") {
            DoIfDef();
        } else if (name == "IncludeFile") {
            DoInclude();
        } else if (name == "Level") {
            ParseLevel(false);
        } else if (name == "DefVals") {
            ParseLevel(true);
        } else if (name == "GameSettings") {
            SkipElement();
        } else if (name == "Mode") {
            ParseMode();
        } else {
            ThrowUvoException("Unexpected element: %s", name.c_str());
        }
    }
    // Numbering waits until all levels are read, since it walks the full list to find where each
    // stage begins.
    NumberLevels();
}

void LevelParser::ParseLevel(bool defVals)
{
    // DefVals also starts from the current defaults and then becomes them, so settings build up
    // over several DefVals elements.
    LevelSettings s = mDefVals;
    if (!defVals) {
        // The name and description are not inherited: the id is read fresh, and the description
        // comes only from this element's text.
        s.mName = mElement.GetString("id");
        s.mDesc.clear();
    } else {
        // The per-meal layout files are read only in DefVals; a Level picks among them further
        // down.
        mElement.GetStringIfPresent("LayoutFileBreakfast", s.mLayoutFileBreakfast);
        mElement.GetStringIfPresent("LayoutFileLunch", s.mLayoutFileLunch);
        mElement.GetStringIfPresent("LayoutFileDinner", s.mLayoutFileDinner);
    }
    const std::string& mode = mElement.GetString("Mode");
    if (!mode.empty()) {
        // No Mode attribute keeps the inherited mode; a name matching none of the four throws.
        int found = -1;
        for (int i = 0; i < 4; ++i)
            if (stricmp(mode.c_str(), gModeNames[i]) == 0)
                found = i;
        if (found < 0)
            ThrowUvoException("Unknown mode: %s", mode.c_str());
        s.mMode = static_cast<GameMode>(found);
    }
    mElement.GetIntIfPresent("Stage", s.mStage);
    ParseLevelSettings(s);
    std::string intro;
    if (mElement.GetStringIfPresent("CustomerIntro", intro)) {
        s.mCustomerIntro = GetCustomerImageByName(intro);
        // A negative index means the customer name is unknown, and the level is rejected.
        if (s.mCustomerIntro < 0)
            ThrowUvoException("Invalid Customer Type: %s", intro.c_str());
    }
    ParseSampleTray(s);
    ParsePowerups(s);
    ParseMedalSettings(s);
    std::string goal;
    if (mElement.GetStringIfPresent("EarningGoal", goal))
        s.mEarningGoal = ReadGoal(goal, "EarningGoal");
    if (mElement.GetStringIfPresent("ExpertGoal", goal))
        s.mExpertGoal = ReadGoal(goal, "ExpertGoal");

    // DefVals stops here, so the required checks and the description below apply only to real
    // levels.
    if (defVals) {
        mDefVals = s;
        EndElement(true);
        return;
    }

    // A provisional number that NumberLevels sets again later; with four levels already read it is
    // 4, and the default name is "Level 5".
    s.mLevelNum = static_cast<int>(mLevels.size());
    if (s.mName.empty())
        s.mName = StrFormat("Level %d", s.mLevelNum + 1);
    // A level without its own layout takes its meal's default by position: index 4 gives 4 % 3 =
    // 1, the lunch layout. If that default is empty too, the level is rejected below.
    if (s.mLayoutFile.empty()) {
        switch (s.mLevelNum % 3) {
        case 0: s.mLayoutFile = mDefVals.mLayoutFileBreakfast; break;
        case 1: s.mLayoutFile = mDefVals.mLayoutFileLunch; break;
        default: s.mLayoutFile = mDefVals.mLayoutFileDinner; break;
        }
    }
    if (s.mLayoutFile.empty())
        ThrowUvoException("LayoutFile required");
    if (s.mCustomerFile.empty())
        ThrowUvoException("Customer File required");
    if (s.mCustomerId.empty())
        ThrowUvoException("Customer Id required");
    if (s.mMode == GAMEMODE_CHALLENGE && s.mModeItems.empty())
        ThrowUvoException("Challenge level needs mode items");

    // The body may hold one text node, taken as the description, and must then close; anything
    // else throws.
    if (!NextElement(true))
        ThrowUvoException("Expecting either end element or description text.");
    if (mElement.mType == XMLElement::TYPE_ELEMENT) {
        s.mDesc = mElement.mValue;
        if (!NextElement(true))
            ThrowUvoException("Expecting either end element or description text.");
    }
    if (mElement.mType != XMLElement::TYPE_END)
        ThrowUvoException("Expecting either end element or description text.");
    mLevels.push_back(s);
}

void LevelParser::ParseLevelSettings(LevelSettings& s)
{
    XMLElementEx& e = mElement;
    e.GetStringIfPresent("LayoutFile", s.mLayoutFile);
    e.GetStringIfPresent("RoomImage", s.mRoomImage);
    e.GetStringIfPresent("CloudImage1", s.mCloudImage1);
    e.GetStringIfPresent("CloudImage2", s.mCloudImage2);
    e.GetStringIfPresent("CustomerFile", s.mCustomerFile);
    e.GetStringIfPresent("CustomerId", s.mCustomerId);
    e.GetStringIfPresent("ActiveLayout", s.mActiveLayout);
    e.GetIntIfPresent("CustomerSlots", s.mCustomerSlots);
    e.GetIntIfPresent("SlotWaitMin", s.mSlotWaitMin);
    e.GetIntIfPresent("MinPatience", s.mMinPatience);
    e.GetIntIfPresent("InitCustomerDelay", s.mInitCustomerDelay);
    e.GetIntIfPresent("Seed", s.mSeed);
    e.GetIntIfPresent("MaxLookAhead", s.mMaxLookAhead);
    e.GetIntIfPresent("TipMeterFull", s.mTipMeterFull);
    e.GetIntIfPresent("TipMeterDec", s.mTipMeterDec);
    // The color is read through an int because only integer attributes are read here; the cast
    // back to uint32_t keeps the bits.
    int shadow = static_cast<int>(s.mShadowColor);
    if (e.GetIntIfPresent("ShadowColor", shadow))
        s.mShadowColor = static_cast<uint32_t>(shadow);
    e.GetIntIfPresent("SpecialDraw", s.mSpecialDraw);
    e.GetIntIfPresent("TestLevelNum", s.mTestLevelNum);
    e.GetBoolIfPresent("SlideCustomersRight", s.mSlideCustomersRight);
    e.GetBoolIfPresent("PruneByLayout", s.mPruneByLayout);
    e.GetStringIfPresent("LevelBalance", s.mLevelBalance);
    e.GetFloatIfPresent("PatienceMult", s.mPatienceMult);
    // The lookup runs only while a level list is parsed, so there a ModeItems name must match a
    // Mode element read earlier in the file.
    if (e.GetStringIfPresent("ModeItems", s.mModeItems) && mParsingLevels &&
        mModeLists.find(s.mModeItems) == mModeLists.end())
        ThrowUvoException("Mode items not found: %s", s.mModeItems.c_str());
}

void LevelParser::ParseSampleTray(LevelSettings& s)
{
    mElement.GetIntIfPresent("SampleTray_Level", s.mSampleTrayLevel);
    mElement.GetBoolIfPresent("SampleTray_SinglePickup", s.mSampleTraySinglePickup);
}

void LevelParser::ParsePowerups(LevelSettings& s)
{
    // Nothing is changed unless some attribute name starts with "Powerup", so a level without any
    // keeps every inherited frequency, level and duration.
    bool any = false;
    for (auto& attr : mElement.mAttributes)
        if (attr.first.compare(0, 7, "Powerup") == 0)
            any = true;
    if (!any)
        return;
    // A PowerupFreq of 0 or more sets every kind's frequency at once; per-kind attributes then
    // override it. Durations are always replaced: PowerupDuration="20" with one PowerupDuration_
    // kind of 45 gives 45 for that kind and 20 for the rest, and with neither attribute each kind
    // gets 30.
    int freq = mElement.GetInt("PowerupFreq", -1);
    if (freq >= 0)
        for (int& f : s.mPowerupFreq)
            f = freq;
    int duration = mElement.GetInt("PowerupDuration", 30);
    for (int k = 0; k < POWERUP_COUNT; ++k) {
        std::string suffix = GetPowerupAttribName(k);
        mElement.GetIntIfPresent("PowerupFreq_" + suffix, s.mPowerupFreq[k]);
        mElement.GetIntIfPresent("PowerupLevel_" + suffix, s.mPowerupLevel[k]);
        s.mPowerupDuration[k] = mElement.GetInt("PowerupDuration_" + suffix, duration);
    }
}

void LevelParser::ParseMedalSettings(LevelSettings& s)
{
    // mMedal runs from bronze at 0 to gold at 2.
    mElement.GetIntIfPresent("Medal_Gold", s.mMedal[2]);
    mElement.GetIntIfPresent("Medal_Silver", s.mMedal[1]);
    mElement.GetIntIfPresent("Medal_Bronze", s.mMedal[0]);
}

void LevelParser::ParseMode()
{
    std::string id = mElement.GetStringReq("id");
    std::string copy = mElement.GetString("copy");
    // operator[] creates the entry, so a non-empty list means the id was already defined.
    std::vector<uint8_t>& list = mModeLists[id];
    if (!list.empty())
        ThrowUvoException("Mode id already exists: %s", id.c_str());
    // The copied list comes first and this element's own words follow it.
    if (!copy.empty()) {
        auto it = mModeLists.find(copy);
        if (it == mModeLists.end())
            ThrowUvoException("Mode copy not found: %s", copy.c_str());
        std::vector<uint8_t> copied = it->second;
        list.insert(list.end(), copied.begin(), copied.end());
    }
    NextElementReq(XMLElement::TYPE_ELEMENT, true);
    // A word not found, or an id above 255, throws, because the list stores one byte per choice.
    for (const std::string& name : SplitWordList(mElement.mValue, true)) {
        int choice = gItemChooser.GetInfoIdByStrName(name);
        if (choice < 0 || choice > 255)
            ThrowUvoException("Invalid mode item: %s", name.c_str());
        mModeLists[id].push_back(static_cast<uint8_t>(choice));
    }
    EndElement(true);
}

void LevelParser::NumberLevels()
{
    // Because stage starts at 0, the first level whose mStage differs opens a stage entry; each
    // change records that level's index and restarts pos at 1. Stages 1, 1, 2 give
    // mStageFirstLevel {1:0, 2:2} and positions 1, 2, 1.
    int levelNum = 0;
    int stage = 0;
    int pos = 1;
    for (size_t i = 0; i < mLevels.size(); ++i) {
        LevelSettings& s = mLevels[i];
        if (s.mStage != stage) {
            stage = s.mStage;
            mStageFirstLevel[stage] = levelNum;
            pos = 1;
        }
        s.mLevelNum = levelNum;
        s.mLevelInStage = pos;
        ++levelNum;
        ++pos;
        // The source index comes from GetLevelNumForStage with this level's position in its stage;
        // GetLevelByIndex clamps an unknown result of -1 to level 0, and a level never copies onto
        // itself.
        if (s.mMode == GAMEMODE_CHALLENGE || s.mMode == GAMEMODE_RELAX) {
            LevelSettings* from = GetLevelByIndex(GetLevelNumForStage(s.mLevelInStage));
            if (from != nullptr && from != &s)
                from->CopyLocationAttribTo(&s);
        }
    }
}

const std::vector<uint8_t>* LevelParser::GetModeItems(const std::string& id) const
{
    auto it = mModeLists.find(id);
    // The pointer points into mModeLists and stays valid until the next ParseLevels clears it.
    return it == mModeLists.end() ? nullptr : &it->second;
}

LevelSettings* LevelParser::GetLevelByIndex(int levelNum)
{
    if (mLevels.empty())
        return nullptr;
    // Out-of-range numbers are clamped: with 4 levels, 10 gives level 3 and -2 gives level 0.
    levelNum = std::max(0, std::min(levelNum, static_cast<int>(mLevels.size()) - 1));
    return &mLevels[static_cast<size_t>(levelNum)];
}

int LevelParser::GetStageForLevelNum(int levelNum) const
{
    // Walks the stages in ascending order and keeps the last one whose first level is at or below
    // levelNum. With {1:0, 2:5}, level 3 gives 1 and level 7 gives 2; an empty map, or a level
    // before the first entry, gives 1.
    int stage = 1;
    bool first = true;
    for (const auto& entry : mStageFirstLevel) {
        if (entry.second > levelNum)
            return first ? 1 : stage;
        stage = entry.first;
        first = false;
    }
    return stage;
}

int LevelParser::GetLevelNumForStage(int stage) const
{
    auto it = mStageFirstLevel.find(stage);
    return it == mStageFirstLevel.end() ? -1 : it->second;
}

bool LevelParser::GetStageAndLevelFromLevelNum(int levelNum, int& stage, int& levelInStage) const
{
    int s = GetStageForLevelNum(levelNum);
    auto it = mStageFirstLevel.find(s);
    if (it == mStageFirstLevel.end())
        return false;
    stage = s;
    // Counted from 1: level 7 in stage 2 starting at 5 gives 3.
    levelInStage = levelNum - it->second + 1;
    return true;
}

void LevelParser::CopyLocationAttribTo(LevelParser* other) const
{
    // Levels are paired by index up to the shorter list; any extra levels in either parser are
    // left alone.
    size_t n = std::min(mLevels.size(), other->mLevels.size());
    for (size_t i = 0; i < n; ++i)
        mLevels[i].CopyLocationAttribTo(&other->mLevels[i]);
}

} // namespace Plix
