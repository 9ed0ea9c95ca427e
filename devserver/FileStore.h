#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace devserver {

// The files uploaded to the server, under one folder of its own. A client's
// file name is only a hint: it is cut to its last path segment and to
// letters, digits, ".", "-" and "_", never starts with a dot and never
// replaces a stored file, so no upload can write outside the folder or over
// another upload.
class FileStore {
public:
    explicit FileStore(QString folder);

    const QString& folder() const { return m_folder; }
    // The stored file's name inside the folder, or none when it cannot be written.
    std::optional<QString> store(const QString& clientFileName, const QByteArray& data);

    static QString sanitise(const QString& clientFileName);

private:
    QString m_folder;
};

} // namespace devserver
