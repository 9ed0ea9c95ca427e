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

} // namespace signedpackage
