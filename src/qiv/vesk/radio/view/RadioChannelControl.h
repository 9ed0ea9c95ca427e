#pragma once

#include "rt/collections/IList.h"
#include "tk/containers/VGroup.h"

namespace tk {
class CarouselLayout;
class List;
} // namespace tk

namespace qiv::vesk::radio::view {

// The station's channels on a carousel (`channelList`, a list laid out by
// `carouselLayout` with RadioChannelItemRenderer rows): 100 % wide, centred,
// 20 below. Horizontal swipes over it move the selection one channel (right:
// the previous, left: the next; no wrap-around); vertical swipes do nothing.
//
// `dataProvider` (announced with "propertyChange"): a new list selects its second channel on the next frame
// (the only one when it has one, nothing when it is empty). A change of the
// carousel's selection makes the channel at that index current; once the
// carousel has laid the index out, the selected row's channel is made
// current (the same record, so nothing more is announced) and the list
// raises "layoutIndexChanged" (an ActionEvent with the index) for its rows.
//
// `currentChannel` (by identity): a new record raises "currentChannelChange"
// (an ActionEvent with the record), then "propertyChange".
//
// States "blueState" (the first) and "colorfulState" give the list the
// style names of the two looks, which differ in the text colour alone.
//
// The runtime's stage always recognises swipes: there is no input mode to
// switch. The control owns its list and layout.
class RadioChannelControl : public tk::VGroup {
    RT_OBJECT
public:
    static inline const QString CURRENT_CHANNEL_CHANGE = QStringLiteral("currentChannelChange");
    static inline const QString LAYOUT_INDEX_CHANGED = QStringLiteral("layoutIndexChanged");
    static inline const QString BLUE_STATE = QStringLiteral("blueState");
    static inline const QString COLORFUL_STATE = QStringLiteral("colorfulState");
    static inline const QString BLUE_STYLE = QStringLiteral("RadioChannelControl-channelList-blue-style");
    static inline const QString COLORFUL_STYLE = QStringLiteral("RadioChannelControl-channelList-colorful-style");
    static constexpr std::uint32_t BLUE_TEXT = 0xFFFFFF;
    static constexpr std::uint32_t COLORFUL_TEXT = 0xF2CF86;
    static constexpr int FIRST_INDEX = 1;

    RadioChannelControl();
    ~RadioChannelControl() override;

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& channels);
    const rt::Value& currentChannel() const { return m_currentChannel; }
    void setCurrentChannel(const rt::Value& channel);

    const std::shared_ptr<tk::List>& channelList() const { return m_channelList; }
    const std::shared_ptr<tk::CarouselLayout>& carouselLayout() const { return m_carouselLayout; }

private:
    void swipeHandler(const rt::EventPtr& event);
    void carouselChangeHandler(const rt::EventPtr& event);
    void carouselCommitHandler(const rt::EventPtr& event);
    int channelCount() const;

    rt::IListPtr m_dataProvider;
    rt::Value m_currentChannel = rt::Value::null();
    std::shared_ptr<tk::List> m_channelList;
    std::shared_ptr<tk::CarouselLayout> m_carouselLayout;
};

} // namespace qiv::vesk::radio::view
