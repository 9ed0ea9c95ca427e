#pragma once

#include "tk/skins/ListSkin.h"

namespace tk {
class Path;
}

namespace os::ui::control {

// The item menu's look: the standard list skin, never bordered (the
// scroller fills it), plus the arrow `path` under the list, in the list's
// content fill, pointing down at the item. The arrow is placed once, when
// the skin's creation completes, from the host ItemMenuList's direction,
// its column width c and the skin's width w: its left end x is c + 8 for
// "left", w / 2 - 8 for "middle", w - c - 24 for "right", c otherwise, and
// `positionData` becomes "M x 0 L x+8 8 L x+16 0 Z". Later changes of any
// of them do not move it.
class ItemMenuListSkin : public tk::ListSkin {
    RT_OBJECT
public:
    static constexpr double ARROW_WIDTH = 16;
    static constexpr double ARROW_HEIGHT = 8;

    ItemMenuListSkin();
    ~ItemMenuListSkin() override;

    const QString& positionData() const { return m_positionData; }
    const std::shared_ptr<tk::Path>& path() const { return m_path; }
    // The arrow's left end for a direction, column width and width.
    static double arrowLeft(const QString& direction, double columnWidth, double width);

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);

    QString m_positionData;
    std::shared_ptr<tk::Path> m_path;
};

} // namespace os::ui::control
