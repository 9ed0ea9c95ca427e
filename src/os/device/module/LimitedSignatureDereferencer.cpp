/*
 * Resolves the URIs of signature references to bytes from the one document held in m_document. The
 * bytes are serialized anew on each call, and nullopt is the answer for whatever cannot be
 * resolved, a missing document included.
 */
#include "os/device/module/LimitedSignatureDereferencer.h"

#include "rt/log/Log.h"

namespace os::device::module {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("LimitedSignatureDereferencer"));
    return l;
}

} // namespace

LimitedSignatureDereferencer::LimitedSignatureDereferencer(rt::SignedXmlDocumentPtr document)
    : m_document(std::move(document))
{
}

std::optional<QByteArray> LimitedSignatureDereferencer::dereference(const QString& uri)
{
    if (!m_document)
        return std::nullopt;
    if (uri.isEmpty())
        return m_document->serialize();
    if (!uri.startsWith(QLatin1Char('#'))) {
        logger().info(QStringLiteral("Unsupported signature type. {0}"), uri);
        return std::nullopt;
    }
    const QString id = uri.mid(1);
    const QString& ns = rt::XmlSignatureValidator::signatureNamespace();
    const auto manifests = m_document->elements(ns, QStringLiteral("Manifest"));
    // The second pass over `id` runs only if no Manifest matched by `Id`. For "#m1" the value
    // sought is "m1", and manifests sharing it are joined in list order;
    // PackageSignatureDocument::read refuses a document in which an `Id` of its manifest occurs
    // twice.
    for (const char* attribute : {"Id", "id"}) {
        QByteArray out;
        bool found = false;
        for (const auto& manifest : manifests) {
            if (manifest.hasAttribute(QLatin1String(attribute)) && manifest.attribute(QLatin1String(attribute)) == id) {
                out += manifest.serialize();
                found = true;
            }
        }
        if (found)
            return out;
    }
    logger().info(QStringLiteral("Manifest with matching id attribute not found. {0}"), uri);
    return std::nullopt;
}

} // namespace os::device::module
