#pragma once
// The caption of the rewarded-ammunition offer's watch button.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kAdWatch{{"Watch", "İzle", "Смотреть", "Ver", "Ansehen", "Regarder", "观看"}};

}  // namespace nl
