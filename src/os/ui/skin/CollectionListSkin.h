#pragma once

#include "tk/skins/ListSkin.h"

namespace tk {
class Group;
class Rect;
} // namespace tk

namespace os::ui::mvc::view {
class Display;
}

namespace os::ui::skin {

// The default look of `CollectionList`: the toolkit list's look (background,
// border, the "scroller" part holding the "dataGroup" part), with the
// scroller inside the `containerGroup` part, which fills the list. In the
// state "build" the editor's background and the `editorGroup` part (a
// Display) come after it, over the rows; in every other state they are left
// out. States "normal", "disabled" (at half opacity), "configure" and "build".
class CollectionListSkin : public tk::ListSkin {
    RT_OBJECT
public:
    CollectionListSkin();
    ~CollectionListSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void showEditor(bool shown);

    std::shared_ptr<tk::Group> m_containerGroup;
    std::shared_ptr<tk::Rect> m_editorBackground;
    std::shared_ptr<mvc::view::Display> m_editorGroup;
};

} // namespace os::ui::skin
