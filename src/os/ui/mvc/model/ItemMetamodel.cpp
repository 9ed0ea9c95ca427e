/*
 * Adds one value, the classifier, to what Metamodel reads, writes and announces. Both XML methods
 * run the base's part first and then handle their own attribute.
 */
#include "os/ui/mvc/model/ItemMetamodel.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

using util::XmlAttributes;

RT_DEFINE_CLASS(ItemMetamodel, "os.ui.mvc.model::ItemMetamodel", b)
{
    // Dynamic as its base: the item controllers read entries of their own (maxChars, multiline, ...).
    b.base<Metamodel>().dynamic().implements<IItemMetamodel>().property("classifier", &ItemMetamodel::classifier,
                                                                        &ItemMetamodel::setClassifier);
}

namespace {
// The attribute is `class`, while the property and its change event are called `classifier`.
const QString CLASS = QStringLiteral("class");
}

ItemMetamodel::ItemMetamodel() = default;
ItemMetamodel::~ItemMetamodel() = default;

QString ItemMetamodel::classType() const
{
    return ITEM;
}

void ItemMetamodel::setClassifier(const QString& classifier)
{
    util::Changes::propertyChange(*this, m_classifier, classifier, QStringLiteral("classifier"));
}

void ItemMetamodel::marshal(const rt::XmlPtr& xml)
{
    Metamodel::marshal(xml);
    XmlAttributes::writeText(xml, CLASS, m_classifier);
}

void ItemMetamodel::unmarshal(const rt::XmlPtr& xml)
{
    Metamodel::unmarshal(xml);
    // The base returns early on a null element, so the check is repeated here; with an element the
    // classifier is set even when the attribute is absent.
    if (xml)
        setClassifier(XmlAttributes::readText(xml, CLASS));
}

} // namespace os::ui::mvc::model
