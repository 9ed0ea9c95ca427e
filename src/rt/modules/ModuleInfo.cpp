/*
 * Turns the events of one ModuleFileLoader into ModuleEvents and keeps the matching state flags.
 * load() makes a fresh loader and listens to it; its completion brings "setup", and the factory's
 * own ready event then brings factory() and "ready". publish() reaches the ready state with a
 * factory handed in and no loader at all. unload() takes the flags back to false, so that load()
 * can start over.
 */
#include "rt/modules/ModuleInfo.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/modules/ModuleEvent.h"

namespace rt {

RT_DEFINE_CLASS(ModuleInfo, "rt.modules::ModuleInfo", b)
{
    b.base<EventDispatcher>()
        .implements<IModuleInfo>()
        .property("url", &ModuleInfo::url)
        .property("loaded", &ModuleInfo::loaded)
        .property("error", &ModuleInfo::error)
        .property("ready", &ModuleInfo::ready)
        .property("setup", &ModuleInfo::setup)
        .property("data", &ModuleInfo::data, &ModuleInfo::setData);
}

ModuleInfo::ModuleInfo(QString url, QString moduleId) : m_url(std::move(url)), m_moduleId(std::move(moduleId)) {}

void ModuleInfo::load(const Value&, const Value&, const Value&, const Value&)
{
    if (m_ready) {
        send(ModuleEvent::READY, 0, 0);
        return;
    }
    // A failed load keeps m_loaded set, so m_error is what lets a later call through to try again
    // with a new loader.
    if (m_loaded && !m_error)
        return; // under way
    m_loaded = true;
    m_error = false;
    m_loader = make<ModuleFileLoader>();
    m_loader->addEventListener(ProgressEvent::PROGRESS, Listener(this, &ModuleInfo::onProgress));
    m_loader->addEventListener(Event::COMPLETE, Listener(this, &ModuleInfo::onComplete));
    m_loader->addEventListener(IOErrorEvent::IO_ERROR, Listener(this, &ModuleInfo::onError));
    m_loader->addEventListener(SecurityErrorEvent::SECURITY_ERROR, Listener(this, &ModuleInfo::onError));
    m_loader->load(m_url, m_moduleId);
}

void ModuleInfo::onProgress(const EventPtr& event)
{
    const auto progress = std::static_pointer_cast<ProgressEvent>(event);
    send(ModuleEvent::PROGRESS, progress->bytesLoaded(), progress->bytesTotal());
}

void ModuleInfo::onComplete(const EventPtr&)
{
    m_setup = true;
    send(ModuleEvent::SETUP, 0, 0);
    m_loader->content()->addEventListener(Event::READY, Listener(this, &ModuleInfo::onReady));
}

void ModuleInfo::onReady(const EventPtr&)
{
    m_factory = m_loader->content();
    m_ready = true;
    send(ModuleEvent::READY, 0, 0);
}

void ModuleInfo::onError(const EventPtr& event)
{
    m_error = true;
    // An event that is no ErrorEvent has no text to give, so its type goes out instead.
    const auto error = std::dynamic_pointer_cast<ErrorEvent>(event);
    send(ModuleEvent::ERROR, 0, 0, error ? error->text() : event->type());
}

void ModuleInfo::unload()
{
    if (!m_loaded)
        return;
    // A record made ready by publish() has no loader.
    if (m_loader)
        m_loader->unload();
    m_loader.reset();
    m_factory.reset();
    // Cleared before the event goes out, so that a listener may call load() at once and get a real
    // load.
    m_loaded = m_ready = m_setup = m_error = false;
    send(ModuleEvent::UNLOAD, 0, 0);
}

void ModuleInfo::publish(const ModuleFactoryPtr& factory)
{
    m_factory = factory;
    m_loaded = m_setup = m_ready = true;
    send(ModuleEvent::READY, 0, 0);
}

void ModuleInfo::release()
{
    m_data = Value();
}

void ModuleInfo::send(const QString& type, std::uint32_t loaded, std::uint32_t total, const QString& text)
{
    dispatchEvent(make<ModuleEvent>(type, false, false, loaded, total, text, self<ModuleInfo>()));
}

} // namespace rt
