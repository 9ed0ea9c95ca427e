#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Label;
}

namespace os::ui::skin {

// The default look of Notice: one label showing the notice's message on a
// dark rounded box. At each layout it moves the notice to the centre of the
// notice's `popupParent` and keeps it at most the parent's width less 40
// wide (20 on each side); at least 131 by 30. It takes no pointer input, so
// the screen beneath keeps working. States "normal", "disabled" and "closed".
class NoticeSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 131;
    static constexpr double MIN_HEIGHT = 30;
    static constexpr double SIDE_MARGIN = 20;

    NoticeSkin();
    ~NoticeSkin() override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    // The parent's box on the screen (empty without a parent).
    QRectF parentArea() const;

    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace os::ui::skin
