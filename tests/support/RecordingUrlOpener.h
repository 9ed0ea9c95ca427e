#pragma once

#include "rt/net/SystemUrlOpener.h"

#include <QStringList>

#include <memory>

namespace testsupport {

// An opener that records what it was asked to open (the request, and the
// line "method url window") and answers `answer`. An Installed is the
// runtime's opener for as long as it lives.
class RecordingUrlOpener : public rt::SystemUrlOpener {
public:
    bool openRequest(const rt::HttpRequest& request, const QString& window) override
    {
        requests << request;
        opened << request.method + u' ' + request.url + u' ' + window;
        return answer;
    }

    struct Installed {
        std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
        Installed() { rt::SystemUrlOpener::install(opener); }
        ~Installed() { rt::SystemUrlOpener::install(nullptr); }
        RecordingUrlOpener* operator->() const { return opener.get(); }
    };

    bool answer = true;
    QList<rt::HttpRequest> requests;
    QStringList opened;
};

} // namespace testsupport
