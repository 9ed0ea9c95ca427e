/*
 * Checks the structure of a signature document and extracts the parts that PackageSignatureCheck
 * needs. read goes from the outside in, from signature to object to manifest to SignedInfo, and
 * stops at the first deviation. It compares no digests and verifies no signature; both are done
 * later by the caller.
 */
#include "os/device/module/PackageSignatureDocument.h"

#include "rt/xml/XmlSignatureValidator.h"

namespace os::device::module {

using Element = rt::SignedXmlDocument::Element;

namespace {

PackageSignatureDocument::Form refuse(QString* why, const char* text)
{
    if (why)
        *why = QString::fromLatin1(text);
    return PackageSignatureDocument::Form::Refused;
}

} // namespace

PackageSignatureDocument::Form PackageSignatureDocument::read(rt::SignedXmlDocumentPtr tree,
                                                              PackageSignatureDocument& out, QString* why)
{
    const QString& ns = rt::XmlSignatureValidator::signatureNamespace();
    // Callers pass `out.tree` as `tree`, and this line clears it; the document survives because
    // `tree` is a copy of the pointer. After a refusal `out` holds the tree and nothing else.
    out = {};
    out.tree = tree;
    const auto signatures = tree->elements(ns, QStringLiteral("Signature"));
    if (signatures.isEmpty())
        return Form::NoSignature;
    if (signatures.size() != 1)
        return refuse(why, "more than one signature");
    const Element signature = signatures.first();
    if (!(signature.parent() == tree->documentElement()))
        return refuse(why, "the signature is no child of the document element");
    const auto objects = signature.children(ns, QStringLiteral("Object"));
    if (objects.size() != 1)
        return refuse(why, "not one object");
    const auto manifests = objects.first().children(ns, QStringLiteral("Manifest"));
    if (manifests.size() != 1)
        return refuse(why, "not one manifest");
    const Element manifest = manifests.first();
    const QString id = manifest.attribute(QStringLiteral("Id"));
    // The count includes the manifest itself, so exactly 1 is right. A second element with this
    // `Id` would leave open which one "#" and the `Id` denotes.
    if (id.isEmpty() || tree->elementsWithAttribute(QStringLiteral("Id"), id).size() != 1)
        return refuse(why, "the manifest has no identifier of its own");
    const auto signedInfo = signature.children(ns, QStringLiteral("SignedInfo"));
    if (signedInfo.size() != 1)
        return refuse(why, "not one SignedInfo");
    bool named = false;
    // For the `Id` "m1" one reference must have the URI "#m1"; further references may stand beside
    // it.
    for (const Element& reference : signedInfo.first().children(ns, QStringLiteral("Reference")))
        named = named || reference.attribute(QStringLiteral("URI")) == QLatin1Char('#') + id;
    if (!named)
        return refuse(why, "the signature does not cover the manifest");

    out.signature = signature;
    out.manifest = manifest;
    for (const Element& reference : manifest.children(ns, QStringLiteral("Reference"))) {
        // A reference without a DigestValue is kept with a null digest, not skipped, so that the
        // later file check fails on it.
        const auto digests = reference.children(ns, QStringLiteral("DigestValue"));
        out.references.append(
            {reference.attribute(QStringLiteral("URI")), digests.isEmpty() ? QString() : digests.first().text()});
    }
    for (const Element& keyInfo : signature.children(ns, QStringLiteral("KeyInfo"))) {
        for (const Element& data : keyInfo.children(ns, QStringLiteral("X509Data"))) {
            const auto certificates = data.children(ns, QStringLiteral("X509Certificate"));
            if (!certificates.isEmpty() && out.certificate.isNull()) {
                out.certificate = certificates.first().text();
                // A null certificate means that none was seen yet. Making a null text non-null
                // keeps the first certificate as the chosen one, so that a later one cannot take
                // its place.
                if (out.certificate.isNull())
                    out.certificate = QStringLiteral("");
            }
        }
    }
    return Form::Accepted;
}

} // namespace os::device::module
