/*
 * Holds the one message that offers extra ammunition for watching a video, as a row indexed by
 * Lang.
 */
#pragma once
// The rewarded-ammunition offer of the weapons.
#include "game/text/Msg.h"

namespace nl {

// Nine literals make seven entries: the German and French sentences are each split in two, and the
// compiler joins neighbours with no comma between them. The space ending each first half keeps the
// words apart.
inline constexpr Msg kMermiReklam{{"There are bullets all over the school. You can watch the video for extra ammo",
                                   "Okulun her bir tarafında mermiler mevcut. Ekstra mermi için video izleyebilirsin",
                                   "По всей школе пули. Вы можете посмотреть видео, чтобы получить дополнительные патроны.",
                                   "Hay balas por toda la escuela. Puedes ver el vídeo para obtener munición extra.",
                                   "Überall in der Schule sind Kugeln. Sie können sich das Video ansehen, um zusätzliche "
                                   "Munition zu erhalten",
                                   "Il y a des balles partout dans l'école. Vous pouvez regarder la vidéo pour des "
                                   "munitions supplémentaires",
                                   "学校里到处都是子弹。您可以观看视频以获得额外弹药"}};

}  // namespace nl
