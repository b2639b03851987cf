// Reader of the level lists ("levels/Game.xml", "levels/GameExp.xml") and of
// the definition files ("levels/ComplexItems.xml" and the per-level customer
// files), and the set-up of a level: its menu, layout, pruned and forced
// chance tree and the customers drawn from it.
#pragma once

#include "framework/foundation/UvoParser.h"
#include "game/items/ItemType.h"
#include "game/rules/EvalCustomer.h"
#include "game/rules/EvalPickNum.h"
#include "game/rules/LevelSettings.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Plix {

class LevelBoard;
class FlipwickProfile;
class ItemChooseInfo;
class Item;

// One parser object serves two jobs, chosen by mParsingLevels: ParseLevels fills the level-list
// members, and any other Parse fills the definition maps.
class LevelParser : public UvoParser {
public:
    LevelParser();
    ~LevelParser() override;

    void DoParse() override;

    // ---- level lists ----
    bool ParseLevels(const std::string& fileName);
    // Null for an id no Mode element defined.
    const std::vector<uint8_t>* GetModeItems(const std::string& id) const;
    // Clamps the index into range; null only when no levels were read.
    LevelSettings* GetLevelByIndex(int levelNum);
    int GetNumLevels() const { return static_cast<int>(mLevels.size()); }
    int GetStageForLevelNum(int levelNum) const;
    // -1 for a stage with no recorded first level.
    int GetLevelNumForStage(int stage) const;
    bool GetStageAndLevelFromLevelNum(int levelNum, int& stage, int& levelInStage) const;
    void CopyLocationAttribTo(LevelParser* other) const;

    // ---- definition files ----
    SmartPtr<EvalItem> GetEvalItemByName(const std::string& name, bool byConfig) const;
    SmartPtr<EvalFlair> GetEvalFlairByName(const std::string& name, bool byConfig) const;
    SmartPtr<EvalCustomer> GetCustomerById(const std::string& id) const;
    static void PostParseCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers);

    // ---- level start ----
    bool InitLevel(int levelIndex);
    bool AddMoreCustomersToLevel();
    bool DoEvalCurCustomer(std::vector<SmartPtr<CustomerOrder>>& out);
    bool IsForceItem(Item* item) const;
    int GetNumForceItems(CustomerOrder* customer) const;
    void DoPrune(EvalCustomer* root);
    void PruneCustomer(EvalCustomer* node);
    void CalcForceItem();
    void CheckForceCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers);
    bool ForceCustomer(EvalCustomer* node);
    bool ForceItem(EvalItem* node);
    bool ForceFlair(EvalFlair* node);
    void ForceCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers);

    // ---- active layout ----
    void CheckActiveLayout(std::set<std::string, StringLessNoCase>& activeSet);
    void CheckActiveLayout(const ItemChooseInfo* choice);
    void CheckActiveLayout(int machine);
    void InsertActiveLayout(const std::string& stationId);
    void CheckBlinkLastMachine();
    void DoBlinkMachine(const std::string& stationId);
    void InitItemChooserFromLayout();

    // The folder of the level files, "levels/" by default.
    std::string mLevelsDir;

    LevelBoard* mBoard; // the board being set up, not owned
    // In file order; after NumberLevels each level's mLevelNum equals its index here.
    std::vector<LevelSettings> mLevels;
    // The settings each Level element starts from, replaced by each DefVals element and reset by
    // ParseLevels.
    LevelSettings mDefVals;
    // Stage number to the index of its first level, written by NumberLevels each time mStage
    // changes from one level to the next.
    std::map<int, int> mStageFirstLevel;
    // Mode id to its catalogue choice ids, one byte each, with any copied list first.
    std::map<std::string, std::vector<uint8_t>> mModeLists;
    // The file last passed to ParseLevels.
    std::string mFileName;
    FlipwickProfile* mProfile;
    // True only while ParseLevels runs, and it selects what DoParse reads.
    bool mParsingLevels;

    std::map<std::string, SmartPtr<EvalCustomer>> mCustomers;
    std::map<std::string, SmartPtr<EvalFlair>> mFlairs;
    std::map<std::string, SmartPtr<EvalItem>> mItems;
    std::vector<SmartPtr<EvalItem>> mItemList;
    std::vector<SmartPtr<EvalFlair>> mFlairList;
    std::map<std::string, SmartPtr<EvalCustomerTime>> mCustomerTimes;
    std::map<std::string, SmartPtr<EvalCustomerImage>> mCustomerImages;
    std::map<std::string, SmartPtr<EvalPickNum>> mPickNums;
    bool mIgnoreCustomerXML;
    LevelSettings* mCurSettings;
    SmartPtr<EvalCustomer> mCurCustomer;
    bool mIsNewestLevel;
    float mDefWait;
    float mDefDecWait;
    bool mKeepDefList;
    // Every menu item counts as chosen in the career (a debug switch).
    bool mAllChoices;

private:
    // level lists
    void DoParseLevels();
    void ParseLevel(bool defVals);
    void ParseLevelSettings(LevelSettings& s);
    void ParseSampleTray(LevelSettings& s);
    void ParsePowerups(LevelSettings& s);
    void ParseMedalSettings(LevelSettings& s);
    void ParseMode();
    void NumberLevels();
    void SkipElement();

    // definition files
    void DoParseDefinitions();
    void ParseEvalChance(EvalChance* node);
    void ParseEval(EvalChance* node, int kind, const std::string& body);
    EvalChance* EvalCallback(EvalChance* node, int kind, EvalChance* child, const std::string& word, int flags,
                             bool& named);
    EvalChance* ItemWord(EvalItem* node, EvalItem* child, const std::string& word, int flags, bool& named);
    void AttachFlair(EvalItem* item, EvalFlair* flair, bool required);
    std::string ReadBody(bool required);
    void ParseItemDef();
    void ParseFlairDef();
    void ParseCustomerDef();
    void ParseCustomerTimeDef();
    void ParseCustomerImageDef();
    void ParsePickNumDef();
    void ParseReplaceItem();
    void ParseLevelDef();

    // level start
    bool DoInitLevel(int levelIndex);
    bool CheckFileName(const std::string& name);
    bool PruneItem(EvalItem* node);
    bool PruneItemFlair(EvalItem* item);
    bool PruneFlair(EvalFlair* node);
    bool ForceMatchesName(const EvalChance* node) const;
    bool ForceCategoryPasses() const;
};

// The menu choice that the level's orders must show (level start only).
extern const ItemChooseInfo* gForceItem;
extern bool gBackMachineShadows;

} // namespace Plix
