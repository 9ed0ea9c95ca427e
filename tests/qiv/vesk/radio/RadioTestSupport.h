/*
 * Gives the radio tests their input and turns what the control shows into short strings. Generated
 * channel records go either straight into a control or through the development server, whose
 * answer is replaced for this. Gestures are sent directly to the control, and the resulting
 * channel and rows are read back as text that a test can compare in one line. A record's position
 * in the list is also the number in its fields, so expected texts can be worked out from the
 * index.
 */
#pragma once

#include "devserver/DevServer.h"
#include "devserver/RadioDestination.h"
#include "os/kernel/event/ActionEvent.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/radio/view/RadioChannelControl.h"
#include "qiv/vesk/radio/view/RadioChannelItemRenderer.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/layouts/CarouselLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"

namespace radiotest {

using qiv::vesk::radio::view::RadioChannelControl;
using qiv::vesk::radio::view::RadioChannelItemRenderer;

// Channel records "频道0".. with programmes "节目0"..
inline rt::ArrayListPtr channels(int count, const QString& tag = QStringLiteral("频道"))
{
    // For i = 1 the record reads "频道1", "节目1", "9:00-9:59" and "第2期": hours start at 8 and issue
    // numbers at 1. `tag` replaces just the channel name, so two lists with different tags still
    // share programmes and addresses.
    auto list = rt::make<rt::ArrayList>();
    for (int i = 0; i < count; ++i)
        list->addItem(rt::Value(
            rt::PlainObject::create({{"categoryName", rt::Value(tag + QString::number(i))},
                                     {"programName", rt::Value(QStringLiteral("节目%1").arg(i))},
                                     {"dateMarking", rt::Value(QStringLiteral("%1:00-%1:59").arg(8 + i))},
                                     {"dateNo", rt::Value(QStringLiteral("第%1期").arg(i + 1))},
                                     {"playUrl", rt::Value(QStringLiteral("http://radio.example/ios/%1").arg(i))},
                                     {"moveUrl", rt::Value(QStringLiteral("http://radio.example/live/%1").arg(i))}})));
    return list;
}

// The server's "getChannels" answers these records from now on.
inline void serve(devserver::DevServer& server, const rt::ArrayListPtr& list)
{
    // The handler keeps the list and builds the array anew for each call, so records changed after
    // serve() still show up in later answers.
    server.destinations().add(devserver::RadioDestination::NAME, devserver::RadioDestination::GET_CHANNELS,
                              [list](const rt::ValueList&, devserver::Session&) {
                                  rt::ValueList items;
                                  for (int i = 0; i < list->length(); ++i)
                                      items.push_back(list->getItemAt(i));
                                  return rt::Value(rt::Array::create(items));
                              });
}

inline QString nameOf(const rt::Value& channel)
{
    // A missing channel reads "-", which keeps it apart from a channel with an empty name.
    return channel.isObject() ? channel.get(QStringLiteral("categoryName")).toString() : QStringLiteral("-");
}

// A stroke over the control, as the stage raises it.
inline void swipe(RadioChannelControl& control, double offsetX, double offsetY = 0)
{
    control.dispatchEvent(rt::makeEvent<tk::TransformGestureEvent>(tk::TransformGestureEvent::GESTURE_SWIPE, true,
                                                                   false, 0, 0, offsetX, offsetY));
}

// The rows in index order, as "s" (shown), "w" (shown with waves) or "-".
inline QString rowMarks(const RadioChannelControl& control)
{
    const auto group = control.channelList()->dataGroup();
    QString marks;
    // Without a data group the result is an empty string.
    for (int i = 0; group && i < group->numElements(); ++i) {
        const auto row = std::dynamic_pointer_cast<RadioChannelItemRenderer>(group->getElementAt(i));
        // "?" marks an element that is no channel row and "!" a row with waves that is not shown.
        // Neither is a valid state, so either one makes a comparison fail visibly.
        marks += !row ? u'?' : row->showWave() ? (row->show() ? u'w' : u'!') : row->show() ? u's' : u'-';
    }
    return marks;
}

} // namespace radiotest
