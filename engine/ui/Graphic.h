#pragma once
// Drawn UI elements. Images are rectangles of colour (a named sprite gives them a shape
// or icon in the renderer); texts are labels with size, colour, alignment and wrapping.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;  // takes pointers (and so blocks what is beneath)
    bool enabled = true;        // a disabled graphic neither draws nor takes pointers
};

class Image : public Graphic {
public:
    std::string sprite;  // renderer-side shape or icon ("", "round", "hand", "lock", ...)
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40.0f;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Shrinks the text, down to minFontSize, until it fits its rectangle.
    bool bestFit = false;
    float minFontSize = 0.0f;
    // A plate drawn behind the laid-out lines only (none while transparent), so a short
    // line covers little of the view.
    glm::vec4 backdrop{0.0f};
};

}  // namespace nl
