#pragma once

#include "os/ui/mvc/IModuleController.h"
#include "rt/xml/Xml.h"

namespace os::ui::application {
class IApplicationMetamodel;
class IApplicationModel;
} // namespace os::ui::application

namespace os::ui::navigation {
class INavigation;
}

namespace os::ui::mvc {

// The application's controller as the rest of the framework sees it: the
// application model and its root metamodel's settings ("modelChange",
// "versionChange", "principalChange", "bootstrapChange", "serverChange",
// "stateChange"), the start-up steps, the profile tests, the registry of
// named views and the lookups of models, metamodels and navigation entries
// by an owner's uri.
class IApplicationController : public virtual IModuleController {
    RT_INTERFACE
public:
    virtual std::shared_ptr<application::IApplicationModel> applicationModel() const = 0;
    virtual void setApplicationModel(const std::shared_ptr<application::IApplicationModel>& model) = 0;

    virtual bool boot() = 0;
    virtual bool init() = 0;
    virtual bool run() = 0;
    virtual bool exit(bool force = false) = 0;
    virtual bool upgrade(const QString& version = QString(), bool force = false) = 0;

    virtual bool isWeb() const = 0;
    virtual bool isDevice() const = 0;
    virtual bool isMobile() const = 0;
    virtual bool isDesktop() const = 0;

    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
    virtual QString domain() const = 0;
    virtual void setDomain(const QString& domain) = 0;
    virtual QString path() const = 0;
    virtual void setPath(const QString& path) = 0;

    virtual QString version() const = 0;
    virtual void setVersion(const QString& version) = 0;
    virtual rt::Value principal() const = 0;
    virtual void setPrincipal(const rt::Value& principal) = 0;
    virtual rt::Value bootstrap() const = 0;
    virtual void setBootstrap(const rt::Value& bootstrap) = 0;
    virtual rt::Value server() const = 0;
    virtual void setServer(const rt::Value& server) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;

    virtual rt::ArrayPtr servers() const = 0;
    virtual void setServers(const rt::ArrayPtr& servers) = 0;
    virtual rt::ArrayPtr networks() const = 0;
    virtual void setNetworks(const rt::ArrayPtr& networks) = 0;
    // The first entry of that name, or null.
    virtual rt::Value getServer(const QString& name) const = 0;
    virtual rt::Value getNetwork(const QString& name) const = 0;

    // The registry of named views; the controller's own view stays its `view`.
    virtual rt::Value getView(const rt::Value& key) const = 0;
    virtual void setView(const rt::Value& key, const rt::Value& view) = 0;
    using controller::IViewAware::setView;

    virtual std::shared_ptr<application::IApplicationMetamodel> getApplicationMetamodel(const rt::Value& owner) = 0;
    virtual rt::XmlPtr getModel(const rt::Value& owner, const QString& path = QString(),
                                const rt::XmlPtr& xml = nullptr) = 0;
    virtual rt::XmlPtr getMetamodel(const rt::Value& owner, const QString& path = QString(),
                                    const rt::XmlPtr& xml = nullptr) = 0;
    virtual std::shared_ptr<navigation::INavigation>
    getNavigation(const rt::Value& owner, const QString& path = QString(), const rt::XmlPtr& xml = nullptr) = 0;
    virtual rt::ArrayPtr getNavigations(const rt::Value& owner, const QString& path = QString(),
                                        const rt::XmlPtr& xml = nullptr) = 0;
};

using IApplicationControllerPtr = std::shared_ptr<IApplicationController>;

} // namespace os::ui::mvc
