#pragma once

#include "tk/core/UIComponent.h"

namespace tk {

// A display object with its own drawing surface that an element container
// takes as an element without laying it out: it stays where it is put, at
// the size its owner gives it. Handles and drawing layers over edited
// content are made of these.
class SpriteVisualElement : public UIComponent {
    RT_OBJECT
public:
    SpriteVisualElement();
    ~SpriteVisualElement() override;
};

using SpriteVisualElementPtr = std::shared_ptr<SpriteVisualElement>;

} // namespace tk
