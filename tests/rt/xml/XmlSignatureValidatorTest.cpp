/*
 * Checks XML signature verification against documents signed while the test runs. A Signed object
 * creates a key and certificate with the openssl program, has a script sign a package and loads
 * the results. The verify helper then runs one validation on a test clock and turns its event into
 * a short text, which a table of intact and altered documents is compared with. A second test
 * covers the conditions under which verification refuses to start.
 */
#include "rt/xml/XmlSignatureValidator.h"

#include "rt/events/ErrorEvent.h"
#include "rt/loop/TestClock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A document signed at test time by `key` over an empty manifest.
struct Signed {
    // The folder and the key files in it are deleted with this object, so the document and
    // certificate are read into memory by the constructor.
    QTemporaryDir folder;
    QByteArray document;
    QByteArray certificate; // DER

    explicit Signed(const QString& name)
    {
        const QString key = folder.filePath(name + "-key.pem");
        const QString cert = folder.filePath(name + "-cert.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name, "-days",
                                  "30", "-keyout", key, "-out", cert, "-outform", "PEM"});
        // The exit code is read only once the process has finished in time. A missing openssl
        // program also fails here, as waitForFinished then returns false.
        EXPECT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        QProcess script;
        // The script gets the key, the certificate and the folder, and leaves the signature file
        // that is opened next under META-INF in that folder.
        script.start(VESK_SIGN_PACKAGE, {key, cert, folder.path()});
        EXPECT_TRUE(script.waitForFinished(60000) && script.exitCode() == 0);
        QFile doc(folder.filePath("META-INF/signatures.xml"));
        EXPECT_TRUE(doc.open(QIODevice::ReadOnly));
        document = doc.readAll();
        QFile pem(cert);
        EXPECT_TRUE(pem.open(QIODevice::ReadOnly));
        QByteArray body = pem.readAll();
        // Turns PEM into DER: drop the first line, cut at the "-----END" marker and decode the
        // rest. The line breaks left in between are skipped by fromBase64.
        body = body.mid(body.indexOf('\n') + 1);
        body.truncate(body.indexOf("-----END"));
        certificate = QByteArray::fromBase64(body);
    }
};

// Answers every URI with the same single byte, so no reference fails for want of data; its
// counterpart below finds nothing.
struct Everything : rt::IUriDereferencer {
    std::optional<QByteArray> dereference(const QString&) override { return QByteArray("x"); }
};
struct Nothing : rt::IUriDereferencer {
    std::optional<QByteArray> dereference(const QString&) override { return std::nullopt; }
};

// "identity references" after a verification, or "error: text".
QString verify(const QByteArray& document, const QByteArray& anchor,
               rt::XmlSignatureValidator::ReferencesValidation setting, rt::IUriDereferencerPtr dereferencer)
{
    // Results are delivered through this clock, so it has to exist before the verification starts.
    rt::TestClock clock;
    const auto tree = rt::SignedXmlDocument::parse(document);
    if (!tree)
        return "no document";
    const auto validator = rt::make<rt::XmlSignatureValidator>();
    validator->addTrustedAnchor(anchor);
    validator->setReferencesValidation(setting);
    validator->setDereferencer(std::move(dereferencer));
    QString outcome;
    // The listeners capture by reference and are safe to run only inside this function; runPending
    // below calls them before it returns.
    validator->addEventListener(rt::Event::COMPLETE, rt::Listener::function([&](const rt::EventPtr&) {
                                    outcome = validator->identityStatus() + " " + validator->referencesStatus();
                                }));
    validator->addEventListener(rt::ErrorEvent::ERROR, rt::Listener::function([&](const rt::EventPtr& e) {
                                    outcome = "error: " + std::static_pointer_cast<rt::ErrorEvent>(e)->text();
                                }));
    const auto signatures = tree->elements(rt::XmlSignatureValidator::signatureNamespace(), "Signature");
    // The emptiness test comes first because first() must not be called on an empty list.
    if (signatures.isEmpty() || !validator->verify(tree, signatures.first()))
        return "not started";
    EXPECT_TRUE(outcome.isEmpty()) << "reported a turn later";
    clock.runPending();
    return outcome;
}

TEST(XmlSignatureValidatorTest, StatusesFollowTheAnchorTheValueAndTheReferences)
{
    using Setting = rt::XmlSignatureValidator::ReferencesValidation;
    // Each case trusts only the certificate of "own", which makes "other" a correctly signed
    // document from an unknown signer.
    const Signed own("own");
    const Signed other("other");
    const auto all = std::make_shared<Everything>();
    QByteArray tamperedValue = own.document;
    // The start tag is 16 characters long, so this is the index of the first character of the
    // value. Swapping it for A, or for B if it was A already, always changes the value and keeps
    // it within the Base64 alphabet.
    const auto at = tamperedValue.indexOf("<SignatureValue>") + 16;
    tamperedValue[at] = tamperedValue[at] == 'A' ? 'B' : 'A';
    const QByteArray tamperedManifest =
        QByteArray(own.document)
            .replace("<Manifest Id=\"PackageContents\">", "<Manifest Id=\"PackageContents\"><!---->x");
    // The outcome gives the identity first, then the references. An unknown signer leaves the
    // references unchecked under ValidIdentity, while ValidOrUnknownIdentity checks them. A bad
    // signature value does not stop the reference check, and a failed reference leaves the
    // identity unknown rather than valid.
    const struct {
        const char* what;
        QByteArray document;
        Setting setting;
        rt::IUriDereferencerPtr dereferencer;
        QString outcome;
    } cases[] = {
        {"signed by the anchor", own.document, Setting::ValidIdentity, all, "valid valid"},
        {"another signer, references checked", other.document, Setting::ValidOrUnknownIdentity, all, "unknown valid"},
        {"another signer, references left", other.document, Setting::ValidIdentity, all, "unknown unknown"},
        {"a changed signature value", tamperedValue, Setting::ValidIdentity, all, "invalid valid"},
        {"a changed manifest", tamperedManifest, Setting::ValidIdentity, all, "unknown invalid"},
        {"a reference the dereferencer refuses", own.document, Setting::ValidIdentity, std::make_shared<Nothing>(),
         "unknown invalid"},
        {"two elements of one identifier",
         QByteArray(own.document).replace("<signatures>", "<signatures><x Id=\"PackageContents\"/>"),
         Setting::ValidIdentity, all, "error: Duplicate identifier: PackageContents"},
    };
    // Each case gets its own clock and validator inside verify, so no anchor or status carries
    // over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verify(c.document, own.certificate, c.setting, c.dereferencer), c.outcome);
    }
}

TEST(XmlSignatureValidatorTest, AVerificationWithoutAnchorDereferencerOrSignatureDoesNotStart)
{
    // The empty Signature is enough to pass as a signature element, and x is its sibling outside
    // the signature namespace. Each step below supplies one more requirement and expects a refusal
    // for the next one.
    const auto tree =
        rt::SignedXmlDocument::parse("<r><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/><x/></r>");
    ASSERT_TRUE(tree);
    const auto signature = tree->elements(rt::XmlSignatureValidator::signatureNamespace(), "Signature").first();
    const auto other = tree->documentElement().children().last();
    const auto validator = rt::make<rt::XmlSignatureValidator>();
    EXPECT_FALSE(validator->verify(tree, signature)) << "no anchor, no dereferencer";
    validator->addTrustedAnchor("der");
    EXPECT_FALSE(validator->verify(tree, signature)) << "no dereferencer";
    validator->setDereferencer(std::make_shared<Everything>());
    EXPECT_FALSE(validator->verify(tree, other)) << "no signature element";
    validator->setUseSystemTrustStore(true);
    EXPECT_FALSE(validator->verify(tree, signature)) << "no system store";
    // Documents that declare a type are refused at parse.
    EXPECT_FALSE(rt::SignedXmlDocument::parse("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"));
    EXPECT_FALSE(rt::SignedXmlDocument::parse("<r>"));
}

} // namespace
