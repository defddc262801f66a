#pragma once
// The sign the stand-in school shows in a chapter that is not built yet.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kChapterToCome{{
    "This chapter is still to come",
    "Bu bölüm henüz hazır değil",
    "Эта глава ещё впереди",
    "Este capítulo aún está por llegar",
    "Dieses Kapitel kommt noch",
    "Ce chapitre est encore à venir",
    "本章即将推出",
}};

}  // namespace nl
