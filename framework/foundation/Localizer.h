// The string table: "properties/strings.xml" parsed into an ordered table of
// texts. A string's numeric id is its position in the file; each entry may
// carry named parameters (the element's other attributes), reached by name or
// by parameter id (string id * 256 + position).
//
// File format (no root element; names compared exactly):
//   <String id="name" param="12">text</String>   one entry
//   <String id="!">text</String>                  the id is the entry's own index
//   <String id="@define">text</String>            replaces the entry before it when
//                                                 the define is set, else skipped
//   <Group> ... </Group>                          empties the name prefix; no nesting
//   <DefVals prefix="p"/>                         name prefix of the entries that follow
// The file is read as UTF-8 with runs of spaces kept; DefSub/DoSub work anywhere.
#pragma once

#include "framework/foundation/RefCount.h"
#include "framework/foundation/UvoParser.h"

#include <string>
#include <vector>

namespace Plix {

class Localizer : public UvoParser {
public:
    struct IntInfo {
        std::string mName; // the attribute's name as written
        std::string mStr;  // its value text
        int32_t mInt;      // the value text read as a decimal number (0 without digits)
    };

    class StrInfo : public RefCount {
    public:
        StrInfo() : mInts(nullptr) {}
        ~StrInfo() override { delete mInts; }
        StrInfo(const StrInfo&) = delete;
        StrInfo& operator=(const StrInfo&) = delete;

        std::string mString;
        std::string mName;
        std::vector<IntInfo>* mInts; // null when the element had only "id"
    };

    Localizer();
    void DoParse() override;
    ~Localizer() override;

    void Clear() { mStrings.clear(); }
    size_t GetNumStrings() const { return mStrings.size(); }

    const std::string& GetString(unsigned int id) const;
    const std::string& GetStringName(unsigned int id) const;
    int GetNumInts(unsigned int id) const;
    unsigned int GetIntIdByStrId(unsigned int id) const { return id << 8; }
    IntInfo* GetIntInfo(unsigned int intId) const;
    int GetInt(unsigned int intId) const;
    const std::string& GetIntName(unsigned int intId) const;
    const std::string& GetStrParam(unsigned int intId) const;
    int GetIntByName(unsigned int id, const std::string& name, int defaultValue) const;
    const std::string& GetStrParamByName(unsigned int id, const std::string& name) const;

    // "%s1" to "%s4" become the arguments; "%%" gives "%".
    static void GetStringSub(std::string& out, const std::string& text, const std::string& s1 = std::string(),
                             const std::string& s2 = std::string(), const std::string& s3 = std::string(),
                             const std::string& s4 = std::string());
    void GetStringSub(std::string& out, unsigned int id, const std::string& s1 = std::string(),
                      const std::string& s2 = std::string(), const std::string& s3 = std::string(),
                      const std::string& s4 = std::string()) const;
    static std::string StringSub(const std::string& text, const std::string& s1 = std::string(),
                                 const std::string& s2 = std::string(), const std::string& s3 = std::string(),
                                 const std::string& s4 = std::string());

    std::vector<SmartPtr<StrInfo>> mStrings;
    std::string mPrefix;

private:
    void ParseString();
    void ParseDefVals();
    const IntInfo* FindIntByName(unsigned int id, const std::string& name) const;
};

// The game's one string table, and its lookups.
extern Localizer gLocalizer;

const std::string& StrLookup(int id);
std::string StrSub(int id, const std::string& s1 = std::string(), const std::string& s2 = std::string(),
                   const std::string& s3 = std::string(), const std::string& s4 = std::string());
int StrGetIntByName(int id, const std::string& name, int defaultValue);

} // namespace Plix
