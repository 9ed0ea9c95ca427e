/*
 * Makes metamodels from a type name or from an element's `type` attribute. Both ways end in
 * createMetamodel, which looks the type up in the inherited factory and turns an rt::Error into a
 * logged null.
 */
#include "os/ui/mvc/model/MetamodelFactory.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(MetamodelFactory, "os.ui.mvc.model::MetamodelFactory", b)
{
    b.base<kernel::lang::Factory>()
        .method("create", [](MetamodelFactory& f, const rt::ValueList& args) { return f.create(args); })
        .method(
            "createMetamodel",
            [](MetamodelFactory& f, const rt::ValueList& args) { return f.createMetamodel(rt::textArgument(args, 0)); })
        .method("createMetamodelXML", [](MetamodelFactory& f, const rt::ValueList& args) {
            // An argument that is not XML arrives as null, which createMetamodelXML accepts.
            return f.createMetamodelXML(rt::argumentOr(args, 0).as<rt::Xml>());
        });
}

MetamodelFactory::MetamodelFactory() = default;
MetamodelFactory::~MetamodelFactory() = default;

rt::Value MetamodelFactory::create(const rt::ValueList& args)
{
    const rt::Value first = rt::argumentOr(args, 0);
    if (first.isString())
        return createMetamodel(first.stringValue());
    // XML nodes that are not elements give null here without a lookup, as does any other kind of
    // argument.
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return createMetamodelXML(element);
    return rt::Value::null();
}

rt::Value MetamodelFactory::createMetamodel(const QString& type)
{
    try {
        // The call must be qualified: an unqualified create() with a text would come straight back
        // to this method and recurse without end.
        return Factory::create({rt::toValue(type)});
    } catch (const rt::Error& error) {
        rt::Log::getLogger(QStringLiteral("MetamodelFactory"))
            .error(QStringLiteral("no metamodel of type '{0}': {1}"), type, error.message());
        return rt::Value::null();
    }
}

rt::Value MetamodelFactory::createMetamodelXML(const rt::XmlPtr& element)
{
    const QString type = element ? element->attribute(QStringLiteral("type")) : QString();
    // A null element or a null attribute text becomes an empty text, so the lookup still runs and
    // a failure is logged.
    return createMetamodel(type.isNull() ? QStringLiteral("") : type);
}

} // namespace os::ui::mvc::model
