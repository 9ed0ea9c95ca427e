#pragma once

#include "rt/core/Object.h"

#include <QHash>
#include <QImage>

#include <functional>
#include <list>
#include <vector>

namespace tk {

// Loads pictures for images by their address and, with caching on, keeps
// what it loaded: a later load of the same address is answered from memory
// without going out again. Remote addresses ("http:", "https:") go through
// the runtime's HTTP client; any other text (a packaged "app:/" asset, an
// embedded resource, a file) is read at once (ImageSource). Sources that
// are no text (picture bytes, classes) are read at once and never kept: the
// key of an entry is the address text.
//
// At most `maxCacheEntries` pictures are kept; a new one beyond the limit
// drops the least recently used (a load answered from memory counts as a
// use). Only pictures that decoded are kept, so a failed address is tried
// again next time. Loads of one address under way at the same time share
// one transfer.
//
// Every load is answered exactly once: at once when it is served from
// memory or read locally, on a later turn of the loop for a transfer. The
// answer holds the picture, or a null picture and the failure's text. A
// cache that is destroyed answers nothing more; the transfers under way
// are closed.
class ContentCache : public rt::Object {
    RT_OBJECT
public:
    using Answer = std::function<void(const QImage& image, const QString& failure)>;

    ContentCache();
    ~ContentCache() override;

    bool enableCaching() const { return m_enableCaching; }
    // Off: nothing is kept or served from memory; what is held stays until removed.
    void setEnableCaching(bool enable);
    int maxCacheEntries() const { return m_maxCacheEntries; }
    // A lower limit drops the least recently used entries beyond it at once.
    void setMaxCacheEntries(int count);

    void load(const rt::Value& source, Answer answer);

    // The number of pictures held, and whether one is held for an address.
    int cacheEntryCount() const { return static_cast<int>(m_entries.size()); }
    bool isCached(const QString& address) const { return m_index.contains(address); }
    void removeAllCacheEntries();

    // Transfers under way in every cache: a picture is still coming.
    static int transfersUnderWay() { return s_transfersUnderWay; }

private:
    struct Entry {
        QString address;
        QImage image;
    };
    struct Transfer;

    void fetch(const QString& address, Answer answer);
    void transferEnded(const QString& address, const QImage& image, const QString& failure);
    void keep(const QString& address, const QImage& image);
    void trim();

    bool m_enableCaching = true;
    int m_maxCacheEntries = 100;
    // Most recently used first.
    std::list<Entry> m_entries;
    QHash<QString, std::list<Entry>::iterator> m_index;
    QHash<QString, std::shared_ptr<Transfer>> m_transfers;
    static inline int s_transfersUnderWay = 0;
};

using ContentCachePtr = std::shared_ptr<ContentCache>;

} // namespace tk
