/*
 * Lays out one report as a scrolling page of time, text, pictures and voice rows. The constructor
 * builds the page around two empty collections, each already the data provider of its list. Once
 * the view is created, view1_creationCompleteHandler reads the report row, fills the labels and
 * hands the attachment text to readAttachments, which adds each item to one of the collections.
 * The height of the voice list is set last, because it depends on how many voices were found.
 */
#include "qiv/vesk/usercenter/view/ReportDetailView.h"

#include "os/ui/control/file/controller/FileManager.h"
#include "qiv/vesk/broadcast/view/ImageList.h"
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"
#include "qiv/vesk/usercenter/view/VioceListItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/DateFormatter.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/lists/List.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(ReportDetailView, "qiv.vesk.usercenter.view::ReportDetailView", b)
{
    using C = ReportDetailView;
    b.base<core::view::SubView>()
        .property("images", &C::images)
        .property("voices", &C::voices)
        .property("fileList", &C::fileList)
        .property("attachmentList", &C::attachmentList);
}

ReportDetailView::ReportDetailView()
    : m_images(rt::ArrayCollection::create()),
      m_voices(rt::ArrayCollection::create()),
      m_contentLabel(rt::make<tk::Label>()),
      m_timeLabel(rt::make<tk::Label>()),
      m_fileList(rt::make<broadcast::view::ImageList>()),
      m_attachmentList(rt::make<tk::List>()),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN")))
{
    setLabel(TITLE);
    setTitle(TITLE);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xFFFFFF));
    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setGap(8);
    page->setPaddings(12, 12, 12, 12);
    m_timeLabel->setPercentWidth(100);
    m_timeLabel->setStyle(QStringLiteral("fontSize"), 12.0);
    m_timeLabel->setStyle(QStringLiteral("color"), 0x888888);
    page->addElement(m_timeLabel);
    m_contentLabel->setPercentWidth(100);
    m_contentLabel->setStyle(QStringLiteral("fontSize"), 16.0);
    m_contentLabel->setStyle(QStringLiteral("color"), 0x222222);
    page->addElement(m_contentLabel);

    // The strip has a fixed height equal to the item height of 200. Nothing resizes it later, so
    // it takes the same room in a report without pictures.
    const auto photos = rt::make<tk::Group>();
    photos->setPercentWidth(100);
    photos->setHeight(200);
    m_fileList->setId(QStringLiteral("fileList"));
    m_fileList->setItemWidth(150);
    m_fileList->setItemHeight(200);
    m_fileList->setItemRenderer(broadcast::view::ImageListItemRenderer::staticClass().value());
    m_fileList->setDataProvider(m_images);
    photos->addElement(m_fileList);
    page->addElement(photos);

    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    page->addElement(separator);

    m_attachmentList->setId(QStringLiteral("attachmentList"));
    m_attachmentList->setPercentWidth(100);
    m_attachmentList->setItemRenderer(VioceListItemRenderer::staticClass().value());
    m_attachmentList->setDataProvider(m_voices);
    // Listens only to clear the selection again; see voiceChangeHandler.
    m_attachmentList->addEventListener(tk::IndexChangeEvent::CHANGE,
                                       rt::Listener(this, &ReportDetailView::voiceChangeHandler));
    page->addElement(m_attachmentList);

    // The page scrolls as one piece. That is why the voice list inside it is later given the full
    // height of its rows instead of a window of its own to scroll in.
    const auto scroller = rt::make<tk::Scroller>();
    scroller->setPercentWidth(100);
    scroller->setPercentHeight(100);
    scroller->setViewport(page);
    addElement(scroller);
}

ReportDetailView::~ReportDetailView() = default;

// The row is read here and not in the constructor, since data can only be handed to a view that
// already exists. The attachments are read here too, so a row set later would not change what is
// listed.
void ReportDetailView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    const rt::Value row = data();
    // Gives null for every field when the row is not an object, so the text ends up empty and no
    // attachment is read.
    const auto field = [&](const char* name) {
        return row.isObject() ? row.get(QString::fromLatin1(name)) : rt::Value::null();
    };
    const rt::Value content = field("content");
    m_contentLabel->setText(content.isNullish() ? QString() : content.toString());
    const rt::Value created = field("createTime");
    // A Date is used as it is and a string is parsed. A value of any other kind, a plain number
    // included, reaches the formatter as a null date.
    const rt::DatePtr date = created.as<rt::Date>() ? created.as<rt::Date>()
                             : created.isString()   ? rt::DateFormatter::parseDateString(created.stringValue())
                                                    : nullptr;
    m_timeLabel->setText(m_df->format(date));
    const rt::Value document = field("imageList");
    readAttachments(document.isNullish() ? QString() : document.toString());
    // Has to follow readAttachments, which fills m_voices. Three voices give three times
    // ROW_HEIGHT, and none gives 0, so the empty list takes no room of its own. Code that adds
    // voices later must set the height again.
    m_attachmentList->setHeight(m_voices->length() * VioceListItemRenderer::ROW_HEIGHT);
}

// Looks for "attachment" elements within the "attachments" children of the root; the root's own
// name is not checked. Items are appended and the collections are not cleared first, so a second
// call would add to what is already listed.
void ReportDetailView::readAttachments(const QString& document)
{
    // Text of spaces or line breaks alone counts as no document and never reaches the parser.
    if (document.trimmed().isEmpty())
        return;
    rt::XmlPtr root;
    try {
        root = rt::Xml::parse(document);
    } catch (const rt::XmlParseError&) {
        return; // nothing to list
    }
    if (!root)
        return;
    // Named lists: a range over a temporary list pointer would outlive the list.
    const rt::XmlListPtr lists = root->child(QStringLiteral("attachments"));
    for (const rt::XmlPtr& attachments : *lists) {
        const rt::XmlListPtr items = attachments->child(QStringLiteral("attachment"));
        for (const rt::XmlPtr& attachment : *items) {
            const QString type = attachment->attribute(QStringLiteral("type"));
            // The keys are written out one by one, so an attribute outside these four does not
            // reach the row renderers.
            const rt::Value item(rt::PlainObject::create(
                {{"name", rt::Value(attachment->attribute(QStringLiteral("name")))},
                 {"url", rt::Value(attachment->attribute(QStringLiteral("url")))},
                 {"type", rt::Value(type)},
                 {"description", rt::Value(attachment->attribute(QStringLiteral("description")))}}));
            // The raw type is sorted by its media type. Only the answer "image" leads to the
            // pictures; any other answer makes a voice row and so adds to the height of that list.
            // Within each list the items keep their order in the document.
            if (os::ui::control::file::controller::FileManager::getFileMediaType(type) == u"image")
                m_images->addItem(item);
            else
                m_voices->addItem(item);
        }
    }
}

// The weak reference covers a view that is gone before the delayed call runs: lock then gives null
// and nothing is touched. Capturing this directly would leave a dangling pointer in that case.
void ReportDetailView::voiceChangeHandler(const rt::EventPtr&)
{
    // The row's display plays the clip; leaving it selected would swallow the next tap on it.
    callLater([self = rt::WeakRef<ReportDetailView>(this)] {
        if (const auto view = self.lock())
            view->m_attachmentList->setSelectedIndex(-1);
    });
}

} // namespace qiv::vesk::usercenter::view
