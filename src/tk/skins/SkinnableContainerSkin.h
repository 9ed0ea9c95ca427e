#pragma once

#include "tk/skins/Skin.h"

namespace tk {

// The standard skin of skinnable containers: a content group filling the
// skin, and a background of the host's "backgroundColor" and
// "backgroundAlpha" styles when a colour is set.
class SkinnableContainerSkin : public Skin {
    RT_OBJECT
public:
    SkinnableContainerSkin();

    const GroupPtr& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    GroupPtr m_contentGroup;
};

} // namespace tk
