/*
 * Answers picture loads from memory, from a local read or from a shared HTTP transfer. load picks
 * the way; fetch starts or joins a transfer, and transferEnded takes it off the books, stores the
 * picture through keep and calls the waiting answers. The kept pictures live in a list ordered by
 * use, with a hash from address to list position, and an entry added to or dropped from one must
 * be matched in the other.
 */
#include "tk/controls/ContentCache.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/net/HttpLoader.h"
#include "tk/controls/ImageSource.h"

namespace tk {

namespace {
const QString UNREADABLE = QStringLiteral("The picture cannot be read.");
} // namespace

RT_DEFINE_CLASS(ContentCache, "tk.controls::ContentCache", b)
{
    b.base<rt::Object>()
        .property("enableCaching", &ContentCache::enableCaching, &ContentCache::setEnableCaching)
        .property("maxCacheEntries", &ContentCache::maxCacheEntries, &ContentCache::setMaxCacheEntries)
        .method("removeAllCacheEntries", &ContentCache::removeAllCacheEntries);
}

// One address on its way: the loader and everyone waiting for it.
struct ContentCache::Transfer {
    rt::HttpLoaderPtr loader;
    std::vector<Answer> answers;
};

ContentCache::ContentCache() = default;

ContentCache::~ContentCache()
{
    for (const auto& transfer : std::as_const(m_transfers))
        transfer->loader->close();
    // The counter is shared by every cache, so the transfers dropped here must be taken off it.
    s_transfersUnderWay -= static_cast<int>(m_transfers.size());
}

void ContentCache::setEnableCaching(bool enable)
{
    m_enableCaching = enable;
}

void ContentCache::setMaxCacheEntries(int count)
{
    // A negative count becomes 0, which empties the cache and makes keep store nothing.
    m_maxCacheEntries = std::max(0, count);
    trim();
}

void ContentCache::load(const rt::Value& source, Answer answer)
{
    if (!source.isString()) {
        const QImage image = ImageSource::load(source);
        answer(image, image.isNull() ? UNREADABLE : QString());
        return;
    }
    const QString& address = source.stringValue();
    if (const auto it = m_index.constFind(address); m_enableCaching && it != m_index.cend()) {
        // splice moves the node without copying it, so the iterator stored in m_index stays valid.
        m_entries.splice(m_entries.begin(), m_entries, *it);
        // A copy is taken before answering, since the answer may call back into the cache and drop
        // the entry.
        const QImage image = m_entries.front().image;
        answer(image, QString());
        return;
    }
    if (ImageSource::isRemote(source)) {
        fetch(address, std::move(answer));
        return;
    }
    const QImage image = ImageSource::loadPath(address);
    if (!image.isNull())
        keep(address, image);
    answer(image, image.isNull() ? UNREADABLE : QString());
}

void ContentCache::fetch(const QString& address, Answer answer)
{
    if (const auto it = m_transfers.constFind(address); it != m_transfers.cend()) {
        (*it)->answers.push_back(std::move(answer));
        return;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->answers.push_back(std::move(answer));
    transfer->loader = rt::HttpLoader::create();
    // The loader holds its listeners, so a strong pointer in the lambda would keep the loader
    // alive in a circle.
    const std::weak_ptr<rt::HttpLoader> weakLoader = transfer->loader;
    transfer->loader->addEventListener(rt::Event::COMPLETE,
                                       rt::Listener::bound(this, [this, address, weakLoader](const rt::EventPtr&) {
                                           const auto loader = weakLoader.lock();
                                           const QImage image = loader ? QImage::fromData(loader->data()) : QImage();
                                           transferEnded(address, image, image.isNull() ? UNREADABLE : QString());
                                       }));
    const auto failed = rt::Listener::bound(this, [this, address](const rt::EventPtr& event) {
        const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
        transferEnded(address, QImage(), error && !error->text().isEmpty() ? error->text() : UNREADABLE);
    });
    transfer->loader->addEventListener(rt::IOErrorEvent::IO_ERROR, failed);
    transfer->loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    // Entered before the load starts, so that a failure reported at once would still find its
    // transfer.
    m_transfers.insert(address, transfer);
    ++s_transfersUnderWay;
    rt::HttpRequest request;
    request.url = address;
    transfer->loader->load(request);
}

void ContentCache::transferEnded(const QString& address, const QImage& image, const QString& failure)
{
    const auto transfer = m_transfers.take(address);
    // A second ending event for the same transfer finds nothing to take, so nobody is answered or
    // counted twice.
    if (!transfer)
        return;
    --s_transfersUnderWay;
    if (!image.isNull())
        keep(address, image);
    // An answer may load again (even the same address): the transfer is gone by now.
    for (const Answer& answer : transfer->answers)
        answer(image, failure);
}

void ContentCache::keep(const QString& address, const QImage& image)
{
    if (!m_enableCaching || m_maxCacheEntries == 0)
        return;
    // An address can already be held when caching was off at the load and on again by its end; the
    // entry is then updated in place, keeping one list node per address.
    if (const auto it = m_index.constFind(address); it != m_index.cend()) {
        (*it)->image = image;
        m_entries.splice(m_entries.begin(), m_entries, *it);
        return;
    }
    m_entries.push_front(Entry{address, image});
    m_index.insert(address, m_entries.begin());
    trim();
}

void ContentCache::trim()
{
    while (static_cast<int>(m_entries.size()) > m_maxCacheEntries) {
        // The index entry goes first, while the address can still be read from the list node.
        m_index.remove(m_entries.back().address);
        m_entries.pop_back();
    }
}

void ContentCache::removeAllCacheEntries()
{
    m_entries.clear();
    m_index.clear();
}

} // namespace tk
