#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/xml/SignedXmlDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rt {

// What a reference of a signature may denote: the validator asks it for the
// bytes of every reference URI before verifying, and a URI it cannot
// resolve (no value) makes that reference fail.
class IUriDereferencer {
public:
    virtual ~IUriDereferencer() = default;
    virtual std::optional<QByteArray> dereference(const QString& uri) = 0;
};

using IUriDereferencerPtr = std::shared_ptr<IUriDereferencer>;

// Verifies one W3C XML Signature (`Signature` element) of a parsed document
// against anchor certificates given to it. It trusts nothing else: no system
// trust store, no revocation lists fetched, same-document references only
// (the empty URI or "#" and an `Id`), no network and no outside file, and
// only the canonicalisation, enveloped-signature, digest and signature
// methods that signatures need (no XSLT, no XPath).
//
// `verify` answers false when the verification cannot start; otherwise a
// loop turn later it raises "complete", after which `identityStatus()` and
// `referencesStatus()` are "valid", "invalid" or "unknown", or an "error"
// (ErrorEvent) with a text. The identity is "valid" when the signer's
// certificate (the first `X509Certificate` of its `KeyInfo`, the others
// serving as intermediates) leads to an anchor and the signature value
// verifies with its key; "unknown" when the certificate leads to no anchor
// or the value was not checked; "invalid" when the value does not verify or
// the certificate has expired. The references are "valid" when each digest
// of `SignedInfo` matches, "invalid" when one does not or the dereferencer
// cannot resolve it, and "unknown" when they were not checked.
class XmlSignatureValidator : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString VALID = QStringLiteral("valid");
    static inline const QString INVALID = QStringLiteral("invalid");
    static inline const QString UNKNOWN = QStringLiteral("unknown");

    // When references are checked, by the identity found.
    enum class ReferencesValidation { ValidIdentity, ValidOrUnknownIdentity, Never };
    // Revocation: no list is ever fetched here, so BestEffort checks against
    // none and Required leaves a certificate's identity "unknown".
    enum class RevocationCheck { Never, BestEffort, Required };

    XmlSignatureValidator();
    ~XmlSignatureValidator() override;

    // A system trust store is not available: true makes `verify` refuse.
    void setUseSystemTrustStore(bool use) { m_useSystemTrustStore = use; }
    // A DER certificate trusted as an anchor.
    void addTrustedAnchor(const QByteArray& der) { m_anchors << der; }
    void setReferencesValidation(ReferencesValidation setting) { m_referencesValidation = setting; }
    void setRevocationCheck(RevocationCheck check) { m_revocation = check; }
    void setDereferencer(IUriDereferencerPtr dereferencer) { m_dereferencer = std::move(dereferencer); }

    // Starts verifying `signature`, a `Signature` element of `document`.
    // False (and nothing raised) when it is none, when no dereferencer or
    // no anchor is set, when the system store is asked for, or while a
    // verification is under way.
    bool verify(const SignedXmlDocumentPtr& document, const SignedXmlDocument::Element& signature);

    const QString& identityStatus() const { return m_identity; }
    const QString& referencesStatus() const { return m_references; }

    // The namespace of W3C XML Signature.
    static const QString& signatureNamespace();

private:
    void run();

    QList<QByteArray> m_anchors;
    IUriDereferencerPtr m_dereferencer;
    ReferencesValidation m_referencesValidation = ReferencesValidation::ValidIdentity;
    RevocationCheck m_revocation = RevocationCheck::BestEffort;
    bool m_useSystemTrustStore = false;
    bool m_busy = false;
    SignedXmlDocumentPtr m_document;
    SignedXmlDocument::Element m_signature;
    QString m_identity = UNKNOWN;
    QString m_references = UNKNOWN;
};

using XmlSignatureValidatorPtr = std::shared_ptr<XmlSignatureValidator>;

} // namespace rt
