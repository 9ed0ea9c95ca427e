/*
 * Forwards metadata queries to a remote service: each getter hands its operation name and
 * arguments to the base's invoke() and returns the resulting operation. The getters that take
 * texts go through call(), which turns null strings into null values, while getDatabasesXML()
 * builds its single argument from an XML element. Arguments are told apart by position alone.
 */
#include "os/ui/persistence/meta/service/DbMetadataService.h"

#include "rt/core/Class.h"

namespace os::ui::persistence::meta::service {

RT_DEFINE_INTERFACE(IDbMetadataService, "os.ui.persistence.meta.service::IDbMetadataService", b)
{
    b.implements<rpc::IService>();
}

RT_DEFINE_CLASS(DbMetadataService, "os.ui.persistence.meta.service::DbMetadataService", b)
{
    b.base<rpc::Service>().implements<IDbMetadataService>();
}

DbMetadataService::DbMetadataService(const QString& destination, const rt::Value& owner) : Service(destination, owner)
{
}

DbMetadataService::~DbMetadataService() = default;

namespace {
// Null and empty differ here: QString() becomes a null value, while an empty but non-null string
// is sent as text.
rt::Value textOrNone(const QString& text)
{
    return text.isNull() ? rt::Value::null() : rt::Value(text);
}
} // namespace

// Null texts keep their slot: the texts "a" and QString() go out as two arguments, "a" and null,
// so later arguments do not shift.
rpc::IOperationPtr DbMetadataService::call(const QString& operation, const QStringList& texts)
{
    rt::ValueList arguments;
    for (const QString& text : texts)
        arguments.push_back(textOrNone(text));
    return invoke(operation, arguments);
}

rpc::IOperationPtr DbMetadataService::getDatabasesXML(const rt::XmlPtr& element)
{
    // Without an element the operation still gets one argument, a null value.
    if (!element)
        return invoke(QStringLiteral("getDatabasesXML"), {rt::Value::null()});
    // Child elements need their markup to survive; an element without them is reduced to its text,
    // without its own tag.
    const QString text = element->hasComplexContent() ? element->toXMLString() : element->text();
    return invoke(QStringLiteral("getDatabasesXML"), {rt::Value(text)});
}

rpc::IOperationPtr DbMetadataService::getDatabase(const QString& database)
{
    return call(QStringLiteral("getDatabase"), {database});
}

rpc::IOperationPtr DbMetadataService::getSchemasXML(const QString& first, const QString& second)
{
    return call(QStringLiteral("getSchemasXML"), {first, second});
}

rpc::IOperationPtr DbMetadataService::getTablesXML(const QString& first, const QString& second, const QString& third)
{
    return call(QStringLiteral("getTablesXML"), {first, second, third});
}

rpc::IOperationPtr DbMetadataService::getColumnsXML(const QString& first, const QString& second, const QString& third,
                                                    const QString& fourth)
{
    return call(QStringLiteral("getColumnsXML"), {first, second, third, fourth});
}

// The second text defaults to a null QString, so leaving it out sends null in second place.
rpc::IOperationPtr DbMetadataService::getDbTablesXML(const QString& first, const QString& second)
{
    return call(QStringLiteral("getDbTablesXML"), {first, second});
}

rpc::IOperationPtr DbMetadataService::getDbTableXML(const QString& first, const QString& second, const QString& third)
{
    return call(QStringLiteral("getDbTableXML"), {first, second, third});
}

void registerServiceClasses()
{
    rt::registerClasses<IDbMetadataService, DbMetadataService>();
}

} // namespace os::ui::persistence::meta::service
