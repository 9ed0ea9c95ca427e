#include "rt/events/EventType.h"

#include <QHash>

#include <array>
#include <cstring>

namespace rt {

namespace {
struct Registry {
    QHash<QString, const EventType*> byName;
    // The types found last, by a cheap index of their text: an event of a
    // recent type finds it with one comparison of texts, without hashing.
    std::array<const EventType*, 16> recent{};
};

Registry& registry()
{
    static Registry* instance = new Registry; // outlives every static event
    return *instance;
}

std::size_t recentSlot(const QString& name)
{
    const auto size = static_cast<std::size_t>(name.size());
    return size == 0 ? 0 : (size ^ name.front().unicode() ^ (name.back().unicode() << 1)) & 15;
}
} // namespace

// A deep copy: a raw-data text may point at memory that changes later.
EventType::EventType(const QString& name) : m_name(name.constData(), name.size()) {}

const EventType* EventType::find(const QString& name)
{
    Registry& r = registry();
    const EventType*& recent = r.recent[recentSlot(name)];
    if (recent && recent->m_name.size() == name.size() &&
        std::memcmp(recent->m_name.constData(), name.constData(), sizeof(QChar) * name.size()) == 0)
        return recent;
    const EventType* type = r.byName.value(name, nullptr);
    if (type)
        recent = type;
    return type;
}

const EventType* EventType::intern(const QString& name)
{
    if (const EventType* type = find(name))
        return type;
    const auto* type = new EventType(name);
    registry().byName.insert(type->m_name, type);
    return type;
}

} // namespace rt
