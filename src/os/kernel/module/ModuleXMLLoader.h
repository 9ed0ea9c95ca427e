#pragma once

#include "os/kernel/module/ModuleDescription.h"
#include "rt/events/EventDispatcher.h"
#include "rt/net/HttpLoader.h"
#include "rt/xml/Xml.h"

#include <optional>
#include <utility>

namespace os::kernel::module {

// Reads a module descriptor: requests it, builds one ModuleDescription per
// `module` element of the reply and announces "complete".
//
// A descriptor names code to load and paths in the application's storage,
// so a reply is taken only when every entry is sound: its resource address
// has the application server's origin, its id is no path (no "/", "\",
// "." or ".."), and its install path stays inside the storage directory.
// A failed request, a reply that is not XML and a refused entry all end in
// an "error" (rt::ErrorEvent with the reason) and no descriptions.
class ModuleXMLLoader : public rt::EventDispatcher {
    RT_OBJECT
public:
    using Variables = QList<std::pair<QString, QString>>;

    ModuleXMLLoader() = default;

    void loadData(const QString& url, bool cacheKiller = true, const std::optional<Variables>& variables = std::nullopt,
                  bool isGet = false);
    // The descriptions of the last reply; null before the first one.
    const ModuleDescriptionVectorPtr& getModuleDescriptionVector() const { return m_descriptions; }

    // Why an entry is refused; null when it is sound. Without `checkOrigin`
    // the resource address is not looked at (a descriptor kept on the device).
    static QString refusal(const ModuleDescription& description, bool checkOrigin = true);

protected:
    // Called for each module read, after its description was added.
    virtual void saveModuleXML(const QString& id, const rt::XmlPtr& module);
    // The description of one `module` element.
    virtual ModuleDescriptionPtr describe(const rt::Xml& module) const;

private:
    void onComplete(const rt::EventPtr& event);
    void onFailure(const rt::EventPtr& event);
    void fail(const QString& reason);

    rt::HttpLoaderPtr m_loader;
    ModuleDescriptionVectorPtr m_descriptions;
};

using ModuleXMLLoaderPtr = std::shared_ptr<ModuleXMLLoader>;

} // namespace os::kernel::module
