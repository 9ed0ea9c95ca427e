#pragma once

#include "os/device/module/PackageSignatureDocument.h"
#include "rt/events/EventDispatcher.h"
#include "rt/xml/XmlSignatureValidator.h"

#include <QByteArray>
#include <QString>

namespace os::device::module {

// Decides whether an unpacked module package may run: its signature
// document must be signed with the application's own certificate (taken
// from the program's own "META-INF/signatures.xml") and every file its
// manifest lists must have the SHA-256 digest written there, the module
// file among them. `initialise` finds the own certificate and raises
// "ready"; `validate` then checks one package folder (relative to the
// application storage) and raises "packageSignaturePassed",
// "packageSignatureFailed" or "packageSignatureError" with a text. After an
// error the check stays not ready and validates nothing more. Reports its
// steps as DebugEvents "debugMessage" from "PackageSignatureCheck".
class PackageSignatureCheck : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PACKAGE_SIGNATURE_PASSED = QStringLiteral("packageSignaturePassed");
    static inline const QString PACKAGE_SIGNATURE_FAILED = QStringLiteral("packageSignatureFailed");
    static inline const QString PACKAGE_SIGNATURE_ERROR = QStringLiteral("packageSignatureError");
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString STATUS_NOT_READY = QStringLiteral("statusNotReady");
    static inline const QString STATUS_READY = QStringLiteral("statusReady");

    PackageSignatureCheck();

    const QString& getStatus() const { return m_status; }
    void initialise();
    // Checks the package in `folder`; `moduleFile`, when given, is the
    // module's file name in that folder, which the manifest must list.
    void validate(const QString& folder, const QString& moduleFile = {});

    // The own certificate (DER), once found.
    const QByteArray& certificate() const { return m_certificate; }

private:
    bool readDocument(const QString& path, PackageSignatureDocument& out);
    void completed();
    bool manifestHolds() const;
    void pass(bool passed);
    void raiseError(const QString& text);
    void debug(const QString& message);

    QString m_status = STATUS_NOT_READY;
    QByteArray m_certificate;
    PackageSignatureDocument m_document;
    QString m_signatureFile;
    QString m_moduleFile;
    rt::XmlSignatureValidatorPtr m_validator;
};

using PackageSignatureCheckPtr = std::shared_ptr<PackageSignatureCheck>;

} // namespace os::device::module
