/*
 * Adapts the toolkit's list skin to the framework: it wraps the scroller in a container group,
 * puts a decorator behind everything and offers a factory for insertion marks. The editor area and
 * its frame are attached to the "build" state as overrides, so they are made by callbacks when
 * that state is first entered. Each redraw lets the skin helper refresh styles, decorator and
 * content placement before the toolkit's own pass runs. The editor members are null until "build"
 * has been entered, and the redraw passes them on as they are.
 */
#include "os/ui/skin/CollectionListSkin.h"

#include "os/ui/mvc/view/Display.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/Group.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/states/AddItems.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(CollectionListSkinInnerClass0, "os.ui.skin::CollectionListSkinInnerClass0", b)
{
    b.base<tk::Group>();
}

RT_DEFINE_CLASS(CollectionListSkin, "os.ui.skin::CollectionListSkin", b)
{
    b.base<tk::ListSkin>()
        .property("decorator", &CollectionListSkin::decorator)
        .property("containerGroup", &CollectionListSkin::containerGroup)
        .property("editorGroup", &CollectionListSkin::editorGroup)
        .property("editorBackground", &CollectionListSkin::editorBackground)
        .property("editorBorderStroke", &CollectionListSkin::editorBorderStroke)
        .property("dropIndicator", &CollectionListSkin::dropIndicator);
}

namespace {
const QString BUILD = QStringLiteral("build");

// Pins all four edges to the parent, so the element follows the parent's size without further
// code.
void fill(tk::UIComponent& c)
{
    c.setLeft(0);
    c.setRight(0);
    c.setTop(0);
    c.setBottom(0);
}

// Makes the insertion marks of one skin.
class DropIndicatorFactory : public rt::ClassFactory {
public:
    explicit DropIndicatorFactory(CollectionListSkin* skin)
        : rt::ClassFactory(&CollectionListSkinInnerClass0::staticClass()), m_skin(skin)
    {
    }
    // Overridden so that each mark also learns which skin made it; the class passed to the base
    // constructor carries no such link.
    rt::Value newInstance() override
    {
        auto mark = rt::make<CollectionListSkinInnerClass0>();
        mark->setOuterDocument(m_skin.get());
        return rt::toValue(mark);
    }

private:
    // Weak because the skin holds this factory in `m_dropIndicator`. A strong reference back would
    // keep both alive forever.
    rt::WeakRef<CollectionListSkin> m_skin;
};
} // namespace

CollectionListSkinInnerClass0::CollectionListSkinInnerClass0()
{
    // Equal minimum and maximum hold the mark at 3 by 3, whatever size a layout would like to give
    // it.
    setMinWidth(SIZE);
    setMaxWidth(SIZE);
    setMinHeight(SIZE);
    setMaxHeight(SIZE);
    auto mark = rt::make<tk::Rect>();
    fill(*mark);
    mark->setFill(rt::make<tk::SolidColor>(0x3399FF));
    addElement(mark);
}

CollectionListSkinInnerClass0::~CollectionListSkinInnerClass0() = default;

void CollectionListSkinInnerClass0::setOuterDocument(CollectionListSkin* skin)
{
    m_outerDocument = rt::WeakRef<CollectionListSkin>(skin);
}

CollectionListSkin::CollectionListSkin()
{
    std::vector<tk::StatePtr> states;
    for (const QString& name :
         {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("configure"), BUILD})
        states.push_back(rt::make<tk::State>(name));
    setStates(std::move(states));
    m_dropIndicator = std::make_shared<DropIndicatorFactory>(this);
    // The blurred backdrop, when the list asks for one, follows each update.
    addEventListener(tk::ComponentEvent::UPDATE_COMPLETE, rt::Listener::bound(this, [this](const rt::EventPtr& event) {
                         skinnable()->updateCompleteHandler(event);
                     }));
}

CollectionListSkin::~CollectionListSkin() = default;

// The base must run first, as it supplies the scroller that is moved here.
void CollectionListSkin::createChildren()
{
    tk::ListSkin::createChildren();
    m_decorator = rt::make<tk::Rect>();
    m_decorator->setId(QStringLiteral("decorator"));
    // Index 0 is the very back, so the decorator lies behind the list's other elements.
    addElementAt(m_decorator, 0);
    // The scroller moves into the container group, in its place.
    const auto scroller = this->scroller();
    // Read after the decorator went in and before the scroller comes out. If the scroller is at 3,
    // its removal moves later elements down by one, and inserting the group at 3 restores the old
    // stacking order.
    const int at = getElementIndex(scroller);
    removeElement(scroller);
    m_containerGroup = rt::make<tk::Group>();
    m_containerGroup->setId(QStringLiteral("containerGroup"));
    fill(*m_containerGroup);
    m_containerGroup->addElement(scroller);
    addElementAt(m_containerGroup, at);
    registerPart(QStringLiteral("containerGroup"), m_containerGroup);
    registerPart(QStringLiteral("dropIndicator"), m_dropIndicator);
    // Comes last because the editor's override is anchored to the container group, which has to
    // exist by then.
    addEditorToBuild();
}

void CollectionListSkin::addEditorToBuild()
{
    // "build" adds the editor area right after the container and its frame
    // over it, made on the first entry and kept while other states show.
    auto area = rt::make<tk::AddItems>(
        [this] {
            m_editorGroup = rt::make<mvc::view::Display>();
            m_editorGroup->setId(QStringLiteral("editorGroup"));
            // Registered here and not in `createChildren`, since the part does not exist before
            // this callback runs.
            registerPart(QStringLiteral("editorGroup"), m_editorGroup);
            return m_editorGroup;
        },
        tk::OverrideTarget(), tk::AddItems::Position::After, tk::OverrideTarget(m_containerGroup));
    // The frame's anchor is given by id, because the editor group is still unmade when this
    // override is set up. The container group above already exists and is passed directly.
    auto frame = rt::make<tk::AddItems>(
        [this] {
            m_editorBackground = rt::make<tk::Rect>();
            m_editorBackground->setId(QStringLiteral("editorBackground"));
            m_editorBackground->setFill(rt::make<tk::SolidColor>(0x3399FF, 0.12));
            m_editorBorderStroke = rt::make<tk::SolidColorStroke>(0x3399FF);
            m_editorBackground->setStroke(m_editorBorderStroke);
            // The frame lies over the editor group and must let taps through to it.
            m_editorBackground->setMouseEnabled(false);
            return m_editorBackground;
        },
        tk::OverrideTarget(), tk::AddItems::Position::After, tk::OverrideTarget(QStringLiteral("editorGroup")));
    const tk::StatePtr build = stateByName(BUILD);
    // The area goes in before the frame, which is positioned relative to it.
    build->addOverride(area);
    build->addOverride(frame);
    // The skin may already be in "build" when its children are made. The overrides just added were
    // not part of that entry, so the state is applied again.
    if (currentState() == BUILD)
        reapplyCurrentState();
}

void CollectionListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ListSkin::stateChanged(oldState, newState, recursive);
    // The editor parts come and go with "build": inset them anew.
    invalidateDisplayList();
}

void CollectionListSkin::updateDisplayList(double width, double height)
{
    // Starts each redraw with empty graphics, so nothing drawn there in an earlier pass is left
    // behind.
    graphics().clear();
    mvc::view::Skinnable& helper = *skinnable();
    helper.updateStyles();
    helper.updateDecorator(m_decorator.get());
    // Both editor pointers are null until "build" was first entered. The scroller and editor parts
    // go in together so that they share the same insets.
    helper.updateContent({scroller().get(), m_editorGroup.get(), m_editorBackground.get()});
    tk::ListSkin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
