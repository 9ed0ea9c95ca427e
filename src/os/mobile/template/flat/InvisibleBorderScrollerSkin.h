#pragma once

#include "tk/skins/ScrollerSkin.h"

namespace os::mobile::template_::flat {

// The flat theme's scroller: no scroll bars and nothing drawn, but while a
// focus ring captures its shape it is a black rectangle over its whole
// size, so the ring follows the scroller's bounds.
class InvisibleBorderScrollerSkin : public tk::ScrollerSkin {
    RT_OBJECT
public:
    InvisibleBorderScrollerSkin();
    ~InvisibleBorderScrollerSkin() override;

    bool beginFocusCapture() override;
    bool endFocusCapture() override;
};

} // namespace os::mobile::template_::flat
