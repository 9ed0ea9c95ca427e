/*
 * Checks packages in storage against the certificate of the program's own signature document, and
 * tests the dereferencer that resolves references inside such a document. A check has to be
 * initialised first, which reads the certificate and reports ready; validate() then reports
 * passed, failed or error. Passed and failed leave the check ready for the next package, whereas
 * an error makes it not ready and later calls do nothing. The fixture collects the outcomes as
 * strings in seen, and its check() runs the whole sequence on a new object. The failing cases
 * mostly start from a well signed package and spoil one thing.
 */
#include "os/device/module/PackageSignatureCheck.h"

#include "../DeviceTestSupport.h"
#include "SignedPackageSupport.h"
#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/device/module/DeviceModuleInstaller.h"
#include "os/device/module/LimitedSignatureDereferencer.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "rt/events/ErrorEvent.h"
#include "rt/system/ApplicationInfo.h"

#include <QCryptographicHash>

namespace {

using os::device::module::LimitedSignatureDereferencer;
using os::device::module::PackageSignatureCheck;
using os::kernel::module::events::DebugEvent;
using signedpackage::read;
using signedpackage::sign;
using signedpackage::signingKey;
using signedpackage::write;

// SHA-256 in Base64, the form digests have in the signature document, so a test can search for one
// in the text and replace it.
QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64());
}

// The program's own document signed with the "own" key; a package
// "pkg/news" holding "news.module" in the storage.
struct PackageSignatureCheckTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        ASSERT_TRUE(install.isValid());
        // A static setting that outlives the fixture, hence the reset in TearDown.
        rt::ApplicationInfo::setInstallDirectory(install.path());
        ASSERT_TRUE(sign(signingKey("own"), install.path(), {}));
        // Left unsigned here, because each test signs the package at the moment its case needs.
        write(package("news.module"), "module code");
    }
    void TearDown() override
    {
        rt::ApplicationInfo::setInstallDirectory({});
        DeviceTest::TearDown();
    }

    QString package(const QString& file = {}) const
    {
        return storage.filePath(file.isEmpty() ? QStringLiteral("pkg/news") : "pkg/news/" + file);
    }
    QString signatures() const { return package("META-INF/signatures.xml"); }

    // Records the check's outcomes ("type" or "type:text") and debug lines.
    std::shared_ptr<PackageSignatureCheck> makeCheck()
    {
        auto check = rt::make<PackageSignatureCheck>();
        // All four outcomes go into one list, so an unexpected extra outcome shows up in the
        // comparison.
        for (const QString& type :
             {PackageSignatureCheck::PACKAGE_SIGNATURE_PASSED, PackageSignatureCheck::PACKAGE_SIGNATURE_FAILED,
              PackageSignatureCheck::PACKAGE_SIGNATURE_ERROR, PackageSignatureCheck::READY}) {
            check->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                        // The cast gives null for an event that carries no error
                                        // text, and such an event is recorded by its type alone.
                                        const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(e);
                                        seen << (error ? e->type() + ":" + error->text() : e->type());
                                    }));
        }
        check->addEventListener(DebugEvent::DEBUG_MESSAGE, rt::Listener::function([this](const rt::EventPtr& e) {
                                    debug << std::static_pointer_cast<DebugEvent>(e)->message();
                                }));
        return check;
    }

    // Initialises a check, validates the package and answers its outcome.
    QString check(const QString& folder = "pkg/news", const QString& moduleFile = "news.module")
    {
        seen.clear();
        const auto c = makeCheck();
        // The outcome is reported during this call, so seen can be read on the next line without
        // waiting.
        c->initialise();
        // Any other outcome means the own document was not accepted. It is returned as the result,
        // and the package is not looked at.
        if (seen != QStringList{"ready"})
            return seen.join(",");
        seen.clear();
        c->validate(folder, moduleFile);
        // Unlike initialise(), a validation may finish only after the event loop has run.
        EXPECT_TRUE(devservertest::waitUntil([&] { return !seen.isEmpty(); }));
        // An error leaves the check unusable, while a failed package does not. value(0) gives an
        // empty string if nothing arrived, where an index would run past the end.
        EXPECT_EQ(c->getStatus(), seen.value(0).startsWith("packageSignatureError") ? "statusNotReady" : "statusReady");
        // Joined rather than cut to the first entry, so two outcomes for one call would not equal
        // the expected one.
        return seen.join(",");
    }

    QTemporaryDir install;
    QStringList seen;
    QStringList debug;
};

const QString kPassed = QStringLiteral("packageSignaturePassed");
const QString kFailed = QStringLiteral("packageSignatureFailed");

TEST_F(PackageSignatureCheckTest, SignedPackagesPassOnlyUnchangedAndInTheOneForm)
{
    const auto own = signingKey("own");
    // Start of the signature element as it stands in the signed document; the "two signatures"
    // case uses it to cut the element out.
    const QString signature = QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"");
    // Failed means that the document was read but does not vouch for the package; error means that
    // there was no usable signature to judge. The last three cases are of the second kind.
    const struct {
        const char* what;
        std::function<void()> prepare;
        QString outcome;
    } cases[] = {
        {"unchanged", [&] { sign(own, package(), {"news.module"}); }, kPassed},
        {"unchanged, two files",
         [&] {
             // Lies in a subfolder, so the reference "res/strings.txt" also covers a path with
             // more than one part.
             write(package("res/strings.txt"), "strings");
             sign(own, package(), {"news.module", "res/strings.txt"});
         },
         kPassed},
        {"one byte changed",
         [&] {
             sign(own, package(), {"news.module"});
             // The last letter goes from e to f and the length stays the same, so only the digest
             // gives the change away.
             write(package("news.module"), "module codf");
         },
         kFailed},
        {"a file and its digest changed after signing",
         [&] {
             sign(own, package(), {"news.module"});
             write(package("news.module"), "other code");
             // The digest now agrees with the changed file, so the file comparison alone would
             // pass. What fails is the signature over the list of digests.
             write(signatures(),
                   read(signatures()).replace(digestOf("module code").toLatin1(), digestOf("other code").toLatin1()));
         },
         kFailed},
        {"another certificate", [&] { sign(signingKey("other"), package(), {"news.module"}); }, kFailed},
        {"the module file not listed",
         [&] {
             // Digest and signature of this file are right. The package still fails, because the
             // module file about to be run must itself be among the signed ones.
             write(package("other.txt"), "x");
             sign(own, package(), {"other.txt"});
         },
         kFailed},
        {"a climbing reference",
         [&] {
             // From pkg/news, "../x" leads to this file. It exists, so the refusal does not come
             // from a missing file.
             write(storage.filePath("pkg/x"), "outside");
             sign(own, package(), {"news.module", "../x"});
         },
         kFailed},
        {"an absolute reference",
         [&] {
             // The override supplies the file's true digest, so the absolute path is the one thing
             // wrong.
             sign(own, package(), {"news.module", "/etc/passwd"}, "/etc/passwd=" + digestOf(read("/etc/passwd")));
         },
         kFailed},
        {"a reference with a scheme",
         [&] {
             // The file exists and its digest is right; only the scheme in front of the name
             // differs from an accepted reference.
             write(package("x"), "x");
             sign(own, package(), {"news.module", "file:x"}, "file:x=" + digestOf("x"));
         },
         kFailed},
        {"a digest with a line break",
         [&] {
             const QString digest = digestOf("module code");
             // The 44 characters are split into 20 and 24. Many Base64 decoders skip a line break
             // and would still arrive at the right digest, so this case holds the check to the
             // exact spelling.
             sign(own, package(), {"news.module"}, "news.module=" + digest.left(20) + "\n" + digest.mid(20));
         },
         kFailed},
        {"two signatures",
         [&] {
             sign(own, package(), {"news.module"});
             QByteArray doc = read(signatures());
             const auto from = doc.indexOf(signature.toUtf8());
             // The 12 is the length of the closing tag, so the position lies just behind it. The
             // copy goes in there with its identifiers renamed, which keeps them unique and leaves
             // the second signature as the only reason to fail.
             const auto to = doc.indexOf("</Signature>") + 12;
             doc.insert(to,
                        doc.mid(from, to - from).replace("PackageContents", "Other").replace("PackageSignature", "S2"));
             write(signatures(), doc);
         },
         kFailed},
        {"a duplicated manifest identifier",
         [&] {
             sign(own, package(), {"news.module"});
             // The added element stands in front of the real manifest and bears the same
             // identifier, so a lookup that took the first match would find the wrong element.
             write(signatures(), read(signatures()).replace("<signatures>", "<signatures><x Id=\"PackageContents\"/>"));
         },
         kFailed},
        {"no signature document", [] {}, "packageSignatureError:Cannot load signature file"},
        {"no signature in it", [&] { write(signatures(), "<signatures/>"); },
         "packageSignatureError:Signature list missing"},
        {"not XML", [&] { write(signatures(), "<signatures>"); }, "packageSignatureError:Cannot load signature file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's signature document too; the case without one relies on that.
        QDir(package()).removeRecursively();
        write(package("news.module"), "module code");
        c.prepare();
        EXPECT_EQ(check(), c.outcome);
    }
}

TEST_F(PackageSignatureCheckTest, PassesAgainWhileReadyAndDoesNothingBeforeReadyOrAfterAnError)
{
    sign(signingKey("own"), package(), {"news.module"});
    const auto check = makeCheck();
    check->validate("pkg/news", "news.module");
    // Gives a late event time to arrive; without it the empty list would prove nothing.
    devservertest::settle();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(check->getStatus(), "statusNotReady");

    check->initialise();
    EXPECT_EQ(seen, QStringList{"ready"});
    EXPECT_TRUE(debug.contains("Obtained certificate"));
    // Two rounds on one object show that passing a package leaves the check ready for another.
    for (int round = 0; round < 2; ++round) {
        seen.clear();
        check->validate("pkg/news", "news.module");
        EXPECT_TRUE(devservertest::waitUntil([&] { return !seen.isEmpty(); }));
        EXPECT_EQ(seen, QStringList{kPassed});
        EXPECT_EQ(check->getStatus(), "statusReady");
    }

    seen.clear();
    check->validate("pkg/none", "news.module");
    // A missing document is reported within the call, so no wait is needed here.
    EXPECT_EQ(seen, QStringList{"packageSignatureError:Cannot load signature file"});
    seen.clear();
    // This package passed a moment ago, so the silence comes from the state the error left behind
    // and not from the package.
    check->validate("pkg/news", "news.module");
    devservertest::settle();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(check->getStatus(), "statusNotReady");
}

TEST_F(PackageSignatureCheckTest, TheOwnDocumentMustBeReadableSignedAndInTheOneForm)
{
    const QString own = QDir(install.path()).filePath("META-INF/signatures.xml");
    // Kept in memory, because the file is deleted in each round and one case is made from its
    // text.
    const QByteArray signedOwn = read(own);
    // The case with the broken certificate puts a * in front of the encoded data, a character
    // outside the Base64 alphabet. It works on a copy, since replace() changes the array it is
    // called on.
    const struct {
        const char* what;
        QByteArray document;
        QString outcome;
    } cases[] = {
        {"missing", {}, "packageSignatureError:Cannot load signature file"},
        {"no signature", "<signatures/>", "packageSignatureError:Signature list missing"},
        {"a signature outside the form",
         "<signatures><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></signatures>",
         "packageSignatureError:Unable to obtain certificate from signature. PackageSignatureCheck: Line 118"},
        {"a certificate that is no Base64", QByteArray(signedOwn).replace("<X509Certificate>", "<X509Certificate>*"),
         "packageSignatureError:Unable to obtain certificate from signature. PackageSignatureCheck: Line 118"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(own);
        // An empty document stands for a missing file: the old one was just removed and nothing is
        // written.
        if (!c.document.isEmpty())
            write(own, c.document);
        seen.clear();
        const auto check = makeCheck();
        check->initialise();
        EXPECT_EQ(seen.join(","), c.outcome);
        EXPECT_EQ(check->getStatus(), "statusNotReady");
    }
}

TEST_F(PackageSignatureCheckTest, ALinkInStorageCannotLeadTheCheckElsewhere)
{
    QTemporaryDir elsewhere;
    // The folder outside is a complete package signed with the right key, so nothing but the link
    // can be the reason for the refusal.
    write(QDir(elsewhere.path()).filePath("news.module"), "module code");
    sign(signingKey("own"), elsewhere.path(), {"news.module"});
    // The name has to be free before the link can be made.
    QDir(package()).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), package()));
    // The refusal is an error, not a failed signature: it comes when the path is resolved, before
    // any digest matters.
    EXPECT_EQ(check(), "packageSignatureError:Could not resolve path to signature. PackageSignatureCheck: Line 79");
}

TEST_F(PackageSignatureCheckTest, TheBuildsSamplePackagePassesAgainstTheProgramsOwnDocument)
{
    devserver::DevServerOptions options;
    options.modules = QStringLiteral(VESK_DEVSERVER_MODULES);
    devserver::DevServer server(options);
    ASSERT_TRUE(server.start());
    // Has to be set before check(), whose initialise() reads the own document from this folder.
    rt::ApplicationInfo::setInstallDirectory(QStringLiteral(VESK_OWN_SIGNATURE_DIR));
    const auto installer = rt::make<os::device::module::DeviceModuleInstaller>();
    bool downloaded = false;
    installer->addEventListener(os::device::module::DeviceModuleInstaller::MODULE_DOWNLOADED,
                                rt::Listener::function([&](const rt::EventPtr&) { downloaded = true; }));
    // The target is relative to the storage folder. Its folder part and file name are what check()
    // is given separately below.
    installer->installModule("modules/sample/sample.module", server.baseUrl() + "/modules/sample.zip");
    ASSERT_TRUE(devservertest::waitUntil([&] { return downloaded; }));
    EXPECT_EQ(check("modules/sample", "sample.module"), kPassed);
    // The tests' own key is not the build's.
    rt::ApplicationInfo::setInstallDirectory(install.path());
    // The package is the same as before and only the own document has changed. check() makes a new
    // object each time, so the certificate is read anew and no longer matches.
    EXPECT_EQ(check("modules/sample", "sample.module"), kFailed);
}

TEST_F(PackageSignatureCheckTest, TheDereferencerGivesTheDocumentAndItsManifestsOnly)
{
    // The manifests use the prefix d for the signature namespace, one with the attribute Id and
    // the other with id; both spellings are found. The Object also has an Id but is no manifest,
    // so its name gets no answer.
    const auto tree = rt::SignedXmlDocument::parse(
        "<signatures xmlns:d=\"http://www.w3.org/2000/09/xmldsig#\"><d:Manifest Id=\"m\"><d:Reference URI=\"a\"/>"
        "</d:Manifest><d:Manifest id=\"low\"/><d:Object Id=\"obj\"/></signatures>");
    ASSERT_TRUE(tree);
    LimitedSignatureDereferencer dereferencer(tree);
    // A manifest comes out as written in the document: the bytes for "#m" keep the prefix d
    // without repeating its declaration, which stands on the root. Plain names and addresses with
    // a scheme are refused, even "a", which a reference in the document uses.
    const struct {
        QString uri;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"", tree->serialize()},
        {"#m", "<d:Manifest Id=\"m\"><d:Reference URI=\"a\"/></d:Manifest>"},
        {"#low", "<d:Manifest id=\"low\"/>"},
        {"#obj", std::nullopt},
        {"#none", std::nullopt},
        {"a", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"http://127.0.0.1/x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        // The comparison is between optionals, so a refusal is told apart from an answer with no
        // bytes.
        EXPECT_EQ(dereferencer.dereference(c.uri), c.bytes);
    }
    // The tree is still whole after handing out its parts.
    EXPECT_TRUE(tree->serialize().contains("<signatures"));
}

} // namespace
