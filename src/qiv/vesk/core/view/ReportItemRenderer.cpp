/*
 * Shows one report of a list as icon, texts, picture and voice clip. createChildren builds every
 * part once and hides the optional ones; dataChanged then clears the results of the former report,
 * works out the new ones, partly through readAttachments, and shows just the parts that have
 * content. The floor number is kept apart from this: it depends on the row's place in the list, so
 * commitProperties computes it, and a change of index asks for a new commit.
 */
#include "qiv/vesk/core/view/ReportItemRenderer.h"

#include "os/ui/control/ImageContentDisplay.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "qiv/vesk/core/view/UserIcon.h"
#include "qiv/vesk/core/view/VideoButton.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

namespace {
constexpr int SEPARATOR_COLOR = 0xE0E0E0;
constexpr double ICON_SIZE = 40;
constexpr double PICTURE_SIZE = 150;

// Both flags change together, since a part that is merely invisible would still take its height
// and the body's gap of 6.
void show(tk::UIComponent& part, bool shown)
{
    part.setVisible(shown);
    part.setIncludeInLayout(shown);
}

std::shared_ptr<tk::Label> makeLabel(double fontSize, int color)
{
    auto l = rt::make<tk::Label>();
    l->setStyle(QStringLiteral("fontSize"), fontSize);
    l->setStyle(QStringLiteral("color"), color);
    return l;
}
} // namespace

// Only localURI can be set from outside, which lets a list's renderer factory fill it in by name.
// The other properties are results of dataChanged and commitProperties.
RT_DEFINE_CLASS(ReportItemRenderer, "qiv.vesk.core.view::ReportItemRenderer", b)
{
    using C = ReportItemRenderer;
    b.base<tk::ItemRenderer>()
        .property("localURI", &C::localURI, &C::setLocalURI)
        .property("sortIndex", &C::sortIndex)
        .property("showLabel", &C::showLabel)
        .property("showImage", &C::showImage)
        .property("showVoice", &C::showVoice)
        .property("remoteURI", &C::remoteURI)
        .property("voiceUrl", &C::voiceUrl)
        .property("voiceLabel", &C::voiceLabel);
}

ReportItemRenderer::ReportItemRenderer() : m_df(rt::DateFormatter::create(TIME_PATTERN))
{
    setPercentWidth(100);
    setAutoDrawBackground(false);
}

ReportItemRenderer::~ReportItemRenderer() = default;

void ReportItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    auto row = rt::make<tk::HGroup>();
    row->setPercentWidth(100);
    row->setPaddings(12, 10, 12, 10);
    row->setGap(10);

    m_userIcon = rt::make<UserIcon>();
    m_userIcon->setWidth(ICON_SIZE);
    m_userIcon->setHeight(ICON_SIZE);
    row->addElement(m_userIcon);

    auto body = rt::make<tk::VGroup>();
    body->setPercentWidth(100);
    body->setGap(6);
    m_contentGroup = body;
    auto head = rt::make<tk::HGroup>();
    head->setPercentWidth(100);
    m_lblName = makeLabel(14, 0x333333);
    m_lblName->setPercentWidth(100);
    m_lblFloor = makeLabel(12, 0x999999);
    head->addElement(m_lblName);
    head->addElement(m_lblFloor);
    body->addElement(head);
    m_lblTime = makeLabel(12, 0x999999);
    body->addElement(m_lblTime);
    m_lblContent = makeLabel(14, 0x333333);
    m_lblContent->setPercentWidth(100);
    body->addElement(m_lblContent);

    m_imageContentDisplay = rt::make<os::ui::control::ImageContentDisplay>();
    m_imageContentDisplay->setImagePortraitWidth(static_cast<int>(PICTURE_SIZE));
    // 150 * 3 / 4 is 112.5, which the cast cuts to 112: the portrait box is 150 by 112 and the
    // land box 112 by 150.
    m_imageContentDisplay->setImagePortraitHeight(static_cast<int>(PICTURE_SIZE * 3 / 4));
    m_imageContentDisplay->setImageLandWidth(static_cast<int>(PICTURE_SIZE * 3 / 4));
    m_imageContentDisplay->setImageLandHeight(static_cast<int>(PICTURE_SIZE));
    m_imageContentDisplay->addEventListener(tk::MouseEvent::CLICK,
                                            rt::Listener(this, &ReportItemRenderer::imageClicked));
    body->addElement(m_imageContentDisplay);

    auto voice = rt::make<tk::HGroup>();
    voice->setVerticalAlign(QStringLiteral("middle"));
    m_videoButton = rt::make<VideoButton>();
    m_lblVoice = makeLabel(12, 0x666666);
    voice->addElement(m_videoButton);
    voice->addElement(m_lblVoice);
    // The group is kept so that the button and the clip's name are shown and hidden as one.
    m_voiceGroup = voice;
    body->addElement(voice);

    row->addElement(body);
    addElement(row);
    // A row that has been given no report yet must not show empty optional parts; dataChanged
    // turns them on as needed.
    show(*m_lblContent, false);
    show(*m_imageContentDisplay, false);
    show(*m_voiceGroup, false);
}

void ReportItemRenderer::dataChanged()
{
    const rt::Value report = data();
    if (report.isNullish())
        return;
    // Rows are reused for other reports, and readAttachments only ever sets these values. Without
    // the reset, a report without a clip would show the clip of the one before.
    m_showLabel = m_showImage = m_showVoice = false;
    m_remoteURI.clear();
    m_voiceUrl.clear();
    m_voiceLabel.clear();

    const QString content = report.get(QStringLiteral("content")).toString();
    // The text above is taken even from a null field, so it counts only together with this null
    // check.
    const bool hasContent = !report.get(QStringLiteral("content")).isNullish() && !content.isEmpty();
    m_showLabel = hasContent;
    const rt::Value document = report.get(QStringLiteral("data"));
    if (!document.isNullish())
        readAttachments(document.toString());

    m_userIcon->setPersonData(report.get(QStringLiteral("submitterIcon")));
    m_lblName->setText(report.get(QStringLiteral("submitterName")).isNullish()
                           ? QString()
                           : report.get(QStringLiteral("submitterName")).toString());
    // A record's time is a date; a plain object's (a server's JSON) may be its text.
    const rt::Value time = report.get(QStringLiteral("commentTime"));
    // Text is parsed and anything else is tried as a date; a value that is neither reaches the
    // formatter as null.
    m_lblTime->setText(
        m_df->format(time.isString() ? rt::DateFormatter::parseDateString(time.stringValue()) : time.as<rt::Date>()));
    m_lblContent->setText(hasContent ? content : QString());
    show(*m_lblContent, m_showLabel);
    m_lblVoice->setText(m_voiceLabel);
    show(*m_voiceGroup, m_showVoice);
    if (m_showVoice) {
        const QString server = os::ui::control::file::controller::FileUploadController::getFileServerURL();
        // One slash is inserted only when neither side brings one: "files" and "a.mp3" become
        // "files/a.mp3", while "files/" and "a.mp3" are joined as they are.
        const bool joined = server.endsWith(u'/') || m_voiceUrl.startsWith(u'/');
        m_videoButton->setSoundURL(server + (joined ? QString() : QStringLiteral("/")) + m_voiceUrl);
    }
    show(*m_imageContentDisplay, m_showImage);
    if (m_showImage) {
        // Both addresses are set before setImageSource is called. The local one is read only here,
        // so it has to be set before the report arrives; setLocalURI by itself refreshes nothing.
        m_imageContentDisplay->setLocalURI(m_localURI);
        m_imageContentDisplay->setRemoteURI(m_remoteURI);
        m_imageContentDisplay->setImageSource();
    }
}

void ReportItemRenderer::setItemIndex(int index)
{
    ItemRenderer::setItemIndex(index);
    // The floor is derived from the index, so a moved row needs a new commit even though its
    // report is the same.
    invalidateProperties();
}

void ReportItemRenderer::commitProperties()
{
    ItemRenderer::commitProperties();
    // The floor follows the row's place: reports put on top move every row down.
    if (data().isNullish())
        return;
    const auto* list = dynamic_cast<const tk::List*>(owner());
    const int count = list && list->dataProvider() ? list->dataProvider()->length() : 0;
    // With 5 reports, index 0 gives 5 and index 4 gives 1. An owner that is no List, or a list
    // without a data provider, counts as 0 reports and gives floor 0.
    m_sortIndex = count > 0 ? count - itemIndex() : 0;
    m_lblFloor->setText(QString::number(m_sortIndex) + QStringLiteral("楼"));
}

void ReportItemRenderer::readAttachments(const QString& document)
{
    if (document.trimmed().isEmpty())
        return;
    rt::XmlPtr root;
    try {
        // When parsing fails, the flags stay as dataChanged cleared them, so the rest of the
        // report is still shown.
        root = rt::Xml::parse(document);
    } catch (const rt::XmlParseError&) {
        return; // shown as a report without attachments
    }
    if (!root)
        return;
    const rt::XmlListPtr lists = root->child(QStringLiteral("attachments"));
    for (const rt::XmlPtr& list : *lists) {
        const rt::XmlListPtr attachments = list->child(QStringLiteral("attachment"));
        for (const rt::XmlPtr& attachment : *attachments) {
            // The kind is derived from the type attribute; kinds other than voice and image are
            // passed over. Each match overwrites the fields of the one before, so of two images
            // the second is shown.
            const QString kind = os::ui::control::file::controller::FileManager::getFileMediaType(
                attachment->attribute(QStringLiteral("type")));
            if (kind == u"voice") {
                m_voiceUrl = attachment->attribute(QStringLiteral("url"));
                m_voiceLabel = attachment->attribute(QStringLiteral("name"));
                m_showVoice = true;
            } else if (kind == u"image") {
                m_remoteURI = attachment->attribute(QStringLiteral("url"));
                m_showImage = true;
            }
        }
    }
}

void ReportItemRenderer::imageClicked(const rt::EventPtr&)
{
    // The listener stays attached for the life of the row, so the flag of the current report
    // decides whether there is a picture to open.
    if (m_showImage)
        m_imageContentDisplay->openImageView();
}

void ReportItemRenderer::updateDisplayList(double width, double height)
{
    ItemRenderer::updateDisplayList(width, height);
    tk::Graphics& g = graphics();
    g.beginFill(SEPARATOR_COLOR, 1);
    // The line fills the row's last pixel row: at a height of 80 it covers 79 to 80.
    g.drawRect(0, height - 1, width, 1);
    g.endFill();
}

} // namespace qiv::vesk::core::view
