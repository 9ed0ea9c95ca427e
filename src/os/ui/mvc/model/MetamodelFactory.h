#pragma once

#include "os/kernel/lang/Factory.h"
#include "rt/xml/Xml.h"

namespace os::ui::mvc::model {

// Makes metamodels by component type: the application context's
// "metamodelFactory", whose `types` dictionary maps a type name to a
// metamodel class (a class or its qualified name).
//
// A class name resolves only through the class registry: a name that is not
// registered is logged as an error and makes nothing, so the description it
// was asked for is passed over.
class MetamodelFactory : public kernel::lang::Factory {
    RT_OBJECT
public:
    MetamodelFactory();
    ~MetamodelFactory() override;

    // A text gives createMetamodel of it, an XML element createMetamodelXML;
    // anything else, or no argument, null.
    rt::Value create(const rt::ValueList& args = {}) override;
    // The factory's make step with the type name as key (a fixed `type`
    // makes its class whatever the name); null without an entry.
    virtual rt::Value createMetamodel(const QString& type);
    // createMetamodel of the element's `type` attribute ("" when absent).
    virtual rt::Value createMetamodelXML(const rt::XmlPtr& element);
};

using MetamodelFactoryPtr = std::shared_ptr<MetamodelFactory>;

} // namespace os::ui::mvc::model
