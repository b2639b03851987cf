// Stand-in for the generated resource id tables while they are not in this
// tree: the same names and operations, over a table of its own. Removed
// together with ResourcesShim.cpp once resources/Resources.h exists.
#pragma once

namespace Plix {

class Image;
class Font;

Image* GetImageById(int id);
Image** GetImageRefById(int id);
Font* GetFontById(int id);
Font** GetFontRefById(int id);
int GetSoundById(int id);
const char* GetStringIdById(int id);
int GetIdByStringId(const char* name);

extern Font*& FONT_MEDIUM;
extern Font*& FONT_SMALL;
extern Image*& IMAGE_BLANKIMAGE;
extern Image*& IMAGE_BOWL_BACK;
extern Image*& IMAGE_BOWL_FRONT;
extern Image*& IMAGE_COFFEEMUG_FRONT;
extern Image*& IMAGE_CONT_DRINKBACK_LG;
extern Image*& IMAGE_CONT_DRINKBACK_SM;
extern Image*& IMAGE_CONT_DRINKFRONT_LG;
extern Image*& IMAGE_CONT_DRINKFRONT_SM;
extern Image*& IMAGE_CONT_SIDESFRONT_LG;
extern Image*& IMAGE_CONT_SIDESFRONT_SM;
extern Image*& IMAGE_CONT_SUNDAEBACK_LG;
extern Image*& IMAGE_CONT_SUNDAEBACK_SM;
extern Image*& IMAGE_CONT_SUNDAEFRONT_LG;
extern Image*& IMAGE_CONT_SUNDAEFRONT_SM;
extern Image*& IMAGE_DUDIZIZUDBLAST_ROTATE;
extern Image*& IMAGE_DUDIZIZUD_ROTATE;
extern Image*& IMAGE_FOOD_STEAM;
extern Image*& IMAGE_FOOD_SnackTrayFront;
extern Image*& IMAGE_GLASS_BACK;
extern Image*& IMAGE_GLASS_FRONT;
extern Image*& IMAGE_LS_CHARBOX_SMALL;
extern Image*& IMAGE_POWERUP_MONEY;
extern Image*& IMAGE_SCREENFRAME_BOTTOM;
extern Image*& IMAGE_SCREENFRAME_CORNER;
extern Image*& IMAGE_SCREENFRAME_LEFT;
extern Image*& IMAGE_SCREENFRAME_MENUCORNER;
extern Image*& IMAGE_SCREENFRAME_RIGHT;
extern Image*& IMAGE_SCREENFRAME_TOP;
extern Image*& IMAGE_SIMPLEBUBBLES;
extern Image*& IMAGE_SNACKTRAY_PLATE;

} // namespace Plix
