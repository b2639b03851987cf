// The game's resources by name and by number. Every image, font and sound of
// the resource manifest has a global named like its resource id (IMAGE_x is an
// Image*, FONT_x a Font*, SOUND_x the sound manager's sound number), zero until
// its group is bound, and a fixed number: its position in the manifest, 0 to
// kNumResources - 1. Code that picks a resource by computation adds an index
// to the first id of a run of like resources, so the numbering never changes
// without the manifest changing.
//
// A global does not own what it points to: images and fonts belong to the
// resource manager. After a group is freed in the manager its globals keep
// the old pointers until the group is loaded and bound again.
#pragma once

#include <atomic>

#include "game/resources/ResourceTables.h"

namespace Plix {

// Entry i is the address of the global of id i.
extern void* const gResources[kNumResources];

// Set by every group binding; the value lookup rebuilds its map when it finds
// it set. Atomic because the loading thread binds groups too.
extern std::atomic<bool> gNeedRecalcVariableToIdMap;

// ---- By id ----
// What the id's global holds now. An id outside the table or of another kind
// gives null (0 for sounds).
Image* GetImageById(int id);
Font* GetFontById(int id);
int GetSoundById(int id);
// The address of the id's global (stable for the program's life); null for an
// id outside the table or of another kind.
Image** GetImageRefById(int id);
Font** GetFontRefById(int id);
int* GetSoundRefById(int id);
// The id's name ("IMAGE_FOOD_TopBun"), "" for an id outside the table.
const char* GetStringIdById(int id);

// ---- Group binding ----
// The binding of the group of that exact name (case counts); false for any
// other name, without touching anything. The per-group operations
// Extract<Group>Resources are declared in ResourceTables.h.
bool ExtractResourcesByName(ResourceManager* manager, const char* groupName);

// ---- Reverse lookups; kNumResources when nothing matches ----
// The id whose name this is, compared byte by byte.
int GetIdByStringId(const char* name);
// The id whose global holds this value (a pointer, or a sound number passed
// as a pointer-sized integer); where several globals hold it, the highest id.
// The map of values is rebuilt only after a group binding, so changes made by
// LoadImageById and ReplaceImageById show only after the next binding.
int GetIdByVariable(const void* value);
int GetIdByImage(Image* image);
int GetIdByFont(Font* font);
int GetIdBySound(int sound);

// ---- Single images ----
// Loads the image resource of the id through the manager (no file is read
// when the manager already holds the image), stores it into the id's global
// and gives it; null (stored too) when it cannot be had. An id that is not an
// image gives null and changes nothing.
Image* LoadImageById(ResourceManager* manager, int id);
// Hands the image to the manager's resource of the id, which owns it from
// then on, and stores it into the id's global. When the manager has no image
// resource of that name the global still takes the image and nobody owns it.
// An id that is not an image changes nothing and the caller keeps the image.
void ReplaceImageById(ResourceManager* manager, int id, Image* image);

} // namespace Plix
