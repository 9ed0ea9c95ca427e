/*
 * Holds a component's metamodel and carries it to and from XML. Reading the metamodel makes one on
 * demand, from the factory or the default class, and stores it through the setter, so marshal can
 * create one too. marshal and unmarshal run the data-object part first, then hand the part helpers
 * callbacks that find the wrapper and write or read its content. A subclass changes the kind of
 * metamodel by overriding createDefaultMetamodel.
 */
#include "os/ui/mvc/model/Model.h"

#include "os/kernel/lang/Factory.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

using util::Changes;

RT_DEFINE_CLASS(Model, "os.ui.mvc.model::Model", b)
{
    b.base<kernel::lang::DataObject>()
        .implements<IModel>()
        .dynamic()
        .property("metamodel", &Model::metamodel, &Model::setMetamodel)
        .property("metamodelClassification", &Model::metamodelClassification, &Model::setMetamodelClassification)
        .property("metamodelFactory", &Model::metamodelFactory, &Model::setMetamodelFactory);
}

Model::Model() = default;
Model::~Model() = default;

QString Model::classType() const
{
    return MODEL;
}

namespace {
bool isHeld(const rt::Value& metamodel)
{
    return !metamodel.isNullish() && !(metamodel.isString() && metamodel.stringValue().isEmpty());
}
} // namespace

rt::Value Model::metamodel() const
{
    if (!isHeld(m_metamodel)) {
        auto* self = const_cast<Model*>(this);
        // Stored through the same setter as an assigned metamodel, hence the const_cast: this
        // getter may write.
        self->setMetamodel(self->createMetamodel());
    }
    return m_metamodel;
}

void Model::setMetamodel(const rt::Value& metamodel)
{
    Changes::change(*this, m_metamodel, metamodel, METAMODEL_CHANGE);
}

QString Model::metamodelClassification() const
{
    // The default is applied on reading and the field stays empty, so setting the empty text
    // brings "view" back.
    return m_metamodelClassification.isEmpty() ? Metamodel::VIEW : m_metamodelClassification;
}

void Model::setMetamodelClassification(const QString& classification)
{
    Changes::propertyChange(*this, m_metamodelClassification, classification,
                            QStringLiteral("metamodelClassification"));
}

void Model::setMetamodelFactory(const rt::Value& factory)
{
    // A metamodel already held stays; the factory is asked only when createMetamodel runs next.
    Changes::propertyChange(*this, m_metamodelFactory, kernel::lang::Factory::asFactory(factory),
                            QStringLiteral("metamodelFactory"));
}

rt::Value Model::createMetamodel()
{
    // A set factory has the last word: when it makes nothing, the default class does not step in.
    if (m_metamodelFactory)
        return m_metamodelFactory->create();
    return createDefaultMetamodel();
}

rt::Value Model::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<Metamodel>());
}

rt::XmlPtr Model::getMetamodelXML(const rt::XmlPtr& xml, bool create)
{
    return findWrapper(xml, metamodelClassification(), create);
}

rt::Value Model::readAttributeSetting(const QString& attribute, const QString& text)
{
    return util::XmlAttributes::parseSetting(attribute, text);
}

void Model::marshal(const rt::XmlPtr& xml)
{
    DataObject::marshal(xml);
    if (!xml)
        return;
    writePart(
        xml, metamodel(), METAMODEL, [this, &xml](bool create) { return getMetamodelXML(xml, create); },
        [this](const rt::XmlPtr& wrapper) { marshalMetamodel(wrapper); });
}

void Model::unmarshal(const rt::XmlPtr& xml)
{
    DataObject::unmarshal(xml);
    if (!xml)
        return;
    // create is false here, so reading does not add a missing wrapper to the element. The
    // callbacks capture xml by reference and must not outlive this call.
    readPart(
        xml, METAMODEL, [this, &xml] { return getMetamodelXML(xml, false); },
        [this](const rt::XmlPtr& wrapper) { unmarshalMetamodel(wrapper); },
        [this](const rt::Value& v) { setMetamodel(v); });
}

void Model::marshalMetamodel(const rt::XmlPtr& wrapper)
{
    putElement(wrapper, metamodel());
}

void Model::unmarshalMetamodel(const rt::XmlPtr& wrapper)
{
    // Calling metamodel() makes one when none is held, so there is an object to read the element
    // into.
    takeElement(
        wrapper, [this] { return metamodel(); }, METAMODEL_CHANGE, [this](const rt::Value& v) { setMetamodel(v); });
}

} // namespace os::ui::mvc::model
