/*
 * Checks an unpacked package against the program's own certificate and reports the verdict as
 * events. initialise must have succeeded before validate does anything, as it supplies
 * m_certificate and the ready status. validate reads the package's document, checks its form and
 * starts the validator; completed then takes the validator's result and, only if that is good,
 * hashes the listed files in manifestHolds. m_document, m_signatureFile and m_moduleFile carry the
 * package's data from validate to that later step.
 */
#include "os/device/module/PackageSignatureCheck.h"

#include "os/device/module/LimitedSignatureDereferencer.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace os::device::module {

using kernel::module::events::DebugEvent;

RT_DEFINE_CLASS(PackageSignatureCheck, "os.device.module::PackageSignatureCheck", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {

const QString kOwnCertificate =
    QStringLiteral("Unable to obtain certificate from signature. PackageSignatureCheck: Line 118");

// The canonical form of `path` when it exists and lies in `folder` (links
// followed on both); empty otherwise.
QString inside(const QString& folder, const QString& path)
{
    // A path that does not exist has an empty canonical form and is rejected. The slash added to
    // the root stops a mere name prefix from matching: with root "/store/a", "/store/a/f" passes
    // and "/store/ab/f" does not. The folder itself passes too, so callers that need a file must
    // test for one.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || real.isEmpty() || !(real == root || real.startsWith(root + QLatin1Char('/'))))
        return {};
    return real;
}

// A manifest reference names a file of the package: a plain relative path,
// no scheme, no root, no climb.
bool plainReference(const QString& uri)
{
    if (uri.isEmpty() || uri.startsWith(QLatin1Char('/')) || uri.contains(QLatin1Char('\\')) ||
        uri.contains(QLatin1Char(':')) || uri.contains(QLatin1Char('#')) || uri.contains(QLatin1Char('?')))
        return false;
    const auto parts = uri.split(QLatin1Char('/'));
    // Whole segments are compared, so "a/../b" is refused while a file called "a..b" is allowed.
    return std::none_of(parts.begin(), parts.end(), [](const QString& p) { return p == QLatin1String(".."); });
}

// The Base64 of the file's SHA-256, read in blocks; null when unreadable.
QString digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData returns false when reading fails, which keeps the digest of a half-read file from
    // being returned.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toBase64());
}

} // namespace

PackageSignatureCheck::PackageSignatureCheck() = default;

// Listeners must be attached before this call, since "ready" and the errors are dispatched from
// within it. Each failure returns before the status is set, so validate then stays without effect.
void PackageSignatureCheck::initialise()
{
    const QString path = QDir(rt::ApplicationInfo::installDirectory()).filePath(PackageSignatureDocument::FILE_NAME);
    PackageSignatureDocument own;
    if (!readDocument(path, own))
        return;
    // The own document keeps the form of a package's: one signature over
    // one manifest. Its certificate is the first of that signature.
    QString why;
    const auto form = PackageSignatureDocument::read(own.tree, own, &why);
    if (form == PackageSignatureDocument::Form::NoSignature) {
        raiseError(QStringLiteral("Signature list missing"));
        return;
    }
    if (form != PackageSignatureDocument::Form::Accepted) {
        debug(QStringLiteral("Unable to obtain own signature. PackageSignatureCheck: findOwnCertificate"));
        raiseError(kOwnCertificate);
        return;
    }
    QByteArray compact = own.certificate.toLatin1();
    // The strict decoding below fails on whitespace, so the line breaks of a wrapped certificate
    // have to go first: "TW\nFu" becomes "TWFu" and decodes to three bytes. A missing certificate
    // decodes to nothing and is caught by the isEmpty test.
    compact.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        raiseError(kOwnCertificate);
        return;
    }
    m_certificate = decoded.decoded;
    debug(QStringLiteral("Obtained certificate"));
    // Set before the event, so that a listener of "ready" can call validate at once.
    m_status = STATUS_READY;
    dispatchEvent(rt::make<rt::Event>(READY));
}

void PackageSignatureCheck::validate(const QString& folder, const QString& moduleFile)
{
    if (m_status != STATUS_READY)
        return;
    // Also marks a check as running: a second call before the verdict returns at the top with no
    // event. Only pass makes the status ready again.
    m_status = STATUS_NOT_READY;
    m_moduleFile = moduleFile;
    // A module without a package folder has no signature document: the
    // storage's own top folder is no package.
    if (folder.isEmpty()) {
        readDocument({}, m_document);
        return;
    }
    // A document that does not exist keeps its path here, because inside would return empty for it
    // as well; readDocument then reports it as a file that cannot be loaded, not as a path that
    // cannot be resolved.
    QString path = rt::ApplicationStorage::resolve(folder + QLatin1Char('/') + PackageSignatureDocument::FILE_NAME);
    // Links followed: a link planted in storage must not lead the check to
    // a document elsewhere.
    if (!path.isEmpty() && QFileInfo::exists(path) && inside(rt::ApplicationStorage::directory(), path).isEmpty())
        path.clear();
    if (path.isEmpty()) {
        raiseError(QStringLiteral("Could not resolve path to signature. PackageSignatureCheck: Line 79"));
        return;
    }
    m_signatureFile = path;
    if (!readDocument(path, m_document))
        return;
    // The outcomes differ for later calls: a missing signature is an error and leaves the check
    // not ready, while a refused form is a verdict, and pass makes the check ready for the next
    // package.
    const auto form = PackageSignatureDocument::read(m_document.tree, m_document);
    if (form == PackageSignatureDocument::Form::NoSignature) {
        raiseError(QStringLiteral("Signature list missing"));
        return;
    }
    if (form != PackageSignatureDocument::Form::Accepted) {
        pass(false);
        return;
    }
    m_validator = rt::make<rt::XmlSignatureValidator>();
    // With the system store off, the own certificate is the only anchor added, so a signer known
    // merely to the system does not count as valid.
    m_validator->setUseSystemTrustStore(false);
    m_validator->addTrustedAnchor(m_certificate);
    // This lets references be checked even for an unknown identity; completed still demands VALID
    // for both, so such a package fails.
    m_validator->setReferencesValidation(rt::XmlSignatureValidator::ReferencesValidation::ValidOrUnknownIdentity);
    m_validator->setRevocationCheck(rt::XmlSignatureValidator::RevocationCheck::BestEffort);
    m_validator->setDereferencer(std::make_shared<LimitedSignatureDereferencer>(m_document.tree));
    // Attached before verify, so that a result raised during the call is not lost.
    m_validator->addEventListener(rt::Event::COMPLETE,
                                  rt::Listener::bound(this, [this](const rt::EventPtr&) { completed(); }));
    m_validator->addEventListener(rt::ErrorEvent::ERROR, rt::Listener::bound(this, [this](const rt::EventPtr& e) {
                                      raiseError(std::static_pointer_cast<rt::ErrorEvent>(e)->text());
                                  }));
    if (!m_validator->verify(m_document.tree, m_document.signature))
        raiseError(QStringLiteral("Verification encountered a problem. PackageSignatureCheck: Line 106"));
}

bool PackageSignatureCheck::readDocument(const QString& path, PackageSignatureDocument& out)
{
    const QString url = QUrl::fromLocalFile(path).toString();
    QFile file(path);
    rt::SignedXmlDocumentPtr tree;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        tree = rt::SignedXmlDocument::parse(file.readAll());
    if (!tree) {
        debug(QStringLiteral("Unable to load signature file. PackageSignatureCheck: loadFile") + url);
        raiseError(QStringLiteral("Cannot load signature file"));
        return false;
    }
    debug(QStringLiteral("Loaded signature file: ") + url);
    // Clears what an earlier package left behind. On failure `out` is not touched and keeps its
    // old content.
    out = {};
    out.tree = tree;
    return true;
}

void PackageSignatureCheck::completed()
{
    const bool trusted = m_validator->identityStatus() == rt::XmlSignatureValidator::VALID &&
                         m_validator->referencesStatus() == rt::XmlSignatureValidator::VALID;
    // The short circuit means no package file is opened or hashed unless the signature itself
    // held.
    pass(trusted && manifestHolds());
}

bool PackageSignatureCheck::manifestHolds() const
{
    // Without this test an empty reference list would skip the loop and, with no module file
    // given, count as a pass.
    if (m_document.manifest.isNull() || m_document.references.isEmpty())
        return false;
    // The package folder holds META-INF.
    const QString package = QFileInfo(QFileInfo(m_signatureFile).absolutePath()).absolutePath();
    // Starts true when no module file was asked for; otherwise one of the references has to turn
    // it true.
    bool listsModule = m_moduleFile.isEmpty();
    for (const auto& reference : m_document.references) {
        if (!plainReference(reference.uri))
            return false;
        const QString file = inside(package, QDir(package).filePath(reference.uri));
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return false;
        const QString digest = digestOf(file);
        // Compared as text, so the manifest must hold exactly the 44 Base64 characters of a
        // SHA-256; a missing DigestValue never matches.
        if (digest.isNull() || digest != reference.digest)
            return false;
        // cleanPath lets "./main.bin" in the manifest match "main.bin"; letter case still has to
        // agree.
        listsModule = listsModule || QDir::cleanPath(reference.uri) == QDir::cleanPath(m_moduleFile);
    }
    return listsModule;
}

void PackageSignatureCheck::pass(bool passed)
{
    // Set before the dispatch, so that a listener can start the next validate from its handler.
    m_status = STATUS_READY;
    dispatchEvent(rt::make<rt::Event>(passed ? PACKAGE_SIGNATURE_PASSED : PACKAGE_SIGNATURE_FAILED));
}

void PackageSignatureCheck::raiseError(const QString& text)
{
    dispatchEvent(rt::make<rt::ErrorEvent>(PACKAGE_SIGNATURE_ERROR, false, false, text));
}

void PackageSignatureCheck::debug(const QString& message)
{
    dispatchEvent(rt::make<DebugEvent>(DebugEvent::DEBUG_MESSAGE, QStringLiteral("PackageSignatureCheck"), message));
}

} // namespace os::device::module
