/*
 * Turns plain field writes into change notifications. The setters pass their field by reference to
 * one of three change overloads, picked by the field's type, and these leave the comparing,
 * storing and announcing to PropertyNotifier. The property table binds the same setters, so a
 * write by name takes the same path as a direct call.
 */
#include "qiv/vesk/ticket/vo/ScanningResult.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::ticket::vo {

RT_DEFINE_CLASS(ScanningResult, "qiv.vesk.ticket.vo::ScanningResult", b)
{
    // Keep these names equal to the ones the setters hand to change, such as "seat" in setSeat, or
    // listeners would be told of a property that cannot be found under that name.
    b.base<rt::EventDispatcher>()
        .property("id", &ScanningResult::id, &ScanningResult::setId)
        .property("movieId", &ScanningResult::movieId, &ScanningResult::setMovieId)
        .property("userId", &ScanningResult::userId, &ScanningResult::setUserId)
        .property("seat", &ScanningResult::seat, &ScanningResult::setSeat)
        .property("row", &ScanningResult::row, &ScanningResult::setRow)
        .property("entryQrURL", &ScanningResult::entryQrURL, &ScanningResult::setEntryQrURL)
        .property("entryScanningState", &ScanningResult::entryScanningState, &ScanningResult::setEntryScanningState)
        .property("createTime", &ScanningResult::createTime, &ScanningResult::setCreateTime)
        .property("count", &ScanningResult::count, &ScanningResult::setCount)
        .property("movieName", &ScanningResult::movieName, &ScanningResult::setMovieName)
        .property("startDate", &ScanningResult::startDate, &ScanningResult::setStartDate)
        .property("startTime", &ScanningResult::startTime, &ScanningResult::setStartTime)
        .property("endTime", &ScanningResult::endTime, &ScanningResult::setEndTime)
        .property("floor", &ScanningResult::floor, &ScanningResult::setFloor);
}

ScanningResult::ScanningResult() = default;
ScanningResult::~ScanningResult() = default;

void ScanningResult::setEntryScanningState(const QString& value)
{
    // The second event follows once change has returned true, so its listeners already read the
    // new state from entryScanningState().
    if (change(m_entryScanningState, value, u"entryScanningState"))
        dispatchEvent(rt::make<rt::Event>(STATE_CHANGE));
}

bool ScanningResult::change(QString& field, const QString& value, QStringView name)
{
    return rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(),
                                                rt::PropertyNotifier::Equality::Native);
}

// Serves the four date-time fields, which start as null. Their type can vary at run time, so they
// ask for Strict equality where the QString and int overloads use Native.
bool ScanningResult::change(rt::Value& field, const rt::Value& value, QStringView name)
{
    return rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(),
                                                rt::PropertyNotifier::Equality::Strict);
}

// Serves seat, row and count. They start at 0, so a first write of 0 is no change.
bool ScanningResult::change(int& field, int value, QStringView name)
{
    return rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(),
                                                rt::PropertyNotifier::Equality::Native);
}

} // namespace qiv::vesk::ticket::vo
