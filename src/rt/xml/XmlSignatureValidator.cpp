/*
 * Judges one signature element in two separate steps: whether the signer's certificate leads to a
 * given anchor (OpenSSL), and whether the digests and the signature value hold (xmlsec). A call to
 * verify only records its inputs and queues run for a later loop turn. There run reads the
 * certificates, judges the chain, asks the dereferencer about the references, registers the
 * document's identifiers and lets the library verify. Every exit of run goes through its finish
 * lambda, which clears the busy flag and raises the event.
 */
#include "rt/xml/XmlSignatureValidator.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/loop/Loop.h"

#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <memory>
#include <mutex>
#include <vector>

namespace rt {

RT_DEFINE_CLASS(XmlSignatureValidator, "rt.xml::XmlSignatureValidator", b)
{
    b.base<EventDispatcher>();
}

namespace {

// The last message of the signature library, for the error event's text.
QString& lastError()
{
    static QString text;
    return text;
}

void recordError(const char*, int, const char*, const char* object, const char* subject, int reason, const char* msg)
{
    QString text = QString::fromUtf8(xmlSecErrorsGetMsg(static_cast<xmlSecSize>(reason)));
    if (subject)
        text += QStringLiteral(" (%1)").arg(QString::fromUtf8(subject));
    if (object && !QByteArrayView(object).isEmpty())
        text += QStringLiteral(" in %1").arg(QString::fromUtf8(object));
    if (msg && !QByteArrayView(msg).isEmpty())
        text += QStringLiteral(": %1").arg(QString::fromUtf8(msg));
    lastError() = text;
}

bool started()
{
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Installed first, so that failures of the start itself are recorded too. The steps stop
        // at the first that fails and call_once does not repeat them: ok then stays false and
        // verify keeps refusing.
        xmlSecErrorsSetCallback(recordError);
        ok = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
             xmlSecCryptoInit() >= 0;
    });
    return ok;
}

struct X509Free {
    void operator()(X509* c) const { X509_free(c); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

X509Ptr certificate(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* c = d2i_X509(nullptr, &p, der.size());
    // d2i_X509 moves p past the bytes it read, so a certificate followed by further bytes counts
    // as unreadable.
    return X509Ptr(c && p == reinterpret_cast<const unsigned char*>(der.constData()) + der.size() ? c : nullptr);
}

std::optional<QByteArray> base64(const QString& text)
{
    QByteArray compact = text.toLatin1();
    // Encoded certificates are often wrapped over lines, and the strict decoding below would
    // refuse that white space.
    compact.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

// Identifiers of the document as the references name them: every `Id`
// attribute, each of which must be unique (two elements of one identifier
// would let a reference digest one and a reader read the other).
bool registerIdentifiers(xmlDocPtr doc, QString& why)
{
    xmlNodePtr at = xmlDocGetRootElement(doc);
    const xmlNodePtr top = at;
    while (at) {
        if (at->type == XML_ELEMENT_NODE) {
            if (xmlAttrPtr attr = xmlHasNsProp(at, BAD_CAST "Id", nullptr)) {
                xmlChar* value = xmlNodeListGetString(doc, attr->children, 1);
                // An identifier already registered for this very attribute is accepted, so the
                // same document can be verified again.
                xmlAttrPtr known = value ? xmlGetID(doc, value) : nullptr;
                if (value && !known)
                    xmlAddID(nullptr, doc, value, attr);
                else if (known != attr) {
                    why = QStringLiteral("Duplicate identifier: %1")
                              .arg(QString::fromUtf8(reinterpret_cast<const char*>(value)));
                    xmlFree(value);
                    return false;
                }
                xmlFree(value);
            }
            if (at->children) {
                at = at->children;
                continue;
            }
        }
        // Climbs from a finished subtree to the nearest ancestor with a next sibling. Stopping at
        // top keeps the walk off the root's own siblings, such as a trailing comment.
        while (at != top && !at->next)
            at = at->parent;
        if (at == top)
            break;
        at = at->next;
    }
    return true;
}

void enableTransforms(xmlSecDSigCtxPtr ctx)
{
    // Once a list of enabled transforms has entries, the library refuses what is not on it, SHA-1
    // for example. These go on both lists; the enveloped-signature transform below only makes
    // sense for a reference.
    const xmlSecTransformId shared[] = {
        xmlSecTransformInclC14NId,   xmlSecTransformInclC14NWithCommentsId,
        xmlSecTransformInclC14N11Id, xmlSecTransformInclC14N11WithCommentsId,
        xmlSecTransformExclC14NId,   xmlSecTransformExclC14NWithCommentsId,
        xmlSecTransformSha256Id,     xmlSecTransformSha384Id,
        xmlSecTransformSha512Id,
    };
    for (const auto id : shared) {
        xmlSecDSigCtxEnableReferenceTransform(ctx, id);
        xmlSecDSigCtxEnableSignatureTransform(ctx, id);
    }
    xmlSecDSigCtxEnableReferenceTransform(ctx, xmlSecTransformEnvelopedId);
    for (const auto id : {xmlSecTransformRsaSha256Id, xmlSecTransformRsaSha384Id, xmlSecTransformRsaSha512Id,
                          xmlSecTransformEcdsaSha256Id, xmlSecTransformEcdsaSha384Id, xmlSecTransformEcdsaSha512Id})
        xmlSecDSigCtxEnableSignatureTransform(ctx, id);
}

} // namespace

XmlSignatureValidator::XmlSignatureValidator() = default;
XmlSignatureValidator::~XmlSignatureValidator() = default;

const QString& XmlSignatureValidator::signatureNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
    return ns;
}

bool XmlSignatureValidator::verify(const SignedXmlDocumentPtr& document, const SignedXmlDocument::Element& signature)
{
    // Refusals come before any member changes, so a refused call leaves the last statuses
    // standing. started comes last, so the library is initialised only for a call that passes the
    // other tests.
    if (m_busy || !document || signature.isNull() || signature.localName() != QLatin1String("Signature") ||
        signature.namespaceUri() != signatureNamespace() || !m_dereferencer || m_anchors.isEmpty() ||
        m_useSystemTrustStore || !started())
        return false;
    m_busy = true;
    m_document = document;
    m_signature = signature;
    m_identity = UNKNOWN;
    m_references = UNKNOWN;
    Loop::callLater(this, [this] {
        const auto keep = self();
        run();
    });
    return true;
}

void XmlSignatureValidator::run()
{
    // A null text means complete, any other an error; on the error paths both statuses are still
    // unknown. The flag and the document are let go before the dispatch, so a listener can call
    // verify again from its handler.
    const auto finish = [this](const QString& error) {
        m_busy = false;
        m_document.reset();
        m_signature = {};
        if (error.isNull())
            dispatchEvent(make<Event>(Event::COMPLETE));
        else
            dispatchEvent(make<ErrorEvent>(ErrorEvent::ERROR, false, false, error));
    };
    const QString& ns = signatureNamespace();

    // The signer's certificate and the chain it leads to.
    QList<QByteArray> chain;
    for (const auto& keyInfo : m_signature.children(ns, QStringLiteral("KeyInfo"))) {
        for (const auto& data : keyInfo.children(ns, QStringLiteral("X509Data"))) {
            for (const auto& cert : data.children(ns, QStringLiteral("X509Certificate"))) {
                const auto der = base64(cert.text());
                // An undecodable entry keeps its place as an empty array; dropping it would make
                // the next certificate the signer's.
                chain << (der ? *der : QByteArray());
            }
        }
    }
    if (chain.isEmpty())
        return finish({});
    const X509Ptr signer = certificate(chain.first());
    if (!signer) {
        m_identity = INVALID;
        return finish({});
    }
    QString identity = UNKNOWN;
    {
        X509_STORE* store = X509_STORE_new();
        for (const QByteArray& der : m_anchors) {
            // An unreadable anchor is skipped. The store takes its own reference, so the local
            // pointer may let go.
            if (const X509Ptr anchor = certificate(der))
                X509_STORE_add_cert(store, anchor.get());
        }
        STACK_OF(X509)* untrusted = sk_X509_new_null();
        // sk_X509_push takes no reference, so this keeps the intermediates alive until the
        // verification is over; sk_X509_free frees the stack alone.
        std::vector<X509Ptr> held;
        for (qsizetype i = 1; i < chain.size(); ++i) {
            if (X509Ptr c = certificate(chain[i])) {
                sk_X509_push(untrusted, c.get());
                held.push_back(std::move(c));
            }
        }
        X509_STORE_CTX* ctx = X509_STORE_CTX_new();
        if (ctx && X509_STORE_CTX_init(ctx, store, signer.get(), untrusted) == 1) {
            // An anchor need not be a root: the own certificate is the anchor.
            X509_STORE_CTX_set_flags(ctx, X509_V_FLAG_PARTIAL_CHAIN);
            if (X509_verify_cert(ctx) == 1) {
                identity = m_revocation == RevocationCheck::Required ? UNKNOWN : VALID;
            } else {
                // Only these three errors make the identity invalid. Others, such as an issuer
                // that is not found, leave it unknown.
                const int error = X509_STORE_CTX_get_error(ctx);
                if (error == X509_V_ERR_CERT_HAS_EXPIRED || error == X509_V_ERR_CERT_NOT_YET_VALID ||
                    error == X509_V_ERR_CERT_REVOKED)
                    identity = INVALID;
            }
        }
        X509_STORE_CTX_free(ctx);
        sk_X509_free(untrusted);
        X509_STORE_free(store);
    }
    if (identity == INVALID) {
        m_identity = INVALID;
        return finish({});
    }
    // By default an unproven signer ends the run here, before any digest is computed; the other
    // settings go on.
    if (identity == UNKNOWN && m_referencesValidation == ReferencesValidation::ValidIdentity)
        return finish({});

    // Every reference must be one the dereferencer resolves.
    const auto signedInfo = m_signature.children(ns, QStringLiteral("SignedInfo"));
    for (const auto& info : signedInfo) {
        for (const auto& reference : info.children(ns, QStringLiteral("Reference"))) {
            // Only whether a value comes back counts: the library digests the content from the
            // document itself.
            if (!m_dereferencer->dereference(reference.attribute(QStringLiteral("URI")))) {
                m_references = INVALID;
                return finish({});
            }
        }
    }

    auto* doc = static_cast<xmlDocPtr>(m_document->handle());
    QString why;
    // libxml2 does not take a plain `Id` for an identifier by itself, and a URI such as "#a" is
    // looked up among the registered ones, so this must precede the verification.
    if (!registerIdentifiers(doc, why))
        return finish(why);
    lastError().clear();
    // The key comes from the certificate whose chain was judged above, which ties the identity to
    // the signature value.
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(chain.first().constData()),
                                                    static_cast<xmlSecSize>(chain.first().size()),
                                                    xmlSecKeyDataFormatCertDer, nullptr, nullptr, nullptr);
    if (!key)
        return finish(QStringLiteral("The signer's key cannot be read: %1").arg(lastError()));
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
        xmlSecKeyDestroy(key);
        return finish(QStringLiteral("The verification cannot be set up."));
    }
    ctx->signKey = key; // the context owns it now
    // The manifest's own references are the caller's to check: the library
    // would read the files they name.
    ctx->flags = XMLSEC_DSIG_FLAGS_IGNORE_MANIFESTS;
    // A URI that leads outside the document is refused by the library even if the dereferencer
    // resolved it.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
    enableTransforms(ctx);
    const int rc = xmlSecDSigCtxVerify(ctx, static_cast<xmlNodePtr>(SignedXmlDocument::handleOf(m_signature)));
    // Negative means that processing broke off; a digest or value that does not match shows in
    // ctx->status instead.
    if (rc < 0) {
        xmlSecDSigCtxDestroy(ctx);
        return finish(QStringLiteral("Verification failed: %1").arg(lastError()));
    }
    const xmlSecSize count = xmlSecPtrListGetSize(&ctx->signedInfoReferences);
    // An empty list must not pass as all references holding, hence the test of count.
    bool referencesOk = count > 0;
    for (xmlSecSize i = 0; i < count; ++i) {
        const auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
        referencesOk = referencesOk && ref && ref->status == xmlSecDSigStatusSucceeded;
    }
    // Success covers the digests and the signature value but not the chain, so identity may still
    // be unknown here. When a reference failed, the value counts as not judged and the identity is
    // unknown.
    if (ctx->status == xmlSecDSigStatusSucceeded) {
        m_identity = identity;
        m_references = VALID;
    } else if (referencesOk) {
        // The references held, the signature value did not.
        m_identity = INVALID;
        m_references = VALID;
    } else {
        m_identity = UNKNOWN;
        m_references = INVALID;
    }
    // The references were checked all the same; this setting only withholds their result.
    if (m_referencesValidation == ReferencesValidation::Never)
        m_references = UNKNOWN;
    xmlSecDSigCtxDestroy(ctx);
    finish({});
}

} // namespace rt
