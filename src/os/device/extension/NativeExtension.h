#pragma once

#include "os/kernel/extension/IExtension.h"
#include "rt/events/EventDispatcher.h"

#include <QHash>

namespace os::device::extension {

// A native extension of some id: its contexts, each made on its first
// request and then answered to every later one. It owns the contexts it made
// (the manager owns the extension; both live until exit).
class NativeExtension : public rt::EventDispatcher, public virtual kernel::extension::IExtension {
    RT_OBJECT
public:
    explicit NativeExtension(const QString& id = QString()) : m_id(id) {}

    QString id() const override { return m_id; }
    void setId(const QString& id) override { m_id = id; }

    // The context cached under "id/name"; otherwise a new one (of
    // `contextClass` when given, else createContext), cached when one was
    // made. An error of the making reaches the caller and caches nothing.
    kernel::extension::IExtensionContextPtr getContext(const QString& name,
                                                       const rt::Class* contextClass = nullptr) override;

protected:
    // The context this extension makes for a name; none here.
    virtual kernel::extension::IExtensionContextPtr createContext(const QString& name);

private:
    QString m_id;
    QHash<QString, kernel::extension::IExtensionContextPtr> m_contexts;
};

using NativeExtensionPtr = std::shared_ptr<NativeExtension>;

} // namespace os::device::extension
