/*
 * Builds the body of a post row once and refills it when another post is set. Both constructors go
 * through `build`, whose flag decides whether the body gets the related-posts button and its own
 * listener for the chips. `setData` leads to `show`, which rewrites the picture, labels and chip
 * list from `m_data` without creating elements again. Tags go out through
 * `SensitiveListItemRenderer::tagsOf` into the list, and a chip's event comes back to
 * `lblClickHandler`, which opens the related view.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/VGroup.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaInformationContent, "qiv.vesk.selfmedia.view::SelfMediaInformationContent", b)
{
    using C = SelfMediaInformationContent;
    b.base<tk::HGroup>()
        .property("data", &C::data, &C::setData)
        .property("itemHeight", &C::itemHeight, &C::setItemHeight)
        .property("informationIcon", &C::informationIcon)
        .property("linkButton", &C::linkButton)
        .property("list", &C::list);
}

namespace {

// Reads a field as label text. An item that is not an object and a nullish field both give an
// empty string, so callers need no check of their own before a post is set.
QString text(const rt::Value& item, const QString& name)
{
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

// Takes a date object as it is and parses a string; any other value, a plain number included,
// gives a null pointer, which is then handed to the formatter.
rt::DatePtr dateOf(const rt::Value& value)
{
    if (const auto date = value.as<rt::Date>())
        return date;
    return value.isString() ? rt::DateFormatter::parseDateString(value.stringValue()) : nullptr;
}

} // namespace

SelfMediaInformationContent::SelfMediaInformationContent()
{
    build(true);
}

// Leaves `m_linkButton` null, so code that asks such a body for `linkButton()` has to allow for
// that.
SelfMediaInformationContent::SelfMediaInformationContent(Related)
{
    build(false);
}

void SelfMediaInformationContent::build(bool channelRow)
{
    m_df = rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN"));
    m_informationIcon = rt::make<components::InformationIcon>();
    m_titleLabel = rt::make<tk::Label>();
    m_countLabel = rt::make<tk::Label>();
    m_dateLabel = rt::make<tk::Label>();
    m_list = rt::make<tk::List>();
    setPercentWidth(100);
    // Uses the member's default of 100, since `setItemHeight` cannot have run yet; later changes
    // of height go through that setter.
    setHeight(m_itemHeight);
    setGap(0);
    m_informationIcon->setWidth(THUMBNAIL_WIDTH);
    m_informationIcon->setPercentHeight(100);
    addElement(m_informationIcon);

    const auto texts = rt::make<tk::VGroup>();
    texts->setPercentWidth(100);
    texts->setPercentHeight(100);
    texts->setGap(4);
    texts->setPaddings(10, 8, 10, 0);
    m_titleLabel->setPercentWidth(100);
    m_titleLabel->setMaxDisplayedLines(2);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 15.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    texts->addElement(m_titleLabel);
    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setGap(8);
    line->setVerticalAlign(QStringLiteral("middle"));
    // The adding order is the order on the line: count, date, then the button when there is one.
    for (const auto& small : {m_countLabel, m_dateLabel}) {
        small->setStyle(QStringLiteral("fontSize"), 11.0);
        small->setStyle(QStringLiteral("color"), 0x8A8A8A);
        line->addElement(small);
    }
    if (channelRow) {
        m_linkButton = rt::make<os::ui::control::LinkButton>();
        m_linkButton->setId(QStringLiteral("linkButton"));
        m_linkButton->setLabel(QStringLiteral("相关"));
        line->addElement(m_linkButton);
    }
    texts->addElement(line);
    m_list->setPercentWidth(100);
    m_list->setHeight(22);
    const auto chips = rt::make<tk::HorizontalLayout>();
    chips->setGap(6);
    m_list->setLayout(chips);
    m_list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&SensitiveListItemRenderer::staticClass())));
    // In the other form the enclosing row reads the tap and opens the tag itself, so listening
    // here as well could open the same tag twice.
    if (channelRow)
        m_list->addEventListener(SensitiveListItemRenderer::LBL_CLICK,
                                 rt::Listener(this, &SelfMediaInformationContent::lblClickHandler));
    texts->addElement(m_list);
    addElement(texts);
}

SelfMediaInformationContent::~SelfMediaInformationContent() = default;

// The labels are refilled only when `assign` accepts the value as a change. Under strict equality
// the same post object set again is no change, so fields edited in place do not reach the labels
// this way.
void SelfMediaInformationContent::setData(const rt::Value& data)
{
    if (assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        show();
}

// Keeps the stored height and the group's own height in step. `SelfMediaInformationItemRenderer`
// reads the stored one in its constructor to work out the height of the whole row.
void SelfMediaInformationContent::setItemHeight(double height)
{
    if (assign(m_itemHeight, height, QStringLiteral("itemHeight")))
        setHeight(height);
}

// Writes every part, blanks included, so that a body given another post keeps nothing of the
// previous one. `m_data` may still be null here, hence the object checks.
void SelfMediaInformationContent::show()
{
    m_informationIcon->setFilePath(m_data.isObject() ? m_data.get(QStringLiteral("resIcon")) : rt::Value::null());
    m_titleLabel->setText(text(m_data, QStringLiteral("title")));
    const QString count = text(m_data, QStringLiteral("commentNum"));
    // The prefix appears only with a value: a count of 12 gives "评论 12" and a count of 0 still
    // gives "评论 0", while a missing count leaves the label empty.
    m_countLabel->setText(count.isEmpty() ? QString() : QStringLiteral("评论 ") + count);
    m_dateLabel->setText(
        m_df->format(dateOf(m_data.isObject() ? m_data.get(QStringLiteral("createTime")) : rt::Value::null())));
    m_list->setDataProvider(SensitiveListItemRenderer::tagsOf(m_data));
}

void SelfMediaInformationContent::lblClickHandler(const rt::EventPtr& event)
{
    // The cast yields null for an event of another class, and a payload that is not an object
    // opens nothing.
    const auto click = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    if (click && click->data().isObject())
        SelfMediaRelatedView::openByTag(click->data());
}

} // namespace qiv::vesk::selfmedia::view
