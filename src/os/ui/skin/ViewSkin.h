#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/Skin.h"

#include <functional>

namespace tk {
class Rect;
class SkinnableContainer;
class SolidColorStroke;
} // namespace tk

namespace os::ui::mvc::view {
class ActionBar;
}

namespace os::ui::skin {

// The look of `View`, drawn by its skin helper (`skinnable`). Back to front:
// `decorator` (the outer outline), `background`, `layerGroup` (the back
// layer), `mainGroup`, `coverGroup` (the front cover) and, in "build",
// `editorGroup` and the design-mode overlay `editorBackground` over it. The
// main group stacks `actionBar`, `headGroup`, `containerGroup` (holding
// `contentGroup` and, over it, `homeGroup`) and `footGroup`, in that order
// whatever a state shows of them. The head and foot groups show the view's
// head and foot content with its layouts and skins; the home, layer and
// cover groups its home, layer and cover content.
//
// States "normal", "disabled" (the skin at half opacity), "configure",
// "build", "minimized" (the action bar alone), "content" (no head, no foot),
// "view" and "page". A part is made the first time a state shows it, and is
// kept off the skin, content and all, while a state hides it.
//
// Each redraw insets the main group, the editor layers and (except while
// minimized) the layer and cover groups by the content insets, and sets the
// view's action-bar styles on the action bar, where they stay after the
// view's style goes ("lineVisible" alone is written every time).
class ViewSkin : public tk::Skin {
    RT_OBJECT
public:
    ViewSkin();
    ~ViewSkin() override;

    // Null until a state showed them.
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Rect>& decorator() const { return m_decorator; }
    const tk::GroupPtr& layerGroup() const { return m_layerGroup; }
    const tk::GroupPtr& mainGroup() const { return m_mainGroup; }
    const std::shared_ptr<mvc::view::ActionBar>& actionBar() const { return m_actionBar; }
    const std::shared_ptr<tk::SkinnableContainer>& headGroup() const { return m_headGroup; }
    const tk::GroupPtr& containerGroup() const { return m_containerGroup; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    const tk::GroupPtr& homeGroup() const { return m_homeGroup; }
    const std::shared_ptr<tk::SkinnableContainer>& footGroup() const { return m_footGroup; }
    const tk::GroupPtr& coverGroup() const { return m_coverGroup; }
    const tk::GroupPtr& editorGroup() const { return m_editorGroup; }
    const std::shared_ptr<tk::Rect>& editorBackground() const { return m_editorBackground; }
    const std::shared_ptr<tk::SolidColorStroke>& editorBorderStroke() const { return m_editorBorderStroke; }

    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    // The states in the order a skin lists them.
    explicit ViewSkin(std::initializer_list<const char*> states);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

    // Puts on the skin the parts of the current state and takes the others
    // off; a subclass arranges its main area here.
    virtual void showState();
    // Makes `part` with `make` on first use, registers it by `name` and
    // tells the host it came.
    template <class T>
    void makePart(std::shared_ptr<T>& part, const char* name, const std::function<std::shared_ptr<T>()>& make);
    // Shows or takes off `part` in `parent`: shown, it goes right after the
    // last part before it in `order` that `parent` holds (first when none).
    static void place(tk::Group& parent, const tk::UIComponentPtr& part, bool shown,
                      std::initializer_list<tk::UIComponentPtr> order);
    // Shows an area's content in its part, laid out by its layout and skinned by its skin class.
    static void showArea(tk::SkinnableContainer& area, const std::vector<tk::IVisualElementPtr>& content,
                         const tk::LayoutBasePtr& layout, const rt::Value& skin);
    // The group of the view's body: `containerGroup` with `contentGroup` and `homeGroup` in it.
    void makeContainer();
    // The skinnable display of an area of the view.
    static std::shared_ptr<tk::SkinnableContainer> makeArea();
    // The skin's own layers: layer and cover in every state but "minimized",
    // the editor layers in "build" only.
    void showLayers();
    // The view's action-bar styles on the action bar.
    void forwardActionBarStyles();

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Rect> m_decorator;
    std::shared_ptr<mvc::view::ActionBar> m_actionBar;
    tk::GroupPtr m_mainGroup;
    tk::GroupPtr m_containerGroup;
    tk::GroupPtr m_contentGroup;
    std::shared_ptr<tk::SkinnableContainer> m_headGroup;
    std::shared_ptr<tk::SkinnableContainer> m_footGroup;
    tk::GroupPtr m_homeGroup;
    tk::GroupPtr m_layerGroup;
    tk::GroupPtr m_coverGroup;
    tk::GroupPtr m_editorGroup;
    std::shared_ptr<tk::Rect> m_editorBackground;
    std::shared_ptr<tk::SolidColorStroke> m_editorBorderStroke;
    mvc::view::Skinnable::Holder m_skinnable{*this};
    // The parts of the first state are made: later ones are announced to the host.
    bool m_partsMade = false;
};

template <class T>
void ViewSkin::makePart(std::shared_ptr<T>& part, const char* name, const std::function<std::shared_ptr<T>()>& make)
{
    if (part)
        return;
    part = make();
    part->setId(QString::fromLatin1(name));
    registerPart(QString::fromLatin1(name), part);
    if (m_partsMade)
        stateItemCreated(part);
}

} // namespace os::ui::skin
