// The rows of the menu-item catalogue, in id order (id 1 first).
#pragma once

namespace Plix {

struct ItemChooseRow {
    int id;
    int category;
    int group;
    int minStage;
    int strId;
    const char* itemType;   // type name, or null
    const char* types;      // further type names separated by blanks, or null
    const char* configName; // or null
    int lookup;             // picture: 0 none, 1 definition by id, 2 by configid
    bool endsCategory;
    bool addTypes;
    int chooseType;
    int pruneCat;
    int machine[3];
    bool machinesOr;
    int machineAnd;
    bool hasRecipe;
    int textBefore;
    int textAfter;
};

extern const ItemChooseRow gItemChooseRows[];
extern const int gItemChooseRowCount;

} // namespace Plix
