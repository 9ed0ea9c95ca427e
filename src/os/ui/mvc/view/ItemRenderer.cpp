/*
 * Fills a list row from its item. setData stores the new item in the toolkit row, asks a suitable
 * owner for the item's description, and passes the answers through the same public setters that
 * direct callers use, so both routes announce changes alike. createChildren stands apart from that
 * path and only makes sure that the row has a label display.
 */
#include "os/ui/mvc/view/ItemRenderer.h"

#include "os/ui/mvc/view/IRendererOwner.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace os::ui::mvc::view {

using util::Changes;

RT_DEFINE_CLASS(ItemRenderer, "os.ui.mvc.view::ItemRenderer", b)
{
    // The accessors are virtual, so these member pointers reach a subclass's override, just as a
    // direct call does.
    b.base<tk::ItemRenderer>()
        .implements<IDataRenderer>()
        .property("data", &ItemRenderer::data, &ItemRenderer::setData)
        .property("metamodel", &ItemRenderer::metamodel, &ItemRenderer::setMetamodel)
        .property("metadata", &ItemRenderer::metadata, &ItemRenderer::setMetadata)
        .property("context", &ItemRenderer::context, &ItemRenderer::setContext)
        .property("properties", &ItemRenderer::properties, &ItemRenderer::setProperties);
}

ItemRenderer::ItemRenderer() = default;
ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    // Checked after the base call, so a display made there is kept too and no second label is
    // added.
    if (labelDisplay())
        return;
    // The inset applies to both opposite edges: where the layout honours them, a row of 200 by 40
    // leaves the label 180 by 20.
    constexpr double inset = 10;
    auto display = rt::make<tk::Label>();
    display->setMaxDisplayedLines(1);
    display->setLeft(inset);
    display->setRight(inset);
    display->setTop(inset);
    display->setBottom(inset);
    addElement(display);
    setLabelDisplay(display);
}

void ItemRenderer::setData(const rt::Value& data)
{
    const rt::Value old = this->data();
    if (Changes::same(old, data))
        return;
    // The item is stored before the owner is asked, so that owner code and listeners reading
    // `data` during the queries find the new item. The call is qualified because an unqualified
    // one would recurse.
    tk::ItemRenderer::setData(data);
    rt::Object* ownerObject = owner();
    if (auto* rendererOwner = dynamic_cast<IRendererOwner*>(ownerObject)) {
        // The owner lives through its answers, whatever they set off.
        const std::shared_ptr<rt::Object> keep = ownerObject->shared_from_this();
        const rt::Value self = toValue();
        // Each answer is applied before the next query. A "metamodelChange" listener therefore
        // still sees the previous item's metadata, context and properties; only at "dataChange"
        // are all four up to date.
        setMetamodel(rendererOwner->getItemMetamodel(data, self));
        setMetadata(rendererOwner->getItemMetadata(data, self));
        setContext(rendererOwner->getItemContext(data, self));
        setProperties(rendererOwner->getItemProperties(data, self));
    }
    kernel::event::ChangeNotifier::announce(*this, DATA_CHANGE, old, data);
}

// A value set directly lasts until a different item arrives under an IRendererOwner, whose answer,
// even null, then replaces it. The same holds for the three setters below.
void ItemRenderer::setMetamodel(const rt::Value& metamodel)
{
    Changes::change(*this, m_metamodel, metamodel, METAMODEL_CHANGE);
}

void ItemRenderer::setMetadata(const rt::Value& metadata)
{
    Changes::change(*this, m_metadata, metadata, METADATA_CHANGE);
}

void ItemRenderer::setContext(const rt::Value& context)
{
    Changes::change(*this, m_context, context, CONTEXT_CHANGE);
}

void ItemRenderer::setProperties(const rt::Value& properties)
{
    Changes::change(*this, m_properties, properties, PROPERTIES_CHANGE);
}

} // namespace os::ui::mvc::view
