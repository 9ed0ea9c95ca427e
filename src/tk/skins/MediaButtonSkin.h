#pragma once

#include "tk/skins/MediaSkinColors.h"
#include "tk/skins/Skin.h"

namespace tk {

class Path;
class Rect;

// What the media control buttons share: a rounded face and a mark drawn in
// a 12 by 12 box at its centre, in the colours of the windowed or the
// full-screen look. States: "up", "over", "down" (the face shaded),
// "disabled" (half opacity) and each of them "AndSelected", for toggles.
// The host's label is not shown: the mark says what the button does.
class MediaButtonSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double MARK_SIZE = 12;

    ~MediaButtonSkin() override;

    const MediaSkinColors& colors() const { return m_colors; }
    const std::shared_ptr<Path>& mark() const { return m_mark; }

protected:
    explicit MediaButtonSkin(const MediaSkinColors& colors);
    // The mark's path data in the 12 by 12 box, for the selected state or not.
    virtual QString markData(bool selected) const = 0;

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    MediaSkinColors m_colors;
    std::shared_ptr<Rect> m_face;
    std::shared_ptr<Path> m_mark;
    bool m_selected = false;
};

} // namespace tk
