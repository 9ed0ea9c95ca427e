#pragma once

#include "tk/primitives/FilledElement.h"

namespace tk {

// An ellipse primitive filling the element's box (a circle in a square one).
class Ellipse : public FilledElement {
    RT_OBJECT
public:
    Ellipse();
    ~Ellipse() override;

    void paintContent(Canvas& canvas) override;
};

using EllipsePtr = std::shared_ptr<Ellipse>;

} // namespace tk
