#pragma once
// Text of the loading screen that covers a chapter scene while it starts.
#include "game/text/Msg.h"

namespace nl {

// Spacing is part of the look: letters apart, two blanks between the German words.
inline constexpr Msg kLoadingText{{
    "L O A D I N G . . .",
    "Y Ü K L E N İ Y O R",
    "Загрузка . . . .",
    "C a r g a n d o . . .",
    "W i r d  g e l a d e n",
    "C h a r g e m e n t . . .",
    "加载中 . . .",
}};

}  // namespace nl
