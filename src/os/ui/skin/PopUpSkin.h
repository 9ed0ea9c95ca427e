#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {
class Group;
class Rect;
} // namespace tk

namespace os::ui::mvc::view {
class Display;
}

namespace os::ui::skin {

// The default look of `PopUp`: a framed panel (background and border) whose
// `containerGroup` part holds the content group. In the state "build" the
// `editorGroup` part (a Display) comes after the container group, over the
// content; in every other state it is left out. States "normal",
// "disabled" (at half opacity), "closed" and "disabledAndClosed" (the frame
// hidden), "configure" and "build".
class PopUpSkin : public tk::SkinnableContainerSkin {
    RT_OBJECT
public:
    PopUpSkin();
    ~PopUpSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void showState(const QString& state);

    std::shared_ptr<tk::Rect> m_frame;
    std::shared_ptr<tk::Group> m_containerGroup;
    std::shared_ptr<mvc::view::Display> m_editorGroup;
};

} // namespace os::ui::skin
