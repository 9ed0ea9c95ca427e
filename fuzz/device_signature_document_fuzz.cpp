// The structure check of a module package's signature document: whatever
// the input, reading it neither crashes nor accepts a document that breaks
// the form (one signature under the document element, one manifest of an
// identifier no other element has, named by the signed information), and
// the dereferencer gives the accepted manifest for that identifier.

#include "os/device/module/LimitedSignatureDereferencer.h"
#include "os/device/module/PackageSignatureDocument.h"
#include "rt/xml/XmlSignatureValidator.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using os::device::module::PackageSignatureDocument;
    const auto tree = rt::SignedXmlDocument::parse(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!tree)
        return 0;
    PackageSignatureDocument document;
    QString why;
    if (PackageSignatureDocument::read(tree, document, &why) != PackageSignatureDocument::Form::Accepted)
        return 0;
    const QString& ns = rt::XmlSignatureValidator::signatureNamespace();
    const QString id = document.manifest.attribute(QStringLiteral("Id"));
    if (tree->elements(ns, QStringLiteral("Signature")).size() != 1 ||
        !(document.signature.parent() == tree->documentElement()) || id.isEmpty() ||
        tree->elementsWithAttribute(QStringLiteral("Id"), id).size() != 1)
        std::abort();
    os::device::module::LimitedSignatureDereferencer dereferencer(tree);
    const auto manifest = dereferencer.dereference(QLatin1Char('#') + id);
    if (!manifest || *manifest != document.manifest.serialize())
        std::abort();
    return 0;
}
