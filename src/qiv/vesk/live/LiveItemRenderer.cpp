/*
 * Builds a programme row once and refills it whenever its data changes. The constructor lays out
 * the header, the inner topic list and a separator; dataChanged then fills the header, folds the
 * row and picks the topics to show. Taps anywhere in the row reach a single click handler, which
 * opens a topic, toggles the fold or reports the programme to the owning list. The topics are read
 * from the row's data each time, so the shortened list of a folded row never replaces the full
 * one.
 */
#include "qiv/vesk/live/LiveItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/util/DpiUtil.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/live/FoldingItemRenderer.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/topic/TopicView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/display/DisplayObject.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::live {

RT_DEFINE_CLASS(LiveItemRenderer, "qiv.vesk.live::LiveItemRenderer", b)
{
    using C = LiveItemRenderer;
    b.base<tk::ItemRenderer>()
        .property("foldingBtn", &C::foldingBtn)
        .property("list", &C::list)
        .property("timeBase", &C::timeBase)
        .property("topicList", &C::topicList);
}

namespace {

constexpr double PICTURE_SIZE = 64;

std::shared_ptr<tk::Label> makeLabel(double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setMaxDisplayedLines(1);
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    return made;
}

// Gives an empty string when the record is no object or the key is missing, so labels are cleared
// instead of keeping the text of the previous programme.
QString text(const rt::Value& record, const QString& key)
{
    const rt::Value value = record.isObject() ? record.get(key) : rt::Value();
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

LiveItemRenderer::LiveItemRenderer()
    : m_hg(rt::make<tk::HGroup>()),
      m_leftGroup(rt::make<tk::VGroup>()),
      m_group(rt::make<tk::Group>()),
      m_image(rt::make<components::InformationIcon>()),
      m_nameLabel(makeLabel(16, 0x222222)),
      m_timeBase(makeLabel(12, 0x8A8A8A)),
      m_liveLabel(makeLabel(11, 0xFFFFFF)),
      m_foldingBtn(rt::make<os::ui::control::LinkButton>()),
      m_list(rt::make<tk::List>()),
      m_topicList(rt::ArrayList::create())
{
    setPercentWidth(100);
    // A row shows no selection: a tap opens the room or folds the row.
    setAutoDrawBackground(false);
    // The height is computed once, from the density at the time the row is made.
    setMinHeight(minimumHeightFor(os::ui::util::DpiUtil::applicationDPI()));
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setPaddingBottom(8);
    setLayout(column);

    m_hg->setPercentWidth(100);
    m_hg->setGap(12);
    m_hg->setPaddings(10, 12, 12, 6);
    m_hg->setVerticalAlign(QStringLiteral("middle"));
    m_image->setWidth(PICTURE_SIZE);
    m_image->setHeight(PICTURE_SIZE);
    m_hg->addElement(m_image);
    m_leftGroup->setPercentWidth(100);
    m_leftGroup->setGap(6);
    m_nameLabel->setPercentWidth(100);
    m_leftGroup->addElement(m_nameLabel);
    m_leftGroup->addElement(m_timeBase);
    // The "on air" mark: a red tag behind a white caption.
    const auto tag = rt::make<tk::Rect>();
    tag->setPercentWidth(100);
    tag->setPercentHeight(100);
    tag->setRadiusX(3);
    tag->setFill(rt::make<tk::SolidColor>(0xD23A3A));
    // The rectangle is added before the caption so that the caption is drawn over it.
    m_group->addElement(tag);
    m_liveLabel->setText(ON_AIR);
    m_liveLabel->setLeft(rt::Value(6));
    m_liveLabel->setRight(rt::Value(6));
    m_liveLabel->setTop(rt::Value(2));
    m_liveLabel->setBottom(rt::Value(2));
    m_group->addElement(m_liveLabel);
    m_leftGroup->addElement(m_group);
    m_hg->addElement(m_leftGroup);
    // clickHandler recognises the button by this id, so the two must stay the same constant.
    m_foldingBtn->setId(FOLDING_BTN);
    m_foldingBtn->setWidth(32);
    m_foldingBtn->setHeight(32);
    m_hg->addElement(m_foldingBtn);
    addElement(m_hg);

    m_list->setPercentWidth(100);
    m_list->setLayout(rt::make<tk::VerticalLayout>());
    m_list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&FoldingItemRenderer::staticClass())));
    m_list->setDataProvider(m_topicList);
    addElement(m_list);

    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    addElement(separator);

    setStates({rt::make<tk::State>(FLODING), rt::make<tk::State>(MORE)});
    // The row starts unfolded with an empty topic list; the first dataChanged folds it.
    setFolded(false);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LiveItemRenderer::clickHandler));
}

LiveItemRenderer::~LiveItemRenderer() = default;

// The density is cut to a whole number before the comparison, so 320.7 counts as 320 and gives 96,
// while 160 has no case of its own and gives 48.
double LiveItemRenderer::minimumHeightFor(double dpi)
{
    const int density = static_cast<int>(dpi);
    switch (density) {
    case 640:
        return 192;
    case 480:
        return 144;
    case 320:
        return 96;
    case 240:
        return 74;
    case 120:
        return 37;
    default:
        return 48;
    }
}

// Accepts the topics as a list or as a plain array, which is wrapped. Null means the programme
// carries no topics in either form, which callers must tell apart from an empty list.
rt::IListPtr LiveItemRenderer::programmeTopics() const
{
    const rt::Value topics = data().isObject() ? data().get(QStringLiteral("topicList")) : rt::Value();
    if (const auto list = topics.as<rt::IList>())
        return list;
    if (const auto array = topics.as<rt::Array>())
        return rt::ArrayList::create(array);
    return nullptr;
}

void LiveItemRenderer::dataChanged()
{
    const rt::Value programme = data();
    m_nameLabel->setText(text(programme, QStringLiteral("label")));
    m_timeBase->setText(text(programme, QStringLiteral("dateMarking")));
    const bool live = text(programme, QStringLiteral("live")) == u"1";
    m_group->setVisible(live);
    // Leaving the layout as well closes the gap that a merely invisible mark would keep under the
    // time slot.
    m_group->setIncludeInLayout(live);
    m_image->setFilePath(programme.isObject() ? programme.get(QStringLiteral("icon")) : rt::Value());
    // Rows are reused for other programmes, so an unfolded state must not carry over to the next
    // one.
    setFolded(true);
    // Three topics leave a list of the first alone; a list of one or none is shown as it is.
    const rt::IListPtr topics = programmeTopics();
    if (!topics)
        setTopics(rt::ArrayList::create());
    else if (topics->length() > 1)
        setTopics(rt::ArrayList::create(rt::Array::of({topics->getItemAt(0)})));
    else
        setTopics(topics);
}

// Keeps the member, the inner list's provider and the list's height in step, so topics should be
// changed through here. Three topics give three times ROW_HEIGHT; a null list gives a height of 0.
void LiveItemRenderer::setTopics(const rt::IListPtr& topics)
{
    m_topicList = topics;
    m_list->setDataProvider(topics);
    m_list->setHeight(FoldingItemRenderer::ROW_HEIGHT * (topics ? topics->length() : 0));
    // Rows kept for the same topic are not told of the new list.
    if (const auto rows = m_list->dataGroup())
        for (int i = 0; i < rows->numElements(); ++i)
            if (auto* row = dynamic_cast<FoldingItemRenderer*>(rows->getElementAt(i).get()))
                row->showDetail();
}

// Switches only the state and the arrow. The caller has to set the matching topics afterwards.
void LiveItemRenderer::setFolded(bool folded)
{
    setCurrentState(folded ? MORE : FLODING, false);
    m_foldingBtn->setStyle(QStringLiteral("icon"), rt::Value(folded ? DOWN_ICON : UP_ICON));
}

// Walks from the element that was hit up to this row. The id nearest to the hit wins, but the walk
// goes on after a match because the inner row holding the topic may be an ancestor of the "detail"
// element.
void LiveItemRenderer::clickHandler(const rt::EventPtr& event)
{
    QString hit;
    rt::Value topic;
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent()) {
        if (hit.isEmpty() && (at->id() == FoldingItemRenderer::DETAIL || at->id() == FOLDING_BTN))
            hit = at->id();
        if (auto* row = dynamic_cast<FoldingItemRenderer*>(at))
            topic = row->data();
    }
    if (hit == FoldingItemRenderer::DETAIL) {
        openTopic(topic);
    } else if (hit == FOLDING_BTN) {
        // Without topics there is nothing to unfold, so the tap is used up and neither the state
        // nor the arrow changes.
        const rt::IListPtr topics = programmeTopics();
        if (!topics)
            return;
        if (currentState() == FLODING) {
            setFolded(true);
            if (topics->length() > 0) {
                const rt::Value first = topics->getItemAt(0);
                // The flag is written before setTopics, because setTopics makes the existing inner
                // rows run showDetail again.
                first.set(QStringLiteral("tag"), rt::Value(true));
                setTopics(rt::ArrayList::create(rt::Array::of({first})));
            }
        } else {
            setFolded(false);
            // A single topic fills the list in both states, so here the flag is what differs
            // between folded and unfolded.
            if (topics->length() == 1) {
                const rt::Value only = topics->getItemAt(0);
                only.set(QStringLiteral("tag"), rt::Value(false));
                setTopics(rt::ArrayList::create(rt::Array::of({only})));
            } else {
                setTopics(topics);
            }
        }
    } else if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner())) {
        // The event is raised on the list and not on this row, so the schedule can listen in one
        // place and gets the whole programme with it.
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), data()));
    }
}

// A hit outside an inner row leaves no topic object, and then no page is opened. Service and
// context are set before the page is handed to the view manager.
void LiveItemRenderer::openTopic(const rt::Value& topic)
{
    if (!topic.isObject())
        return;
    const auto page = rt::make<topic::TopicDetailView>();
    page->setService(rt::make<os::ui::rpc::Service>(topic::TopicView::SERVICE_DESTINATION));
    page->setContext(topic);
    os::ui::Surface::viewManager()->open(rt::toValue(page), os::ui::Surface::applicationTarget(), topic);
}

} // namespace qiv::vesk::live
