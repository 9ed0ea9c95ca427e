#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/ListSkin.h"

namespace tk {
class Group;
class Rect;
class SolidColorStroke;
} // namespace tk

namespace os::ui::mvc::view {
class Display;
}

namespace os::ui::skin {

class CollectionListSkin;

// The insertion mark a collection list shows while an item is dragged over
// it: a 3 by 3 group (never more, never less) holding one filled rectangle.
class CollectionListSkinInnerClass0 : public tk::Group {
    RT_OBJECT
public:
    static constexpr double SIZE = 3;

    CollectionListSkinInnerClass0();
    ~CollectionListSkinInnerClass0() override;

    // The skin that made the mark (weak).
    CollectionListSkin* outerDocument() const { return m_outerDocument.get(); }
    void setOuterDocument(CollectionListSkin* skin);

private:
    rt::WeakRef<CollectionListSkin> m_outerDocument;
};

// The default look of `CollectionList`: the toolkit list's look (its
// background and border, the "scroller" part holding the "dataGroup" part),
// with the scroller inside the `containerGroup` part, which fills the list,
// and a `decorator` outline drawn by the skin helper (`skinnable`), whose
// content insets place the scroller. `dropIndicator` is a factory of
// insertion marks. In "build" the `editorGroup` (a Display) and over it the
// `editorBackground` frame (`editorBorderStroke`) come right after the
// container group at the same insets: made on the first entry into "build",
// kept off the skin in the other states. States "normal", "disabled" (at
// half opacity), "configure" and "build".
class CollectionListSkin : public tk::ListSkin {
    RT_OBJECT
public:
    CollectionListSkin();
    ~CollectionListSkin() override;

    const std::shared_ptr<tk::Rect>& decorator() const { return m_decorator; }
    const std::shared_ptr<tk::Group>& containerGroup() const { return m_containerGroup; }
    // Null until "build" was first entered.
    const std::shared_ptr<mvc::view::Display>& editorGroup() const { return m_editorGroup; }
    const std::shared_ptr<tk::Rect>& editorBackground() const { return m_editorBackground; }
    const std::shared_ptr<tk::SolidColorStroke>& editorBorderStroke() const { return m_editorBorderStroke; }
    const rt::ObjectPtr& dropIndicator() const { return m_dropIndicator; }

    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void addEditorToBuild();

    std::shared_ptr<tk::Rect> m_decorator;
    std::shared_ptr<tk::Group> m_containerGroup;
    std::shared_ptr<mvc::view::Display> m_editorGroup;
    std::shared_ptr<tk::Rect> m_editorBackground;
    std::shared_ptr<tk::SolidColorStroke> m_editorBorderStroke;
    rt::ObjectPtr m_dropIndicator;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin
