#pragma once

#include "os/ui/mvc/model/IMetamodel.h"
#include "rt/xml/XmlList.h"

namespace os::ui::navigation {
class INavigation;
}

namespace os::ui::application {

// The in-memory form of one `application` element of the application model:
// identity and addresses, state, the version the server publishes and where
// to get it, named servers and networks, the top-level navigation entries,
// and lookups of navigation entries, model descriptions and view
// descriptions by name path ("a/b": names separated by "/"). A scope is an
// element whose children are searched. Lookups answer none, never fail.
class IApplicationMetamodel : public virtual mvc::model::IMetamodel {
    RT_INTERFACE
public:
    static inline const QString BOOTSTRAP_CHANGE = QStringLiteral("bootstrapChange");
    static inline const QString SERVER_CHANGE = QStringLiteral("serverChange");
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");

    virtual std::shared_ptr<IApplicationMetamodel> parent() const = 0;
    virtual void setParent(const std::shared_ptr<IApplicationMetamodel>& parent) = 0;
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
    virtual QString domain() const = 0;
    virtual void setDomain(const QString& domain) = 0;
    virtual rt::Value icon() const = 0;
    virtual void setIcon(const rt::Value& icon) = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual QString path() const = 0;
    virtual void setPath(const QString& path) = 0;
    virtual rt::Value bootstrap() const = 0;
    virtual void setBootstrap(const rt::Value& bootstrap) = 0;
    virtual rt::Value server() const = 0;
    virtual void setServer(const rt::Value& server) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    virtual QString version() const = 0;
    virtual void setVersion(const QString& version) = 0;
    virtual QString url() const = 0;
    virtual void setUrl(const QString& url) = 0;
    // Records with `name` and `uri`.
    virtual rt::ArrayPtr servers() const = 0;
    virtual void setServers(const rt::ArrayPtr& servers) = 0;
    virtual rt::ArrayPtr networks() const = 0;
    virtual void setNetworks(const rt::ArrayPtr& networks) = 0;
    // Navigation entries.
    virtual rt::ArrayPtr navigations() const = 0;
    virtual void setNavigations(const rt::ArrayPtr& navigations) = 0;

    // The sub-application of that name, made when missing; this one for an empty name.
    virtual std::shared_ptr<IApplicationMetamodel> getApplicationMetamodel(const QString& name) = 0;
    // The entry at a name path, or the root entry for an empty name.
    virtual std::shared_ptr<navigation::INavigation> getNavigation(const QString& name = QString(),
                                                                   const rt::XmlPtr& scope = nullptr) = 0;
    // The entries below a name path (the top-level ones for an empty name).
    virtual rt::ArrayPtr getNavigations(const QString& name = QString(), const rt::XmlPtr& scope = nullptr) = 0;
    virtual rt::XmlPtr getNavigationXML(const QString& name, const rt::XmlPtr& scope) = 0;
    virtual rt::XmlListPtr getNavigationXMLList(const QString& name, const rt::XmlPtr& scope,
                                                bool children = false) = 0;
    // The first `model` element at a name path; the scope defaults to `models`.
    virtual rt::XmlPtr getModel(const QString& name, const rt::XmlPtr& scope = nullptr) = 0;
    virtual rt::XmlPtr getModelXML(const QString& name, const rt::XmlPtr& scope) = 0;
    virtual rt::XmlListPtr getModelXMLList(const QString& name, const rt::XmlPtr& scope, bool children = false) = 0;
    // The first `view` element at a name path; the scope defaults to `views`.
    virtual rt::XmlPtr getMetamodel(const QString& name, const rt::XmlPtr& scope = nullptr) = 0;
    virtual rt::XmlPtr getMetamodelXML(const QString& name, const rt::XmlPtr& scope) = 0;
    virtual rt::XmlListPtr getMetamodelXMLList(const QString& name, const rt::XmlPtr& scope, bool children = false) = 0;
};

using IApplicationMetamodelPtr = std::shared_ptr<IApplicationMetamodel>;

} // namespace os::ui::application
