#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class DataGroup;
class Rect;
class Scroller;

// The standard look of lists: a background of the host's
// "contentBackgroundColor" (white) at "contentBackgroundAlpha" (1), a 1-unit
// border of "borderColor" while "borderVisible" is true (the content then
// sits inside it), and the "scroller" part holding the "dataGroup" part,
// whose layout is a vertical one without gaps, rows as wide as the list,
// placing only the rows in view. States "normal" and "disabled" (half opacity).
class ListSkin : public Skin {
    RT_OBJECT
public:
    ListSkin();
    ~ListSkin() override;

    const std::shared_ptr<Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<DataGroup>& dataGroup() const { return m_dataGroup; }

    void styleChanged(const QString& styleProp) override;

protected:
    // The background rectangle (null before the children are made).
    const std::shared_ptr<Rect>& background() const { return m_background; }

    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<Rect> m_background;
    std::shared_ptr<Scroller> m_scroller;
    std::shared_ptr<DataGroup> m_dataGroup;
};

} // namespace tk
