#pragma once
// The line that tells the player about his saved progress (SaveNotice): its own canvas in
// front of everything, loading screens included, along the bottom edge.
namespace nl {

class DilNumber;
class SaveNotice;
class Scene;

class SaveNoticePrefab {
public:
    static constexpr int kSortOrder = 110;
    // `startNotices`: also what the start found (the menu), not only what goes on.
    static SaveNotice* Build(Scene& scene, DilNumber* dns, bool startNotices);
};

}  // namespace nl
