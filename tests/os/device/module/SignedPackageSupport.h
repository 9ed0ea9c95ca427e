#pragma once

// Packages signed at test time: a key and certificate made with openssl,
// the signature document written by the same script the build signs with.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

namespace signedpackage {

struct SigningKey {
    QString key;
    QString certificate;
};

// A fresh key and self-signed certificate in `folder`; made once per name
// and process, keys being slow to make.
inline SigningKey signingKey(const QString& name)
{
    static QTemporaryDir folder;
    const SigningKey key{folder.filePath(name + "-key.pem"), folder.filePath(name + "-cert.pem")};
    if (!QFile::exists(key.certificate)) {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name, "-days",
                                  "3650", "-keyout", key.key, "-out", key.certificate});
        EXPECT_TRUE(openssl.waitForFinished(60000));
        EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }
    return key;
}

// Writes `folder`/META-INF/signatures.xml over the digests of `files`
// (relative to `folder`). `digestOverride` ("file=text") writes another
// digest for one file.
inline bool sign(const SigningKey& key, const QString& folder, const QStringList& files,
                 const QString& digestOverride = {})
{
    QProcess script;
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!digestOverride.isEmpty())
        environment.insert("SIGN_DIGEST_OVERRIDE", digestOverride);
    script.setProcessEnvironment(environment);
    script.start(VESK_SIGN_PACKAGE, QStringList{key.key, key.certificate, folder} + files);
    if (!script.waitForFinished(60000) || script.exitCode() != 0) {
        ADD_FAILURE() << script.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One entry of a test package: a file with content, a folder ("…/"), or a
// link to `content`.
struct Entry {
    QByteArray name;
    QByteArray content;
    enum { File, Folder, Link } kind = File;
};

// A zip archive of the entries, written as given (names included).
inline QByteArray zip(const QList<Entry>& entries)
{
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    QByteArray out(1 << 20, '\0');
    size_t used = 0;
    archive_write_open_memory(writer, out.data(), out.size(), &used);
    for (const Entry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        archive_entry_set_perm(entry, 0644);
        if (e.kind == Entry::Folder) {
            archive_entry_set_filetype(entry, AE_IFDIR);
        } else if (e.kind == Entry::Link) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.content.constData());
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, e.content.size());
        }
        archive_write_header(writer, entry);
        if (e.kind == Entry::File)
            archive_write_data(writer, e.content.constData(), e.content.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    out.truncate(static_cast<qsizetype>(used));
    return out;
}

// A zip of `files` (name, content) and their signature document, signed
// with `key` over every file (`digestOverride` as for sign()).
inline QByteArray signedPackage(const SigningKey& key, const QList<std::pair<QString, QByteArray>>& files,
                                const QString& digestOverride = {})
{
    QTemporaryDir folder;
    QStringList names;
    QList<Entry> entries;
    for (const auto& [name, content] : files) {
        write(folder.filePath(name), content);
        names << name;
        entries.append({name.toUtf8(), content});
    }
    if (!sign(key, folder.path(), names, digestOverride))
        return {};
    entries.append({"META-INF/signatures.xml", read(folder.filePath("META-INF/signatures.xml"))});
    return zip(entries);
}

} // namespace signedpackage
