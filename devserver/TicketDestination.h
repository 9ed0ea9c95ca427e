#pragma once

#include "devserver/DestinationRegistry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace devserver {

// The e-ticket destinations. Tickets are keyed by the holder's mobile
// number, which is the user name of the holder's sign-in; the numbers the
// client sends are checked against the session's own and never trusted:
// a peer that took them as they come would show and hand away anybody's
// tickets.
//
// "ticketV3ClientServiceRO" (signed-in sessions only):
// - "allowedBuyOnline" (): {allowedBuyOnline: false}.
// - "getUserGroupedTickets" (number): one record per screening held.
// - "getUserTickets" (MOVIE_ID, number) and "getQrCodeList" (MOVIE_ID,
//   number): the single tickets, and the entry codes (ScanningResult).
// - "giveAway" (ID, OWNER, MOVIE_ID, recipient): moves the session's own
//   ticket to the recipient; faults for a recipient that is not 11 digits,
//   is the holder, or for a ticket not the session's (given already).
// - "setUserTicketNotify" (ID, "1" or "0"): the session's ticket only.
// - "getScanningResult" (code id): the code; the sample's second code reads
//   scanned from its third poll on.
// - "getSeatPosition" (code id): {seatMapUrl, x, y}.
// - "getChatList" (MOVIE_ID): the screening's community posts.
// "ticketClientServiceRO" "getCinemaOrganization" (code): [the cinema].
// A number other than the session's is refused with a fault.
//
// Sample: SAMPLE_NUMBER holds two showings of one film, three tickets for
// the first (the first with its reminder on) and one for the second; the
// first showing has three entry codes, the first scanned.
class TicketDestination {
public:
    static inline const QString NAME = QStringLiteral("ticketV3ClientServiceRO");
    static inline const QString CINEMA_NAME = QStringLiteral("ticketClientServiceRO");
    static inline const QString CODE_CLASS = QStringLiteral("qiv.vesk.ticket.vo.ScanningResult");
    // The sample e-ticket holder's number, the one the sign-in samples use.
    static inline const QString SAMPLE_NUMBER = QStringLiteral("13800138000");
    static inline const QString SAMPLE_SHOWING = QStringLiteral("m1");
    static inline const QString SAMPLE_SECOND_SHOWING = QStringLiteral("m2");
    static inline const QString SAMPLE_CINEMA_CODE = QStringLiteral("c1");
    // The poll at which the sample's waiting code turns scanned.
    static constexpr int SCANNED_AT_POLL = 3;
    static inline const QString REFUSED = QStringLiteral("无权访问");

    explicit TicketDestination(DestinationRegistry& destinations);

    // The folder, below the server's root, of the entry codes' pictures.
    static inline const QString PICTURE_FOLDER = QStringLiteral("images/ticket/");
    // The PNG of an entry code's picture by its path (PICTURE_FOLDER and the
    // code's id, ".png"); empty when none.
    QByteArray picture(const QString& path) const { return m_pictures.value(path); }
    // The text an entry code's picture encodes.
    static QString codeText(const QString& id) { return QStringLiteral("VESK-TICKET-") + id; }

    // The holder (mobile number) of a ticket by its id; empty when none.
    QString holderOf(const QString& ticketId) const;

private:
    struct Ticket {
        QString id;
        QString owner;
        QString movieId;
        QString notify;
    };
    // The session's own number; a fault when the call names another.
    static QString numberOf(const Session& session);
    static QString checkedNumber(const rt::ValueList& arguments, int index, const Session& session);
    rt::Value groupedTickets(const QString& number) const;
    rt::Value tickets(const QString& movieId, const QString& number) const;
    rt::Value codes(const QString& movieId, const QString& number) const;
    rt::Value giveAway(const rt::ValueList& arguments, const Session& session);
    rt::Value code(const QString& id, const Session& session);

    QList<Ticket> m_tickets;
    // Entry codes by id, with their holder and screening.
    QHash<QString, rt::Value> m_codes;
    QList<QString> m_codeOrder;
    QHash<QString, int> m_polls;
    QHash<QString, QByteArray> m_pictures;
};

} // namespace devserver
