/*
 * Serves a small set of sample tickets held in memory: the constructor fills tickets, entry codes
 * and their pictures, then registers the operations that read or change them. Operations on a
 * person's data take the number from the session through numberOf(), and the list calls compare
 * the number they are sent with it in checkedNumber(). Giving a ticket away and setting its notice
 * change m_tickets for later calls. getScanningResult and getSeatPosition both go through code(),
 * which counts calls for one code and may mark it as scanned.
 */
#include "devserver/TicketDestination.h"

#include "devserver/EntryCodePicture.h"
#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/dates/Date.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace devserver {

namespace {

// The first code answers calls that reach for a number, ticket or entry code the session does not
// hold, the second a recipient that giveAway() cannot accept.
const QString REFUSED_CODE = QStringLiteral("Server.Processing.AccessDenied");
const QString GIVE_AWAY_CODE = QStringLiteral("Server.Processing");
// 2027-01-01 19:30 in Beijing, in ms.
constexpr double SAMPLE_START = 1798803000000.0;
constexpr double HOUR = 3600000.0;

rt::Value list(const QList<rt::Value>& items)
{
    return rt::Value(rt::Array::create(rt::ValueList(items.cbegin(), items.cend())));
}

// The sample hall's seat map: a screen and 6 rows of 8 seats, 40 by 30
// pixels a seat, so that the seat position's x and y fall on seat n of row m.
QByteArray hallPicture()
{
    QImage hall(360, 210, QImage::Format_ARGB32);
    hall.fill(QColor(0xFAFAFA));
    QPainter painter(&hall);
    painter.fillRect(QRect(60, 6, 240, 14), QColor(0xBBBBBB));
    // Each seat is a 24 by 18 block, starting 12 left of 40 times the seat and 2 above 30 times
    // the row. Row 5, seat 7 starts at x 268 and y 148, so the position (280, 150) lies in it;
    // seat 8 ends at x 332, inside the 360 wide image.
    for (int row = 1; row <= 6; ++row)
        for (int seat = 1; seat <= 8; ++seat)
            painter.fillRect(QRect(seat * 40 - 12, row * 30 - 2, 24, 18), QColor(0xC9D8EA));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    hall.save(&buffer, "PNG");
    return bytes;
}

rt::Value showing(const QString& id, const QString& room, const QString& label)
{
    return rt::Value(rt::PlainObject::create({
        {"ID", rt::Value(id + QStringLiteral("-g"))},
        {"OWNER", rt::Value(TicketDestination::SAMPLE_NUMBER)},
        {"MOVIE_ID", rt::Value(id)},
        {"ROOM_ID", rt::Value(room)},
        {"URL", rt::Value(QStringLiteral("pages/ticket.html"))},
        {"NAME", rt::Value(QStringLiteral("长河"))},
        {"DESCRIPTION", rt::Value(QStringLiteral("城市电台听众专场 ") + label)},
        {"ICON", rt::Value(QStringLiteral("images/ticket/changhe.png"))},
        {"LABEL", rt::Value(QStringLiteral("长河观影群"))},
        {"TYPE", rt::Value(QStringLiteral("ticket"))},
    }));
}

} // namespace

TicketDestination::TicketDestination(DestinationRegistry& destinations)
{
    const QString holder = SAMPLE_NUMBER;
    // Three tickets share the first showing and t4 has the second, so the holder has both a group
    // of several and a group of one. The last value is the notify setting; t3 starts with a null
    // string there.
    m_tickets = {{QStringLiteral("t1"), holder, SAMPLE_SHOWING, QStringLiteral("1")},
                 {QStringLiteral("t2"), holder, SAMPLE_SHOWING, QStringLiteral("0")},
                 {QStringLiteral("t3"), holder, SAMPLE_SHOWING, QString()},
                 {QStringLiteral("t4"), holder, SAMPLE_SECOND_SHOWING, QStringLiteral("0")}};
    for (int i = 0; i < 3; ++i) {
        const auto code = rt::TypedObject::create(CODE_CLASS);
        const QString id = QStringLiteral("q%1").arg(i + 1);
        code->set(QStringLiteral("id"), rt::Value(id));
        code->set(QStringLiteral("movieId"), rt::Value(SAMPLE_SHOWING));
        code->set(QStringLiteral("userId"), rt::Value(holder));
        code->set(QStringLiteral("seat"), rt::Value(7 + i));
        code->set(QStringLiteral("row"), rt::Value(5));
        const QString picture = PICTURE_FOLDER + id + QStringLiteral(".png");
        // The picture is stored under the same text that entryQrURL carries below, so the address
        // in a code leads to its picture; the two must stay equal.
        m_pictures.insert(picture, EntryCodePicture::png(codeText(id)));
        if (i == 0)
            m_pictures.insert(PICTURE_FOLDER + QStringLiteral("seats.png"), hallPicture());
        code->set(QStringLiteral("entryQrURL"), rt::Value(picture));
        // q1 starts out scanned; the others start at "0", and code() can later turn q2.
        code->set(QStringLiteral("entryScanningState"), rt::Value(i == 0 ? QStringLiteral("1") : QStringLiteral("0")));
        // 240 hours put the creation 10 days before the start, at 1797939000000.
        code->set(QStringLiteral("createTime"), rt::Value(rt::Date::create(SAMPLE_START - 240 * HOUR)));
        code->set(QStringLiteral("count"), rt::Value(0));
        code->set(QStringLiteral("movieName"), rt::Value(QStringLiteral("长河")));
        code->set(QStringLiteral("startDate"), rt::Value(rt::Date::create(SAMPLE_START)));
        code->set(QStringLiteral("startTime"), rt::Value(rt::Date::create(SAMPLE_START)));
        code->set(QStringLiteral("endTime"), rt::Value(rt::Date::create(SAMPLE_START + 2 * HOUR)));
        code->set(QStringLiteral("floor"), rt::Value(QStringLiteral("3")));
        m_codes.insert(id, rt::Value(code));
        // The ids are kept in order of creation, which codes() uses for its answer and code() to
        // recognise the second one.
        m_codeOrder.append(id);
    }

    destinations.setSecured(NAME, true);
    destinations.add(NAME, QStringLiteral("allowedBuyOnline"), [](const rt::ValueList&, Session&) {
        return rt::Value(rt::PlainObject::create({{"allowedBuyOnline", rt::Value(false)}}));
    });
    destinations.add(NAME, QStringLiteral("getUserGroupedTickets"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         return groupedTickets(checkedNumber(arguments, 0, session));
                     });
    destinations.add(NAME, QStringLiteral("getUserTickets"), [this](const rt::ValueList& arguments, Session& session) {
        return tickets(rt::textArgument(arguments, 0), checkedNumber(arguments, 1, session));
    });
    destinations.add(NAME, QStringLiteral("getQrCodeList"), [this](const rt::ValueList& arguments, Session& session) {
        return codes(rt::textArgument(arguments, 0), checkedNumber(arguments, 1, session));
    });
    destinations.add(NAME, QStringLiteral("giveAway"),
                     [this](const rt::ValueList& arguments, Session& session) { return giveAway(arguments, session); });
    destinations.add(NAME, QStringLiteral("setUserTicketNotify"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         const QString number = numberOf(session);
                         // Both the id and the owner must match, so an unknown ticket and somebody
                         // else's end in the same refusal.
                         for (Ticket& ticket : m_tickets)
                             if (ticket.id == rt::textArgument(arguments, 0) && ticket.owner == number) {
                                 ticket.notify = rt::textArgument(arguments, 1);
                                 return rt::Value(true);
                             }
                         throw ServiceException(REFUSED_CODE, REFUSED);
                     });
    destinations.add(NAME, QStringLiteral("getScanningResult"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         return code(rt::textArgument(arguments, 0), session);
                     });
    destinations.add(NAME, QStringLiteral("getSeatPosition"), [this](const rt::ValueList& arguments, Session& session) {
        // Going through code() applies the owner check and also counts as a poll, so asking for
        // q2's seat brings its scan nearer. For q1 the answer is x = 40 * 7 = 280 and y = 30 * 5 =
        // 150.
        const rt::Value found = code(rt::textArgument(arguments, 0), session);
        return rt::Value(rt::PlainObject::create({{"seatMapUrl", rt::Value(QStringLiteral("images/ticket/seats.png"))},
                                                  {"x", rt::Value(40 * found.get(QStringLiteral("seat")).toInt())},
                                                  {"y", rt::Value(30 * found.get(QStringLiteral("row")).toInt())}}));
    });
    destinations.add(NAME, QStringLiteral("getChatList"), [](const rt::ValueList& arguments, Session&) {
        if (rt::textArgument(arguments, 0) != SAMPLE_SHOWING)
            return list({});
        return list({rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("p-m1"))},
                                                        {"title", rt::Value(QStringLiteral("《长河》观影须知"))},
                                                        {"categoryName", rt::Value(QStringLiteral("观影"))}})),
                     rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("p-m1-topic"))},
                                                        {"title", rt::Value(QStringLiteral("《长河》主创专题"))},
                                                        {"categoryName", rt::Value(QStringLiteral("专题zuv"))}}))});
    });
    destinations.add(
        CINEMA_NAME, QStringLiteral("getCinemaOrganization"), [](const rt::ValueList& arguments, Session&) {
            if (rt::textArgument(arguments, 0) != SAMPLE_CINEMA_CODE)
                return list({});
            return list({rt::Value(
                rt::PlainObject::create({{"code", rt::Value(SAMPLE_CINEMA_CODE)},
                                         {"name", rt::Value(QStringLiteral("滨江影城"))},
                                         {"linkUrl", rt::Value(QStringLiteral("https://example.org/buy"))}}))});
        });
}

// Reads the current owner, so after a give-away it names the recipient; an unknown ticket gives a
// null string.
QString TicketDestination::holderOf(const QString& ticketId) const
{
    for (const Ticket& ticket : m_tickets)
        if (ticket.id == ticketId)
            return ticket.owner;
    return QString();
}

QString TicketDestination::numberOf(const Session& session)
{
    // A missing colon or slash makes the search give -1 and mid() start at 0, so the text is kept
    // whole: "user:qiv/alice" gives "qiv/alice" and then "alice", and a bare "alice" stays as it
    // is. An empty principal ends in the refusal.
    const QString qualified = session.principal.mid(session.principal.indexOf(u':') + 1);
    const QString number = qualified.mid(qualified.lastIndexOf(u'/') + 1);
    if (number.isEmpty())
        throw ServiceException(REFUSED_CODE, REFUSED);
    return number;
}

QString TicketDestination::checkedNumber(const rt::ValueList& arguments, int index, const Session& session)
{
    // The number sent by the client is compared and then dropped: what comes back is the session's
    // own, and a session without a user is refused before the comparison.
    const QString own = numberOf(session);
    if (rt::textArgument(arguments, static_cast<std::size_t>(index)) != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    return own;
}

rt::Value TicketDestination::groupedTickets(const QString& number) const
{
    QList<rt::Value> found;
    for (const auto& [movieId, room, label] :
         {std::tuple{SAMPLE_SHOWING, QStringLiteral("r1"), QStringLiteral("首映")},
          std::tuple{SAMPLE_SECOND_SHOWING, QStringLiteral("r2"), QStringLiteral("加映")}}) {
        // The first matching ticket settles it: t1, t2 and t3 make one entry, and a showing
        // without a ticket of this number makes none. The order follows the pair above, not the
        // tickets.
        for (const Ticket& ticket : m_tickets)
            if (ticket.owner == number && ticket.movieId == movieId) {
                found.append(showing(movieId, room, label));
                break;
            }
    }
    return list(found);
}

rt::Value TicketDestination::tickets(const QString& movieId, const QString& number) const
{
    QList<rt::Value> found;
    for (const Ticket& ticket : m_tickets)
        if (ticket.owner == number && ticket.movieId == movieId)
            found.append(rt::Value(rt::PlainObject::create({{"ID", rt::Value(ticket.id)},
                                                            {"OWNER", rt::Value(ticket.owner)},
                                                            {"MOVIE_ID", rt::Value(ticket.movieId)},
                                                            {"NOTIFY", rt::Value(ticket.notify)}})));
    return list(found);
}

rt::Value TicketDestination::codes(const QString& movieId, const QString& number) const
{
    QList<rt::Value> found;
    for (const QString& id : m_codeOrder) {
        const rt::Value entry = m_codes.value(id);
        if (entry.get(QStringLiteral("movieId")).toString() == movieId &&
            entry.get(QStringLiteral("userId")).toString() == number)
            found.append(entry);
    }
    return list(found);
}

rt::Value TicketDestination::giveAway(const rt::ValueList& arguments, const Session& session)
{
    const QString own = numberOf(session);
    const QString id = rt::textArgument(arguments, 0);
    const QString recipient = rt::textArgument(arguments, 3);
    // The length test is needed beside the digit test, since all_of is true for an empty text.
    // Recipient checks come before the ticket is looked up, so a bad number is reported even for
    // an unknown ticket.
    if (recipient.size() != 11 ||
        !std::all_of(recipient.cbegin(), recipient.cend(), [](QChar c) { return c.isDigit(); }))
        throw ServiceException(GIVE_AWAY_CODE, QStringLiteral("手机号码格式不正确"));
    if (recipient == own)
        throw ServiceException(GIVE_AWAY_CODE, QStringLiteral("不能赠送给自己"));
    for (Ticket& ticket : m_tickets)
        if (ticket.id == id) {
            // Only the session's own ticket moves, whatever owner the call names.
            if (ticket.owner != own || rt::textArgument(arguments, 1) != own)
                throw ServiceException(REFUSED_CODE, REFUSED);
            // Changing the owner in place moves the ticket: from the next call on, tickets() lists
            // it for the recipient and no longer for the giver.
            ticket.owner = recipient;
            return rt::Value(true);
        }
    throw ServiceException(REFUSED_CODE, REFUSED);
}

// Looks up an entry code for its holder and plays the scan of q2. The id is compared before the
// counter is touched, so other codes stay uncounted, and refused calls throw before reaching it.
// The count is raised before it is compared, so the call that reaches SCANNED_AT_POLL already
// answers "1".
rt::Value TicketDestination::code(const QString& id, const Session& session)
{
    const QString own = numberOf(session);
    // An id that is not in the map gives a default value, which the nullish test refuses just like
    // a code of another number.
    const rt::Value found = m_codes.value(id);
    if (found.isNullish() || found.get(QStringLiteral("userId")).toString() != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    // The sample's second code is scanned while the holder watches it.
    if (id == m_codeOrder.value(1) && ++m_polls[id] >= SCANNED_AT_POLL)
        found.set(QStringLiteral("entryScanningState"), rt::Value(QStringLiteral("1")));
    return found;
}

} // namespace devserver
