#pragma once

#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/util/Nesting.h"

#include <QHash>

#include <vector>

namespace os::ui::navigation {
class Navigation;
}

namespace os::ui::application {

// One `application` element of the application model, the root one or a
// sub-application, read and written back into that very element: what it
// does not know (`category`, `release`, `models`, `views`, `upgrade`,
// `file`, `push`, `oauthes`, the navigation attributes of the root entry)
// stays as the server sent it, so the other readers of the element find it.
//
// Writing order: the metamodel's part (the nested `application` elements of
// the sub-applications among it), then classification, domain, icon, title,
// view, path, bootstrap, server, state, version, url (each removed when
// empty), then `servers`, `networks` and `navigations`, replaced at the end
// of the element in this order, each present even when empty. Reading runs
// in the same order; an absent attribute leaves its field as it was.
//
// `classification`, `domain`, `path` and `server` default, while empty, to
// the launch parameters and the address of the running application (see
// ApplicationMetamodel.cpp), kept once found, so writing puts the defaults
// into the element.
//
// Name-path lookups (getNavigationXMLList and its model and view forms)
// skip empty segments ("a//b/" is "a/b"), and a segment that matches nothing
// starts the next one again at the scope's own children. getNavigation and
// getNavigations keep what they built per raw name text (so "/a" and "a" are
// two entries over one element); only reading an element that has
// `navigations` empties those caches.
//
// The metamodel owns its sub-applications, its entries and its caches; a
// sub-application made by getApplicationMetamodel sees its parent weakly.
class ApplicationMetamodel : public mvc::model::Metamodel, public virtual IApplicationMetamodel {
    RT_OBJECT
public:
    static inline const QString APPLICATION = QStringLiteral("application");
    static inline const QString SERVERS = QStringLiteral("servers");
    static inline const QString SERVER = QStringLiteral("server");
    static inline const QString NETWORKS = QStringLiteral("networks");
    static inline const QString NETWORK = QStringLiteral("network");
    static inline const QString NAVIGATIONS = QStringLiteral("navigations");
    static inline const QString MODELS = QStringLiteral("models");
    static inline const QString VIEWS = QStringLiteral("views");

    ApplicationMetamodel();
    ~ApplicationMetamodel() override;

    QString classType() const override;

    IApplicationMetamodelPtr parent() const override;
    void setParent(const IApplicationMetamodelPtr& parent) override;
    QString classification() const override;
    void setClassification(const QString& classification) override;
    QString domain() const override;
    void setDomain(const QString& domain) override;
    rt::Value icon() const override { return m_icon; }
    void setIcon(const rt::Value& icon) override;
    QString title() const override { return m_title; }
    void setTitle(const QString& title) override;
    QString path() const override;
    void setPath(const QString& path) override;
    rt::Value bootstrap() const override { return m_bootstrap; }
    void setBootstrap(const rt::Value& bootstrap) override;
    rt::Value server() const override;
    void setServer(const rt::Value& server) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;
    QString version() const override { return m_version; }
    void setVersion(const QString& version) override;
    QString url() const override { return m_url; }
    void setUrl(const QString& url) override;
    // Each a new empty list on first read.
    rt::ArrayPtr servers() const override;
    void setServers(const rt::ArrayPtr& servers) override;
    rt::ArrayPtr networks() const override;
    void setNetworks(const rt::ArrayPtr& networks) override;
    rt::ArrayPtr navigations() const override;
    void setNavigations(const rt::ArrayPtr& navigations) override;

    IApplicationMetamodelPtr getApplicationMetamodel(const QString& name) override;
    std::shared_ptr<navigation::INavigation> getNavigation(const QString& name = QString(),
                                                           const rt::XmlPtr& scope = nullptr) override;
    rt::ArrayPtr getNavigations(const QString& name = QString(), const rt::XmlPtr& scope = nullptr) override;
    rt::XmlPtr getNavigationXML(const QString& name, const rt::XmlPtr& scope) override;
    rt::XmlListPtr getNavigationXMLList(const QString& name, const rt::XmlPtr& scope, bool children = false) override;
    rt::XmlPtr getModel(const QString& name, const rt::XmlPtr& scope = nullptr) override;
    rt::XmlPtr getModelXML(const QString& name, const rt::XmlPtr& scope) override;
    rt::XmlListPtr getModelXMLList(const QString& name, const rt::XmlPtr& scope, bool children = false) override;
    rt::XmlPtr getMetamodel(const QString& name, const rt::XmlPtr& scope = nullptr) override;
    rt::XmlPtr getMetamodelXML(const QString& name, const rt::XmlPtr& scope) override;
    rt::XmlListPtr getMetamodelXMLList(const QString& name, const rt::XmlPtr& scope, bool children = false) override;

    // A new empty Context unless a context factory is set.
    rt::Value createContext() override;
    // A new sub-application one level deeper.
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
    void marshalChildren(const rt::XmlPtr& container) override;
    void unmarshalChildren(const rt::XmlPtr& container) override;

protected:
    // A component instance is written as its class name without package.
    void marshalView(const rt::XmlPtr& xml) override;

private:
    void marshalRecords(const rt::XmlPtr& xml, const QString& wrapper, const QString& element,
                        const rt::ArrayPtr& records);
    static rt::ArrayPtr unmarshalRecords(const rt::XmlPtr& wrapper, const QString& element);
    void marshalNavigations(const rt::XmlPtr& xml);
    void unmarshalNavigations(const rt::XmlPtr& wrapper);
    // The entry standing for the element itself, from the attributes it shares.
    std::shared_ptr<navigation::Navigation> createRootNavigation();
    // The first child named `wrapper` of this metamodel's element, written first.
    rt::XmlPtr defaultScope(const QString& wrapper);
    // The navigations wrapper the lookups without a scope search: the one
    // written last, if written in this turn of the loop and nothing was read
    // or replaced since; else defaultScope(NAVIGATIONS). The lookups a screen
    // makes while it is built thus share one writing of every entry, and an
    // entry changed in place is seen from the next turn on.
    rt::XmlPtr navigationsScope();
    // Drops the wrapper written last and its index.
    void forgetWritten();
    // The entries of `scope` named `name`, in order, when `scope` is the
    // wrapper written last (else null): a path's first step then costs one
    // look-up instead of a scan of every entry.
    const std::vector<rt::XmlPtr>* writtenEntriesNamed(const rt::XmlPtr& scope, QStringView name);

    std::weak_ptr<rt::Object> m_parent;
    mutable QString m_classification;
    mutable QString m_domain;
    rt::Value m_icon = rt::Value::null();
    QString m_title;
    mutable QString m_path;
    rt::Value m_bootstrap = rt::Value::null();
    mutable rt::Value m_server = rt::Value::null();
    QString m_state;
    QString m_version;
    QString m_url;
    mutable rt::ArrayPtr m_servers;
    mutable rt::ArrayPtr m_networks;
    mutable rt::ArrayPtr m_navigations;
    QHash<QString, std::shared_ptr<navigation::Navigation>> m_navigationCache;
    QHash<QString, rt::ArrayPtr> m_navigationsCache;
    rt::XmlPtr m_writtenNavigations;
    // The written wrapper's entries by name, made on its first look-up; kept
    // while the wrapper holds as many children as when it was made and the
    // entries found still bear the name. (An entry of the wrapper renamed in
    // place to a name others have is found with them from the next turn on,
    // as entries changed in place are.)
    struct WrittenIndex {
        bool built = false;
        qsizetype children = 0;
        QHash<QString, std::vector<rt::XmlPtr>> byName;
    };
    WrittenIndex m_writtenIndex;
    bool m_forgetWrittenScheduled = false;
    util::Nesting m_nesting;
};

using ApplicationMetamodelPtr = std::shared_ptr<ApplicationMetamodel>;

} // namespace os::ui::application
