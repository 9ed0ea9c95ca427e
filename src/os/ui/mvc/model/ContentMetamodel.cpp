/*
 * Describes a component with child items by setting up the inherited child handling in the
 * constructor and adding a layout name. Reading and writing let the item metamodel do its part
 * first and then handle the layout attribute.
 */
#include "os/ui/mvc/model/ContentMetamodel.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

using util::XmlAttributes;

RT_DEFINE_CLASS(ContentMetamodel, "os.ui.mvc.model::ContentMetamodel", b)
{
    b.base<ItemMetamodel>().implements<IContentMetamodel>().property("layout", &ContentMetamodel::layout,
                                                                     &ContentMetamodel::setLayout);
}

namespace {
const QString LAYOUT = QStringLiteral("layout");
}

ContentMetamodel::ContentMetamodel()
{
    setChildrenClassification(ITEMS);
    setChildClassification(QStringLiteral("*"));
    setChildFactory(ItemMetamodel::staticClass().value());
}

ContentMetamodel::~ContentMetamodel() = default;

QString ContentMetamodel::classType() const
{
    return Metamodel::VIEW;
}

void ContentMetamodel::setLayout(const QString& layout)
{
    util::Changes::propertyChange(*this, m_layout, layout, LAYOUT);
}

rt::Value ContentMetamodel::createChild(const rt::Value& value)
{
    // Returning the element itself keeps its content untouched. XML that is not an element, such
    // as a text node, goes to the base like any other value.
    if (const auto element = value.as<rt::Xml>(); element && element->isElement())
        return value;
    return ItemMetamodel::createChild(value);
}

void ContentMetamodel::marshal(const rt::XmlPtr& xml)
{
    ItemMetamodel::marshal(xml);
    XmlAttributes::writeText(xml, LAYOUT, m_layout);
}

void ContentMetamodel::unmarshal(const rt::XmlPtr& xml)
{
    ItemMetamodel::unmarshal(xml);
    // A null XML keeps the present layout.
    if (xml)
        setLayout(XmlAttributes::readText(xml, LAYOUT));
}

} // namespace os::ui::mvc::model
