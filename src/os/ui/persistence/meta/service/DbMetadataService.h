#pragma once

#include "os/ui/persistence/meta/service/IDbMetadataService.h"
#include "os/ui/rpc/Service.h"
#include "rt/xml/Xml.h"

namespace os::ui::persistence::meta::service {

// The proxy of the server's database-metadata service ("entityMetadataServiceRO"
// or "modelMetadataServiceRO"): each operation calls the remote operation of
// its name with its arguments in order, passing the texts through unchanged,
// and returns the started operation. It keeps no state of its own.
class DbMetadataService : public rpc::Service, public virtual IDbMetadataService {
    RT_OBJECT
public:
    static inline const QString ENTITY_METADATA_SERVICE = QStringLiteral("entityMetadataServiceRO");
    static inline const QString MODEL_METADATA_SERVICE = QStringLiteral("modelMetadataServiceRO");

    explicit DbMetadataService(const QString& destination = QString(), const rt::Value& owner = rt::Value::null());
    ~DbMetadataService() override;

    // The element as its text form (its markup with child elements, else its
    // text), or none.
    rpc::IOperationPtr getDatabasesXML(const rt::XmlPtr& element = nullptr);
    rpc::IOperationPtr getDatabase(const QString& database);
    rpc::IOperationPtr getSchemasXML(const QString& first, const QString& second);
    rpc::IOperationPtr getTablesXML(const QString& first, const QString& second, const QString& third);
    rpc::IOperationPtr getColumnsXML(const QString& first, const QString& second, const QString& third,
                                     const QString& fourth);
    rpc::IOperationPtr getDbTablesXML(const QString& first, const QString& second = QString());
    rpc::IOperationPtr getDbTableXML(const QString& first, const QString& second, const QString& third);

private:
    rpc::IOperationPtr call(const QString& operation, const QStringList& texts);
};

using DbMetadataServicePtr = std::shared_ptr<DbMetadataService>;

} // namespace os::ui::persistence::meta::service
