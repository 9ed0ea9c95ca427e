// The comment bars on the test clock: their state tables, what a send does
// with and without pictures, the batch of uploads (driven here by the
// queue's own events) and its document, the grid's picked copies, the
// recorder's copies, and how the bars look.
#include "os/kernel/core/Core.h"
#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/collaboration/ChatBarTestSupport.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/TileList.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "os/ui/window/Alert.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentNewInput.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "qiv/vesk/comment/view/SoundRecordingView.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/collections/ArrayCollection.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"

#include <QTcpServer>

#include <map>

using os::kernel::event::ActionEvent;
using os::ui::control::file::controller::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;
using os::ui::media::MediaManager;
using qiv::vesk::comment::view::CommentInput;
using qiv::vesk::comment::view::CommentNewInput;
using qiv::vesk::comment::view::CommentUploadBar;
using qiv::vesk::comment::view::MediaTileList;
using qiv::vesk::comment::view::SoundRecordingView;
using qiv::vesk::controller::VeskApplicationController;

namespace {

// Records what a bar hands to its send function; a text and its document share the same index. The
// function captures this object, so it must outlive the bars that hold the function.
struct Sent {
    QStringList texts;
    QList<rt::Value> documents;
    CommentUploadBar::SendFunction function()
    {
        return [this](const QString& text, const rt::Value& document) {
            texts << text;
            documents << document;
        };
    }
    // The document at `i` as XML text, or "null" when the send carried none. The index is not
    // checked, so a test first makes sure that a send took place.
    QString document(int i) const
    {
        const rt::XmlPtr xml = documents[i].as<rt::Xml>();
        return xml ? xml->toXMLString() : QStringLiteral("null");
    }
};

// Ties the bars to an application model, a sign-in and an upload queue. A test usually calls
// show(), opens the grid, selects pictures, sends, and then plays the queue's reports with
// complete().
struct CommentBarsTest : test::chatbar::ChatBarTest {
    // An upload server that takes requests and never answers: a batch
    // ends only by what a test makes the queue report.
    QTcpServer silent;
    std::shared_ptr<os::ui::application::ApplicationModel> model = rt::make<os::ui::application::ApplicationModel>();
    Sent sent;
    // The data of each UPLOAD_STATE_CHANGED event in order: true as a batch starts, false as it
    // ends. A failed batch followed by a successful one gives true, false, true, false.
    QList<bool> uploadStates;

    void SetUp() override
    {
        ChatBarTest::SetUp();
        qiv::vesk::registerVeskClasses();
        // The app reads its name from the application model's controller.
        controller.reset();
        // Must listen before the XML is built: no port is given, so the system picks one, and the
        // XML needs its number.
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        model->setXML(uitest::xml(QStringLiteral("<model><view><application name=\"vesk\"><file><uploadServerURL>"
                                                 "http://127.0.0.1:%1</uploadServerURL></file></application>"
                                                 "</view></model>")
                                      .arg(silent.serverPort())));
        // Built from the model just filled, in place of the controller released above.
        controller = rt::make<os::ui::mvc::XmlApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("vesk"));
        // The principal and the person set by signIn() are separate records of the user. Signing
        // the person out leaves the principal as it is, yet the bars then name their uploads under
        // "others".
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
        signIn(QStringLiteral("demo"));
    }
    void TearDown() override
    {
        // The application controller is reached through getInstance() and not owned by the
        // fixture, so the person set in SetUp is taken back here.
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
        ChatBarTest::TearDown();
    }
    bool waitUntil(const std::function<bool()>& done) { return uitest::waitUntil(clock, done); }
    void settle() { uitest::settle(clock); }
    // A null QString means nobody is signed in. An empty but non-null string would still make a
    // person, one with an empty owner.
    static void signIn(const QString& owner)
    {
        VeskApplicationController::getInstance()->setUserPerson(
            owner.isNull() ? rt::Value::null()
                           : rt::Value(rt::PlainObject::create({{QStringLiteral("owner"), rt::Value(owner)}})));
    }
    // Adds a bar of the given kind to the application, with its send function recorded in `sent`
    // and its upload states in `uploadStates`, and lets one frame pass. The returned bar is also
    // held by the application.
    template <class Bar>
    std::shared_ptr<Bar> show()
    {
        auto bar = rt::make<Bar>();
        bar->setBottom(0);
        bar->setPath(QStringLiteral("/live"));
        bar->setSendFunction(sent.function());
        bar->addEventListener(CommentUploadBar::UPLOAD_STATE_CHANGED,
                              rt::Listener::function([this](const rt::EventPtr& e) {
                                  uploadStates << std::static_pointer_cast<ActionEvent>(e)->data().toBoolean();
                              }));
        application->addElement(bar);
        frame();
        // Called after the path is set, because the queue's folder is made from it: "/live" with
        // owner demo gives vesk/demo/live.
        bar->configUpload();
        return bar;
    }
    // Pictures in the grid's selection, as the camera leaves them copied.
    void select(CommentUploadBar& bar, const QStringList& names)
    {
        // The grid exists only once the media state has been opened, so call showTap() first; a
        // CommentNewInput also needs a frame() after it. The assertion leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(bar.tileList());
        for (const QString& name : names)
            bar.tileList()->selectedMedias()->addItem(rt::Value(picture(name)));
    }
    // Held, not borrowed: a batch that ends lets go of its items.
    static QList<std::shared_ptr<UploadFileVO>> queued(CommentUploadBar& bar)
    {
        QList<std::shared_ptr<UploadFileVO>> items;
        // The list may be null, as after setUploadFiles(nullptr); the result is then empty.
        const rt::IListPtr list = bar.fileUploadController()->uploadFiles();
        for (int i = 0; list && i < list->length(); ++i)
            items << list->getItemAt(i).as<UploadFileVO>();
        return items;
    }
    // The queue reports the named file's upload finished.
    static void complete(CommentUploadBar& bar, const QString& name, const QString& type)
    {
        // Walks the copy made by queued(), because the event may empty the queue while it is being
        // handled. A name that is no longer queued dispatches nothing.
        for (const auto& item : queued(bar))
            if (item->name() == name) {
                // Only the first item of that name is reported, so selecting the same name twice
                // would need two calls.
                bar.fileUploadController()->dispatchEvent(rt::make<ActionEvent>(type, rt::toValue(item)));
                return;
            }
    }
    static int selectedCount(CommentUploadBar& bar) { return bar.tileList()->selectedMedias()->length(); }
    // Counts Alert pop-ups only; the toasts of a failed upload are read with notices().
    static QStringList alerts()
    {
        QStringList messages;
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (const auto alert = std::dynamic_pointer_cast<tk::Alert>(popUp))
                messages << alert->message();
        return messages;
    }
    // Dispatches on the stage, where a device's soft keyboard would be reported, so it reaches a
    // bar whether or not its text field has the focus.
    void keyboard(bool up)
    {
        stage->dispatchEvent(rt::makeEvent<tk::SoftKeyboardEvent>(up ? tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE
                                                                     : tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                                                                  true, false));
    }
};

// Builds an upload item and leaves out the fields whose argument is null, so that a test can see
// how an unset field is written.
std::shared_ptr<UploadFileVO> record(const char* name, const char* description, const rt::FilePtr& data,
                                     const char* url)
{
    auto item = rt::make<UploadFileVO>();
    if (name)
        item->setName(QString::fromUtf8(name));
    if (description)
        item->setDescription(QString::fromUtf8(description));
    if (data)
        item->setData(rt::Value(data));
    if (url)
        item->setUrl(QString::fromUtf8(url));
    return item;
}

TEST_F(CommentBarsTest, TheAttachmentDocumentNamesEachRecordInOrderAndNullForWhatIsAbsent)
{
    // Without line breaks and indentation the documents can be compared as single strings.
    rt::Xml::Settings flat;
    flat.prettyPrinting = false;
    const auto list = rt::ArrayCollection::create();
    list->addItem(rt::toValue(
        record("SND1.wav", "语音", rt::File::create(storage.path() + "/SND1.wav"), "/vesk/demo/live/SND1.wav")));
    // The type comes from the file in the item's data, not from its name: a.JPG has an extension,
    // but without data its type is written as "null". Where there is data the type has no dot,
    // "wav" and not ".wav".
    list->addItem(rt::toValue(record("a.JPG", nullptr, nullptr, nullptr)));
    EXPECT_EQ(CommentUploadBar::getUploadFileXML(list)->toXMLString(flat),
              QStringLiteral("<data><attachments>"
                             "<attachment name=\"SND1.wav\" description=\"语音\" type=\"wav\" "
                             "url=\"/vesk/demo/live/SND1.wav\"/>"
                             "<attachment name=\"a.JPG\" description=\"null\" type=\"null\" url=\"null\"/>"
                             "</attachments></data>"));
    // An empty list and a null one give the same document, an attachments element with nothing in
    // it.
    EXPECT_EQ(CommentUploadBar::getUploadFileXML(rt::ArrayCollection::create())->toXMLString(flat),
              QStringLiteral("<data><attachments/></data>"));
    EXPECT_EQ(CommentUploadBar::getUploadFileXML(nullptr)->toXMLString(flat),
              QStringLiteral("<data><attachments/></data>"));
}

TEST_F(CommentBarsTest, TwoPicturesAreSentInTheOrderTheirUploadsFinish)
{
    const auto bar = show<CommentInput>();
    // The folder is made of the application's name, the person's owner and the bar's path, without
    // a leading slash; the urls in the document below do start with one.
    EXPECT_EQ(bar->fileUploadController()->path(), QStringLiteral("vesk/demo/live"));
    bar->showTap();
    select(*bar, {"a.jpg", "b.png"});
    tap(*bar->sendBtn());
    EXPECT_TRUE(bar->uploading());
    EXPECT_EQ(bar->uploadCount(), 2);
    EXPECT_FALSE(bar->sendBtn()->enabled());
    ASSERT_EQ(queued(*bar).size(), 2);

    // Reported in the opposite order to the selection, to show that the document follows the
    // uploads and not the grid.
    complete(*bar, "b.png", FileUploadController::UPLOAD_COMPLETE);
    EXPECT_TRUE(sent.texts.isEmpty());
    EXPECT_EQ(bar->attachments()->length(), 1);
    complete(*bar, "a.jpg", FileUploadController::UPLOAD_COMPLETE);
    // One send with an empty text: pictures alone are enough, unlike a blank text without
    // pictures.
    ASSERT_EQ(sent.texts, QStringList{QString()});
    rt::Xml::Settings flat;
    flat.prettyPrinting = false;
    EXPECT_EQ(sent.documents[0].as<rt::Xml>()->toXMLString(flat),
              QStringLiteral("<data><attachments>"
                             "<attachment name=\"b.png\" description=\"null\" type=\"png\" "
                             "url=\"/vesk/demo/live/b.png\"/>"
                             "<attachment name=\"a.jpg\" description=\"null\" type=\"jpg\" "
                             "url=\"/vesk/demo/live/a.jpg\"/>"
                             "</attachments></data>"));
    EXPECT_EQ(uploadStates, (QList<bool>{true, false}));
    EXPECT_EQ(bar->state(), CommentInput::NORMAL);
    // Success empties the grid, the collected attachments and the queue, so the next batch starts
    // from nothing.
    EXPECT_EQ(selectedCount(*bar), 0);
    EXPECT_EQ(bar->attachments()->length(), 0);
    EXPECT_TRUE(queued(*bar).isEmpty());
    EXPECT_TRUE(bar->sendBtn()->enabled());

    // The transfers' own ends come later and find nothing of theirs.
    frame();
    frame();
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(sent.texts.size(), 1);
}

TEST_F(CommentBarsTest, AFailureAbandonsTheBatchAndTheNextSendUploadsEverythingAgain)
{
    const auto bar = show<CommentInput>();
    bar->showTap();
    bar->messageInput()->setText(QStringLiteral("看图"));
    select(*bar, {"a.jpg", "b.jpg", "c.jpg"});
    bar->send();
    // One upload succeeds before the failure, so there is a collected attachment that the
    // abandoned batch has to drop.
    complete(*bar, "a.jpg", FileUploadController::UPLOAD_COMPLETE);
    complete(*bar, "b.jpg", FileUploadController::UPLOAD_FAILED);
    // The batch has already been abandoned at b.jpg, so this must not bring a second toast.
    complete(*bar, "c.jpg", FileUploadController::UPLOAD_FAILED);
    EXPECT_EQ(notices(), QStringList{CommentUploadBar::FAILED_TEXT});
    EXPECT_TRUE(sent.texts.isEmpty());
    EXPECT_FALSE(bar->uploading());
    // Text and selection survive the failure, so the user can simply send again.
    EXPECT_EQ(bar->messageInput()->text(), QStringLiteral("看图"));
    EXPECT_EQ(selectedCount(*bar), 3);
    // The attachment of a.jpg is dropped too. Were it kept, the next send would upload the file
    // again and list it twice.
    EXPECT_EQ(bar->attachments()->length(), 0);
    EXPECT_TRUE(queued(*bar).isEmpty());

    bar->send();
    ASSERT_EQ(queued(*bar).size(), 3);
    for (const char* name : {"c.jpg", "a.jpg", "b.jpg"})
        complete(*bar, QString::fromLatin1(name), FileUploadController::UPLOAD_COMPLETE);
    EXPECT_EQ(sent.texts, QStringList{QStringLiteral("看图")});
    // The space after the name keeps the enclosing "<attachments>" element out of the count.
    EXPECT_EQ(sent.documents[0].as<rt::Xml>()->toXMLString().count(QStringLiteral("<attachment ")), 3);
    EXPECT_EQ(uploadStates, (QList<bool>{true, false, true, false}));
}

TEST_F(CommentBarsTest, AFileTheQueueRefusesEndsTheBatchAsAFailure)
{
    const auto bar = show<CommentInput>();
    bar->showTap();
    select(*bar, {"a.jpg"});
    // Without a list the queue cannot take the file. No event is played in this test: the failure
    // has to be noticed inside send() itself.
    bar->fileUploadController()->setUploadFiles(nullptr);
    bar->send();
    EXPECT_EQ(notices(), QStringList{CommentUploadBar::FAILED_TEXT});
    EXPECT_FALSE(bar->uploading());
    EXPECT_EQ(uploadStates, (QList<bool>{true, false}));
    EXPECT_EQ(selectedCount(*bar), 1);
}

TEST_F(CommentBarsTest, ABatchEndingAfterItsBarIsGoneTouchesNothing)
{
    auto bar = show<CommentInput>();
    bar->showTap();
    select(*bar, {"a.jpg"});
    bar->send();
    // The queue and its item are kept while the bar goes, so the events below reach listeners
    // whose bar no longer exists.
    const auto queue = bar->fileUploadController();
    const auto item = queue->uploadFiles()->getItemAt(0);
    application->removeElement(bar);
    std::weak_ptr<CommentInput> gone = bar;
    bar.reset();
    // Proves that neither the queue nor a running batch keeps the bar alive. The listeners must
    // therefore cope with a bar that is gone and not count on holding it.
    ASSERT_TRUE(gone.expired());
    queue->dispatchEvent(rt::make<ActionEvent>(FileUploadController::UPLOAD_COMPLETE, item));
    queue->dispatchEvent(rt::make<ActionEvent>(FileUploadController::UPLOAD_FAILED, item));
    EXPECT_TRUE(sent.texts.isEmpty());
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(CommentBarsTest, WithoutAnUploadServerTheBatchFailsWithItsToast)
{
    // Cleared before show(), so the bar is already configured without an upload address.
    uitest::setFileServer(*model->applicationMetamodel(), QString());
    const auto bar = show<CommentNewInput>();
    bar->showTap();
    // This bar changes state on the next frame, and only then is there a grid to select in.
    frame();
    select(*bar, {"a.jpg"});
    bar->send();
    // The failure comes from the queue itself and not from complete(), and takes these frames to
    // arrive.
    frame();
    frame();
    EXPECT_EQ(notices(), QStringList{CommentUploadBar::FAILED_TEXT});
    EXPECT_FALSE(bar->uploading());
    EXPECT_TRUE(sent.texts.isEmpty());
}

TEST_F(CommentBarsTest, OneBatchAtATime)
{
    const auto bar = show<CommentInput>();
    bar->showTap();
    select(*bar, {"a.jpg"});
    bar->send();
    // Added to the selection while a.jpg is uploading; the second send() neither queues it nor
    // starts another batch.
    select(*bar, {"b.jpg"});
    bar->send();
    EXPECT_EQ(queued(*bar).size(), 1);
    EXPECT_EQ(bar->uploadCount(), 1);
    // Two taps: from the open grid the first one does not yet lead to the recorder.
    bar->inputModeTap();
    frame();
    bar->inputModeTap();
    frame();
    ASSERT_EQ(bar->state(), CommentInput::SOUND_RECORDING);
    EXPECT_FALSE(bar->voiceControl()->recordBtn()->enabled());
    bar->voiceControl()->setMediaManager(media);
    frame();
    // Presses the button although it is disabled, so the check on `starts` covers the recorder's
    // behaviour as well as the button's look.
    press(*bar->voiceControl()->recordBtn());
    EXPECT_EQ(media->starts, 0) << "the recorder starts nothing while a batch uploads";
    release(*bar->voiceControl()->recordBtn());
    complete(*bar, "a.jpg", FileUploadController::UPLOAD_COMPLETE);
    EXPECT_EQ(sent.texts.size(), 1);
    EXPECT_TRUE(bar->voiceControl()->recordBtn()->enabled());
    // What came in while the batch uploaded stays for the next send.
    EXPECT_EQ(selectedCount(*bar), 1);
    // The end of the batch has put the bar back to normal, from where a single tap opens the
    // recorder.
    bar->inputModeTap();
    frame();
    ASSERT_EQ(bar->state(), CommentInput::SOUND_RECORDING);
    press(*bar->voiceControl()->recordBtn());
    EXPECT_EQ(media->starts, 1);
    release(*bar->voiceControl()->recordBtn());
}

TEST_F(CommentBarsTest, ARecordedClipIsSentAloneAndThePicturesStaySelected)
{
    const auto bar = show<CommentInput>();
    bar->showTap();
    select(*bar, {"a.jpg"});
    // Goes from the grid by way of the text state to the recorder; a tap on the arrow in the text
    // state leaves it there.
    bar->inputModeTap();
    frame();
    bar->arrowTap();
    frame();
    bar->inputModeTap();
    frame();
    ASSERT_EQ(bar->state(), CommentInput::SOUND_RECORDING);
    bar->voiceControl()->setMediaManager(media);
    // The bar passes the recorder's own start and end events on, so its owner can listen to the
    // bar alone.
    QStringList passed;
    for (const QString& type : {SoundRecordingView::START_RECODING, SoundRecordingView::END_RECODING})
        bar->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) { passed << e->type(); }));
    press(*bar->voiceControl()->recordBtn());
    // The label counts whole seconds: 2200 ms are shown as 00:00:02.
    clock.advance(2200);
    release(*bar->voiceControl()->recordBtn());
    // The clip is copied after the release, and only then does its upload start.
    ASSERT_TRUE(waitUntil([&] { return bar->uploading(); }));
    EXPECT_EQ(passed, (QStringList{"startRecoding", "endRecoding"}));
    EXPECT_EQ(bar->messageInput()->text(), QStringLiteral("语音 00:00:02"));
    // Only the clip is queued; the selected a.jpg is not sent along with it.
    ASSERT_EQ(queued(*bar).size(), 1);
    // The recorder chooses the file name, so the test reads it from the queue to be able to report
    // that upload.
    const QString clip = queued(*bar)[0]->name();
    EXPECT_TRUE(clip.endsWith(QStringLiteral(".wav")));
    complete(*bar, clip, FileUploadController::UPLOAD_COMPLETE);
    ASSERT_EQ(sent.texts, QStringList{QStringLiteral("语音 00:00:02")});
    EXPECT_TRUE(sent.document(0).contains(QStringLiteral("type=\"wav\"")));
    EXPECT_EQ(selectedCount(*bar), 1);
}

TEST_F(CommentBarsTest, ATextWithoutPicturesGoesAsTyped)
{
    const auto bar = show<CommentInput>();
    // Blank text is dropped without a word: nothing is sent and no notice appears.
    bar->messageInput()->setText(QStringLiteral("   "));
    tap(*bar->sendBtn());
    EXPECT_TRUE(sent.texts.isEmpty());
    EXPECT_TRUE(notices().isEmpty());

    bar->arrowTap();
    bar->messageInput()->setText(QStringLiteral("  好节目 "));
    bar->messageInput()->dispatchEvent(rt::make<rt::Event>(tk::TextInput::ENTER));
    EXPECT_TRUE(sent.texts.isEmpty()) << "Enter does not send";
    tap(*bar->sendBtn());
    // Sent with its spaces. Trimming serves only to decide whether there is something to send.
    EXPECT_EQ(sent.texts, QStringList{QStringLiteral("  好节目 ")});
    // A text on its own goes out at once, with a null document and without any upload.
    EXPECT_TRUE(sent.documents[0].isNull());
    EXPECT_TRUE(bar->messageInput()->text().isEmpty());
    EXPECT_EQ(bar->state(), CommentInput::NORMAL);
    EXPECT_FALSE(bar->uploading());
}

// The limit applies to the trimmed text, counted in QChars, while the text that is sent keeps its
// surrounding spaces. A text over the limit brings an alert and stays in the field to be
// shortened.
TEST_F(CommentBarsTest, TheChatPostBarLimitsATextWithoutPicturesTo180Units)
{
    const auto bar = show<CommentNewInput>();
    struct Case {
        QString text;
        bool sent;
    };
    const QString chinese180(180, QChar(0x597D));
    // The trimmed lengths are 0, 180, 181, 180 and 180. The first is blank and dropped silently,
    // the third is one unit too long, and the last two pass although they are 200 and 182 units
    // long before trimming.
    for (const Case& c : {Case{QString(20, u' '), false}, Case{chinese180, true},
                          Case{chinese180 + QChar(0x597D), false}, Case{QString(20, u' ') + QString(180, u'x'), true},
                          Case{QStringLiteral(" ") + chinese180 + QStringLiteral("\n"), true}}) {
        SCOPED_TRACE(c.text.size());
        sent.texts.clear();
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        bar->messageInput()->setText(c.text);
        tap(*bar->send1Btn());
        const bool tooLong = c.text.trimmed().size() > CommentNewInput::MAX_LENGTH;
        // An alert is expected for the text that is too long only; the blank one is refused
        // without it.
        EXPECT_EQ(alerts(), tooLong ? QStringList{CommentNewInput::TOO_LONG} : QStringList{});
        EXPECT_EQ(sent.texts, c.sent ? QStringList{c.text} : QStringList{});
        EXPECT_EQ(bar->messageInput()->text(), c.sent ? QString() : c.text);
    }

    // With a picture the text is not limited.
    sent.texts.clear();
    bar->showTap();
    frame();
    select(*bar, {"a.jpg"});
    bar->messageInput()->setText(QString(300, u'x'));
    tap(*bar->send1Btn());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(bar->uploading());
    complete(*bar, "a.jpg", FileUploadController::UPLOAD_COMPLETE);
    EXPECT_EQ(sent.texts, QStringList{QString(300, u'x')});
}

TEST_F(CommentBarsTest, WithNobodySignedInUploadsAreNamedUnderOthers)
{
    // Signed out before show(), so the queue's folder is already made without an owner.
    signIn(QString());
    const auto bar = show<CommentInput>();
    EXPECT_EQ(bar->fileUploadController()->path(), QStringLiteral("vesk/others/live"));
    bar->showTap();
    select(*bar, {"a.jpg"});
    bar->send();
    complete(*bar, "a.jpg", FileUploadController::UPLOAD_COMPLETE);
    ASSERT_EQ(sent.texts.size(), 1);
    EXPECT_TRUE(sent.document(0).contains(QStringLiteral("url=\"/vesk/others/live/a.jpg\"")));
}

TEST_F(CommentBarsTest, EachTriggerLeadsToItsState)
{
    const auto bar = show<CommentInput>();
    const QString normal = CommentInput::NORMAL, typing = CommentInput::MESSAGE_INPUT,
                  waiting = CommentInput::MESSAGE_INPUT_PREPARE, voice = CommentInput::SOUND_RECORDING,
                  media = CommentInput::MEDIA_INPUT_STATE, voiceMin = voice + CommentInput::MIN_STATE,
                  mediaMin = media + CommentInput::MIN_STATE;
    // Brings the bar from normal into the given state. A folded state's name is its base name plus
    // MIN_STATE, so the part before the underscore selects the trigger and a further tap on the
    // arrow folds it. It must start from normal, because the same trigger may lead elsewhere from
    // another state: inputModeTap() in the recorder goes back to typing.
    const auto reach = [&](const QString& state) {
        const QString base = state.section(u'_', 0, 0);
        if (base == typing)
            bar->arrowTap();
        else if (base == waiting)
            bar->markerTap();
        else if (base == voice)
            bar->inputModeTap();
        else if (base == media)
            bar->showTap();
        frame();
        if (state.endsWith(CommentInput::MIN_STATE))
            bar->arrowTap();
        frame();
        ASSERT_EQ(bar->state(), state);
    };
    // One transition: `at` is the state right after the trigger, `after` the state one frame
    // later, and `focused` tells whether the text field then has the focus. The two states differ
    // where the change waits for the frame, as from normal to the recorder.
    struct Row {
        QString from;
        const char* trigger;
        QString at;
        QString after;
        bool focused;
    };
    // Some rules to keep: while the bar waits after the marker, the arrow and the input mode
    // button do nothing; the keyboard closing ends typing but leaves the recorder open; the
    // keyboard opening over the grid goes to typing.
    const std::vector<Row> rows{
        {normal, "marker", waiting, waiting, false},   {normal, "inputMode", normal, voice, false},
        {typing, "inputMode", typing, voice, false},   {voice, "inputMode", typing, typing, true},
        {mediaMin, "inputMode", typing, typing, true}, {waiting, "inputMode", waiting, waiting, false},
        {normal, "show", media, media, false},         {typing, "show", media, media, false},
        {voiceMin, "show", media, media, false},       {normal, "arrow", typing, typing, true},
        {typing, "arrow", typing, typing, true},       {waiting, "arrow", waiting, waiting, false},
        {voice, "arrow", voiceMin, voiceMin, false},   {mediaMin, "arrow", media, media, false},
        {media, "keyboardUp", typing, typing, true},   {typing, "keyboardDown", normal, normal, false},
        {voice, "keyboardDown", voice, voice, false},  {media, "hide", normal, normal, false},
        {typing, "hide", normal, normal, false},
    };
    const std::map<QString, std::function<void()>> triggers{
        {"inputMode", [&] { bar->inputModeTap(); }}, {"show", [&] { bar->showTap(); }},
        {"arrow", [&] { bar->arrowTap(); }},         {"marker", [&] { bar->markerTap(); }},
        {"hide", [&] { bar->hideUploadList(); }},    {"keyboardUp", [&] { keyboard(true); }},
        {"keyboardDown", [&] { keyboard(false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.from + u' ' + QString::fromLatin1(row.trigger)).toStdString());
        // Back to normal first, as reach() requires, whatever the previous row left behind.
        bar->hideUploadList();
        frame();
        reach(row.from);
        triggers.at(QString::fromLatin1(row.trigger))();
        EXPECT_EQ(bar->state(), row.at);
        frame();
        EXPECT_EQ(bar->state(), row.after);
        EXPECT_EQ(stage->focus() == bar->messageInput().get(), row.focused);
        EXPECT_EQ(bar->currentState(), bar->state());
        const bool folded = row.after.endsWith(CommentInput::MIN_STATE);
        // The arrow has an icon only with the recorder or the grid, open or folded; the other
        // states leave it empty.
        EXPECT_EQ(bar->arrowIcon().isEmpty(), !folded && row.after != voice && row.after != media);
        // The marker's delayed focus is not cancelled: let it pass.
        clock.advance(CommentInput::FOCUS_DELAY);
    }
    // The recorder and the grid are made once and kept.
    bar->hideUploadList();
    // Closing and opening through other states in between must not replace either of them, or a
    // selection in the grid would be lost with the old one.
    reach(voice);
    const auto recorder = bar->voiceControl();
    bar->hideUploadList();
    reach(media);
    const auto grid = bar->tileList();
    bar->hideUploadList();
    reach(voice);
    EXPECT_EQ(bar->voiceControl(), recorder);
    EXPECT_EQ(bar->tileList(), grid);
    // Both parts are given the bar's own path, so their copies are filed under the same last
    // folder.
    EXPECT_EQ(recorder->path(), QStringLiteral("/live"));
    EXPECT_EQ(grid->filePath(), QStringLiteral("/live"));
}

TEST_F(CommentBarsTest, TheMarkersFocusComesAfter5000MsWhateverTheBarShows)
{
    const auto bar = show<CommentInput>();
    bar->markerTap();
    // The grid opens while the marker's delay is still running, and that neither cancels nor
    // restarts the delay.
    bar->showTap();
    EXPECT_EQ(bar->state(), CommentInput::MEDIA_INPUT_STATE);
    clock.advance(CommentInput::FOCUS_DELAY - 100);
    EXPECT_EQ(bar->state(), CommentInput::MEDIA_INPUT_STATE);
    // Exactly at the end of the delay the text field takes the focus, and the bar leaves the grid
    // for typing.
    clock.advance(100);
    frame();
    EXPECT_EQ(bar->state(), CommentInput::MESSAGE_INPUT);
    EXPECT_EQ(stage->focus(), bar->messageInput().get());

    // A bar gone before the delay ends is left alone.
    bar->hideUploadList();
    bar->markerTap();
    application->removeElement(bar);
    std::weak_ptr<CommentInput> gone = bar;
    const_cast<std::shared_ptr<CommentInput>&>(bar).reset();
    clock.advance(CommentInput::FOCUS_DELAY);
    EXPECT_TRUE(gone.expired());
}

TEST_F(CommentBarsTest, TheChatPostBarFollowsTheKeyboardAndTheMediaButton)
{
    const auto bar = show<CommentNewInput>();
    EXPECT_EQ(bar->inputHeight(), 60);
    keyboard(true);
    // The keyboard's opening takes effect on the next frame, whereas its closing, further down,
    // does so at once.
    EXPECT_EQ(bar->state(), CommentNewInput::NORMAL);
    frame();
    EXPECT_EQ(bar->state(), CommentNewInput::MESSAGE_INPUT);
    bar->showTap();
    EXPECT_EQ(bar->state(), CommentNewInput::MESSAGE_INPUT);
    frame();
    EXPECT_EQ(bar->state(), CommentNewInput::MEDIA_INPUT_STATE);
    ASSERT_TRUE(bar->tileList());
    keyboard(false);
    // The keyboard closing does not close the grid; only from the text state does it lead back to
    // normal.
    EXPECT_EQ(bar->state(), CommentNewInput::MEDIA_INPUT_STATE);
    keyboard(true);
    frame();
    keyboard(false);
    EXPECT_EQ(bar->state(), CommentNewInput::NORMAL);

    bar->messageInput()->setFocus();
    // With the focus in the text field the bar keeps a gap below itself, which goes when the focus
    // moves to the bar.
    EXPECT_EQ(bar->bottomSpace(), CommentNewInput::FOCUS_GAP);
    EXPECT_EQ(bar->state(), CommentNewInput::NORMAL) << "focus alone changes no state";
    bar->setFocus();
    EXPECT_EQ(bar->bottomSpace(), 0);

    // The system name is global, so it is put back before the check, and no later test runs as
    // Android.
    const QString system = os::kernel::core::Core::os();
    os::kernel::core::Core::setOs(os::kernel::core::Core::ANDROID);
    // A new bar is made under the changed name, instead of asking the one built before it: 70 on
    // Android against 60 above.
    const double androidHeight = show<CommentNewInput>()->inputHeight();
    os::kernel::core::Core::setOs(system);
    EXPECT_EQ(androidHeight, 70);
}

TEST_F(CommentBarsTest, TheGridCollectsCopiesOfItsOwnPicturesUnderTheUsersFolder)
{
    const auto grid = rt::make<MediaTileList>();
    grid->setMediaManager(media);
    grid->setFilePath(QStringLiteral("/report"));
    grid->setMediaTypes(MediaTileList::commentEntries());
    grid->setPercentWidth(100);
    grid->setHeight(240);
    application->addElement(grid);
    frame();
    ASSERT_EQ(grid->mediaTypes()->length(), 2);
    const rt::FilePtr photo = picture(QStringLiteral("p.jpg"));

    // Another screen's result is not taken.
    media->deliver(MediaManager::CAMERA_COMPLETE, photo, 99);
    // The first entry opens the camera and the second the gallery. The results below carry the
    // token of the current request, which is how the grid knows its own.
    grid->mediaList()->choose(grid->mediaTypes()->getItemAt(0));
    EXPECT_EQ(media->cameras.size(), 1);
    media->deliver(MediaManager::CAMERA_COMPLETE, photo, media->requestToken());
    grid->mediaList()->choose(grid->mediaTypes()->getItemAt(1));
    EXPECT_EQ(media->galleries, 1);
    media->deliver(MediaManager::GALLERY_COMPLETE, photo, media->requestToken());
    // Copying ends later than the delivery. The recheck after a further frame would notice a third
    // row from the foreign picture.
    ASSERT_TRUE(waitUntil([&] { return grid->selectedMedias()->length() == 2; }));
    frame();
    EXPECT_EQ(grid->selectedMedias()->length(), 2) << "the same picture twice: two rows";
    const rt::FilePtr copy = grid->selectedMedias()->getItemAt(0).as<rt::File>();
    ASSERT_TRUE(copy);
    // The grid holds the copy in the user's folder, not the picture delivered: application, owner,
    // path and the original file name.
    EXPECT_EQ(copy->nativePath(), storage.path() + QStringLiteral("/vesk/demo/report/p.jpg"));
    // Both rows point to the same file, since the copies have the same name.
    EXPECT_EQ(grid->selectedMedias()->getItemAt(1).as<rt::File>()->nativePath(), copy->nativePath());
    EXPECT_EQ(grid->selectedMediaList()->dataProvider(), grid->selectedMedias());

    // The same grid now files under "others": the folder is worked out at each pick, not when the
    // grid is made.
    signIn(QString());
    grid->mediaList()->choose(grid->mediaTypes()->getItemAt(0));
    media->deliver(MediaManager::CAMERA_COMPLETE, picture(QStringLiteral("q.jpg")), media->requestToken());
    ASSERT_TRUE(waitUntil([&] { return grid->selectedMedias()->length() == 3; }));
    EXPECT_TRUE(stored(QStringLiteral("vesk/others/report/q.jpg")));

    grid->reset();
    EXPECT_EQ(grid->selectedMedias()->length(), 0);
}

TEST_F(CommentBarsTest, TheRecorderCopiesUnderTheControlLayersUserDirectoryAndOutlivesItsHost)
{
    // Not const, because the test gives up its own reference below.
    auto recorder = rt::make<SoundRecordingView>();
    EXPECT_TRUE(recorder->path().isEmpty());
    recorder->setPath(QStringLiteral("/broadcast"));
    recorder->setMediaManager(media);
    application->addElement(recorder);
    frame();
    QList<std::shared_ptr<ActionEvent>> completed;
    recorder->addEventListener(SoundRecordingView::RECORD_COMPLETE, rt::Listener::function([&](const rt::EventPtr& e) {
                                   completed << std::static_pointer_cast<ActionEvent>(e);
                               }));
    press(*recorder->recordBtn());
    clock.advance(1500);
    release(*recorder->recordBtn());
    // The host closes the recorder with the releasing tap and lets it go.
    application->removeElement(recorder);
    std::weak_ptr<SoundRecordingView> weak = recorder;
    // The copy is still under way here, so something in the recorder's own work has to keep it
    // alive until RECORD_COMPLETE.
    recorder.reset();
    ASSERT_TRUE(waitUntil([&] { return !completed.isEmpty(); }));
    const rt::FilePtr copy = completed[0]->data().as<rt::File>();
    ASSERT_TRUE(copy);
    // This folder has "vesk" twice, unlike the bars' vesk/demo, so the two locations must not be
    // taken for the same.
    EXPECT_EQ(copy->nativePath(),
              storage.path() + QStringLiteral("/vesk/vesk/demo/broadcast/") + media->lastClip->name());
    // The recorded events go first, so that nothing the test holds can keep the recorder alive
    // when its end is checked.
    completed.clear();
    settle();
    EXPECT_TRUE(weak.expired());
}

TEST_F(CommentBarsTest, TheBarsLookLikeThisInTheirOpenStates)
{
    // The images contain Chinese text, so another font would change the pixels. This stops the
    // test with a clear reason instead of a series of differences.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Pins the line colour, so that the images do not hinge on the styles that happen to be
    // loaded.
    tk::StyleManager::getInstance()
        .getOrCreateStyleDeclaration(QStringLiteral(".view"))
        .setStyle(QStringLiteral("lineColor"), rt::Value(0xDDDDDD));
    // The name is also that of the golden image, and its ending chooses the state to open below.
    struct Look {
        const char* name;
        std::function<std::shared_ptr<CommentUploadBar>()> make;
    };
    const auto pictures = [&](CommentUploadBar& bar) { select(bar, {"a.jpg", "b.jpg"}); };
    // These bars are made directly and not with show(): they have no path, send function or upload
    // queue, as they are only drawn.
    const std::vector<Look> looks{
        {"comment_input_normal", [&] { return rt::make<CommentInput>(); }},
        {"comment_input_message",
         [&] {
             auto bar = rt::make<CommentInput>();
             bar->messageInput()->setText(QStringLiteral("好节目"));
             return bar;
         }},
        {"comment_input_sound", [&] { return rt::make<CommentInput>(); }},
        {"comment_input_media", [&] { return rt::make<CommentInput>(); }},
        {"comment_new_input_normal", [&] { return rt::make<CommentNewInput>(); }},
        {"comment_new_input_media", [&] { return rt::make<CommentNewInput>(); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const auto bar = look.make();
        // Each look gets its own stage of 360 by 320, so nothing from an earlier look can appear
        // in its image.
        tk::Stage shown(QSizeF(360, 320), 1);
        shown.root()->addChild(bar);
        bar->setWidth(360);
        frame();
        const QString name = QString::fromLatin1(look.name);
        // The cast tells the two kinds of bar apart, because their triggers are not part of the
        // common base. A name ending in "normal" triggers nothing.
        if (auto input = std::dynamic_pointer_cast<CommentInput>(bar)) {
            if (name.endsWith(QStringLiteral("message")))
                input->arrowTap();
            if (name.endsWith(QStringLiteral("sound")))
                input->inputModeTap();
            if (name.endsWith(QStringLiteral("media")))
                input->showTap();
        } else if (name.endsWith(QStringLiteral("media"))) {
            std::static_pointer_cast<CommentNewInput>(bar)->showTap();
        }
        frame();
        // Only the media looks have a grid; in the others there is nothing to select into. The
        // frames after it let the new tiles be laid out before the image is taken.
        if (bar->tileList())
            pictures(*bar);
        frame();
        frame();
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), shown.renderToImage(),
                                        name);
    }
}

} // namespace
