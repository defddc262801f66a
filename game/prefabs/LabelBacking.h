#pragma once
// A dark plate behind a label that shows only while the label has text (the subtitle line
// and the action caption stay readable over any scene).
#include "engine/core/Behaviour.h"

namespace nl {

class Image;
class Text;

class LabelBacking : public Behaviour {
public:
    Text* label = nullptr;
    Image* backing = nullptr;

    void LateUpdate() override;
};

}  // namespace nl
