#pragma once

#include "EventLoopWait.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace devservertest {

// A client on a plain socket, for clients that misbehave: it sends what a
// test says, reads only when asked and never on its own, so that what it
// leaves unread waits in the kernel. A small receive buffer keeps the
// kernel from taking much of what the server sends.
class RawClient {
public:
    explicit RawClient(quint16 port, int receiveBuffer = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes a loopback connection on its own, accepted or not.
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }

    // Sends all of it, running the loop while the server is slow to take it.
    bool send(const QByteArray& bytes)
    {
        qsizetype sent = 0;
        return waitUntil([&] {
            while (sent < bytes.size()) {
                const ssize_t n =
                    ::send(m_fd, bytes.constData() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n <= 0)
                    return false;
                sent += n;
            }
            return true;
        });
    }
    // What has arrived since the last call, without waiting.
    QByteArray receive()
    {
        QByteArray all;
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                all.append(chunk, n);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                m_peerClosed = true;
            return all;
        }
    }
    // The server closed the connection (seen by the last receive()).
    bool peerClosed() const { return m_peerClosed; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_peerClosed = false;
};

} // namespace devservertest
