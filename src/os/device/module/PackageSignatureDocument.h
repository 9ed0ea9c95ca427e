#pragma once

#include "rt/xml/SignedXmlDocument.h"

#include <QList>
#include <QString>

namespace os::device::module {

// A signature document ("META-INF/signatures.xml") read into the one form a
// package check accepts: exactly one `Signature`, a child of the document
// element, with one `Object` holding one `Manifest` whose `Id` no other
// element of the document carries, and a `SignedInfo` that names that
// manifest by "#" and its `Id`. The manifest read here is therefore the one
// whose digest the signature covers. Everything is read from the tree the
// validator verifies.
struct PackageSignatureDocument {
    enum class Form {
        Accepted,
        NoSignature, // no `Signature` anywhere
        Refused,     // a signature, but not in the form above
    };

    struct Reference {
        QString uri;
        QString digest; // the `DigestValue` text as written
    };

    static inline const QString FILE_NAME = QStringLiteral("META-INF/signatures.xml");

    // Reads `tree` (not null); on Refused, `why` tells what broke the form.
    static Form read(rt::SignedXmlDocumentPtr tree, PackageSignatureDocument& out, QString* why = nullptr);

    rt::SignedXmlDocumentPtr tree;
    rt::SignedXmlDocument::Element signature;
    rt::SignedXmlDocument::Element manifest;
    QList<Reference> references;
    // The text of the signature's first `X509Certificate` (Base64).
    QString certificate;
};

} // namespace os::device::module
