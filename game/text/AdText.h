#pragma once
// What the rewarded-ammunition offer says when the video does not pay out, and the caption
// of its watch button.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kAdWatch{{"Watch", "İzle", "Смотреть", "Ver", "Ansehen", "Regarder", "观看"}};

inline constexpr Msg kAdNotReady{{"The video is not ready yet. Try again in a moment.",
                                  "Video henüz hazır değil. Birazdan tekrar dene.",
                                  "Видео ещё не готово. Попробуйте чуть позже.",
                                  "El vídeo aún no está listo. Inténtalo de nuevo en un momento.",
                                  "Das Video ist noch nicht bereit. Versuche es gleich noch einmal.",
                                  "La vidéo n'est pas encore prête. Réessayez dans un instant.",
                                  "视频尚未准备好。请稍后再试。"}};

inline constexpr Msg kAdNoFill{{"No video is available right now. Try again later.",
                                "Şu anda video yok. Daha sonra tekrar dene.",
                                "Сейчас нет доступного видео. Попробуйте позже.",
                                "No hay ningún vídeo disponible ahora. Inténtalo más tarde.",
                                "Gerade ist kein Video verfügbar. Versuche es später noch einmal.",
                                "Aucune vidéo n'est disponible pour le moment. Réessayez plus tard.",
                                "目前没有可用的视频。请稍后再试。"}};

inline constexpr Msg kAdOffline{{"No internet connection. Connect and try again.",
                                 "İnternet bağlantısı yok. Bağlan ve tekrar dene.",
                                 "Нет подключения к интернету. Подключитесь и попробуйте снова.",
                                 "No hay conexión a internet. Conéctate e inténtalo de nuevo.",
                                 "Keine Internetverbindung. Stelle eine Verbindung her und versuche es erneut.",
                                 "Pas de connexion Internet. Connectez-vous et réessayez.",
                                 "没有网络连接。请连接后重试。"}};

inline constexpr Msg kAdClosedEarly{{"The video was closed before the end, so no ammo was given.",
                                     "Video bitmeden kapatıldı, mermi verilmedi.",
                                     "Видео закрыто до конца, патроны не выданы.",
                                     "El vídeo se cerró antes del final, así que no hay munición.",
                                     "Das Video wurde vor dem Ende geschlossen, daher gibt es keine Munition.",
                                     "La vidéo a été fermée avant la fin : aucune munition.",
                                     "视频未看完就被关闭，未获得弹药。"}};

inline constexpr Msg kAdFailed{{"The video could not be shown. Try again.",
                                "Video gösterilemedi. Tekrar dene.",
                                "Не удалось показать видео. Попробуйте снова.",
                                "No se pudo mostrar el vídeo. Inténtalo de nuevo.",
                                "Das Video konnte nicht gezeigt werden. Versuche es erneut.",
                                "La vidéo n'a pas pu être affichée. Réessayez.",
                                "无法播放视频。请重试。"}};

}  // namespace nl
