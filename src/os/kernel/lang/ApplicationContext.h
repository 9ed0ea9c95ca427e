#pragma once

#include "rt/ioc/XmlApplicationContext.h"

namespace os::kernel::lang {

// The kernel's inversion-of-control context: the one container of the
// process, filled from the application-context XML compiled into the program
// (or from a definitions document at a location) and loaded once by the
// application controller.
class ApplicationContext : public rt::ioc::XmlApplicationContext {
    RT_OBJECT
public:
    // Where the compiled-in document lives among the program's resources.
    static inline const QString EMBEDDED_CONFIG = QStringLiteral(":/os/kernel/applicationContext.xml");

    // The singleton, made by the first call with these arguments; later
    // calls answer it and ignore theirs. A location replaces the compiled-in
    // document; the owner module is the module the context belongs to.
    static std::shared_ptr<ApplicationContext> getInstance(const QString& configLocation = QString(),
                                                           const rt::ObjectPtr& ownerModule = nullptr);

    // Adds the definitions to read at load(): those at the location, once,
    // or else `config`.
    explicit ApplicationContext(const QString& configLocation = QString(), const rt::ObjectPtr& ownerModule = nullptr);

    // The compiled-in document's text. Read while the context is built:
    // setting it later changes no definitions.
    const QString& config() const { return m_config; }
    void setConfig(const QString& config);
    // A free slot, announced like `config`.
    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    rt::ObjectPtr ownerModule() const { return m_ownerModule.lock(); }

    // The document compiled into the program, read as UTF-8.
    static QString embeddedConfig();

private:
    void announce(const QString& property, const rt::Value& oldValue, const rt::Value& newValue);

    QString m_config;
    rt::Value m_data = rt::Value::null();
    std::weak_ptr<rt::Object> m_ownerModule;
};

using ApplicationContextPtr = std::shared_ptr<ApplicationContext>;

} // namespace os::kernel::lang
