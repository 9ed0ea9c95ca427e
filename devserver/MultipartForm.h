#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace devserver {

// The parts of a "multipart/form-data" body.
class MultipartForm {
public:
    struct Part {
        QString name;
        // Set for a file part (possibly empty); null for a plain field.
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    // The boundary named by a Content-Type header, or empty.
    static QByteArray boundaryOf(const QByteArray& contentType);
    // The parts, or none when the body does not follow the format.
    static std::optional<MultipartForm> parse(const QByteArray& body, const QByteArray& boundary);

    const QList<Part>& parts() const { return m_parts; }
    const Part* part(const QString& name) const;

private:
    QList<Part> m_parts;
};

} // namespace devserver
