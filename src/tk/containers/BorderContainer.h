#pragma once

#include "tk/containers/SkinnableContainer.h"

namespace tk {

// A skinnable container drawn as a box: BorderContainerSkin fills it with
// the "backgroundColor" style (at "backgroundAlpha"), outlines it in
// "borderColor" (at "borderAlpha", "borderWeight" wide; none unless set)
// and rounds its corners by "cornerRadius".
class BorderContainer : public SkinnableContainer {
    RT_OBJECT
public:
    BorderContainer();
    ~BorderContainer() override;

    void styleChanged(const QString& styleProp) override;
};

} // namespace tk
