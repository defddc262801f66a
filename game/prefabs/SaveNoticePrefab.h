#pragma once
// The line that tells the player about his saved progress (SaveNotice): its own canvas in
// front of everything, loading screens included; along the bottom edge of the menu, along
// the top edge of a chapter (clear of the subtitles and the controls).
namespace nl {

class DilNumber;
class SaveNotice;
class Scene;

class SaveNoticePrefab {
public:
    static constexpr int kSortOrder = 110;
    // `inMenu`: the menu's line, which also says what the start found.
    static SaveNotice* Build(Scene& scene, DilNumber* dns, bool inMenu);
};

}  // namespace nl
