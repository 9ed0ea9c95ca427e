#pragma once

#include <QString>

#include <memory>

namespace rt::remoting {

// The process-wide identity of this remoting client: the id that a server
// assigns in the "DSId" header of its answers and that every later message
// carries back. Callers that want each send to stand alone clear it first
// (setId with no text); a message sent without it carries no such header.
class ClientIdentity {
public:
    static std::shared_ptr<ClientIdentity> getInstance();

    const QString& id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }

private:
    QString m_id;
};

} // namespace rt::remoting
