#pragma once

// A till's real-time side against real peers: the back-end simulator's Socket.IO server, the
// virtual printers, a session on files in a temporary folder. Shared by the
// end-to-end suite and the burst benchmark.
//
// Needs RUKVAD_SOURCE_DIR (the simulator) and ESCPOS_SIM (the virtual printer) defined.

#include "cuelog.h"
#include "escpossim.h"
#include "feedback/possound.h"
#include "printing/renderimagereceipt.h"
#include "signedintill.h"
#include "simulator.h"

#include <QCryptographicHash>
#include <QHash>
#include <QNetworkReply>

#include <memory>

namespace realtimetill {

inline const QString kStore = QStringLiteral("demo-store-0001");

inline PrinterConfig networkPrinter(const QString &name, quint16 port, bool kitchen)
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_") + name;
    c.name = name;
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = QStringLiteral("80 mm");
    c.printReceipts = !kitchen;
    c.printkitchen = kitchen;
    return c;
}

// A key for what a ticket shows above its print time: the rows down to the last full-width
// rule (the table, the heading and the items), so a printed job can be matched to its line
// whenever it was printed.
inline QByteArray ticketKey(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0);
    int rule = -1;
    for (int y = image.height() - 1; y >= 0 && rule < 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bool solid = true;
        for (int x = 20; x < image.width() - 20 && solid; ++x)
            solid = (row[x] & 0xFFFFFF) == (black & 0xFFFFFF);
        if (solid)
            rule = y;
    }
    if (rule < 0)
        return {};
    const QImage top = image.copy(0, 0, image.width(), rule + 1);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < top.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(top.constScanLine(y)), top.width() * 4));
    return hash.result();
}

// The key of the ticket a line should print as on 80 mm paper.
inline QByteArray expectedTicketKey(const NotiOrderOneItem &line)
{
    return ticketKey(RenderImageReceipt::threshold(
        RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), 576)));
}

// One item of a customer order as the ordering page sends it.
inline Json orderItem(const QString &id, const QString &name, int qty, double total,
                      const QString &printer, const QString &remark = {})
{
    Json item = Json::object();
    item["id"] = sstr(id);
    item["name"] = sstr(name);
    item["qty"] = qty;
    item["total"] = total;
    item["printer"] = sstr(printer);
    if (!remark.isEmpty())
        item["remark"] = sstr(remark);
    return item;
}

inline Json customerOrder(const QString &table, const QString &group, Json items)
{
    Json payload = Json::object();
    payload["sender"] = sstr(table);
    payload["toUser"] = sstr(group);
    payload["message"] = std::move(items);
    return payload;
}

// The part of a line its ticket shows.
inline NotiOrderOneItem shownLine(const QString &table, const Json &item)
{
    NotiOrderOneItem line;
    line.sender = table;
    line.name = qstr(item.value("name", std::string()));
    line.qty = QString::number(item.value("qty", 0));
    line.remark = qstr(item.value("remark", std::string()));
    return line;
}

// The signed-in till: a session signed in to the simulator's demo store, with its print
// worker and its socket session running. Every line that ever entered the queue is remembered.
class Till : public QObject
{
public:
    BackendSimulator sim;
    std::unique_ptr<SignedInTill> till;
    // The session's own, for the suites' convenience.
    LogicBloc *logic = nullptr;
    OnlineBloc *online = nullptr;
    OrderMessageDao *dao = nullptr;
    SocketService *socket = nullptr;
    QHash<QString, NotiOrderOneItem> seen;
    QStringList cues;

    bool start(QString *error)
    {
        if (!sim.start(error))
            return false;
        sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(cues));
        till = std::make_unique<SignedInTill>();
        Session &session = till->session();
        logic = &session.logic();
        online = &session.online();
        dao = &session.kitchenLines();
        socket = &session.socket();
        QObject::connect(online, &OnlineBloc::stateChanged, this, [this] {
            for (const NotiOrderOneItem &line : online->state().orderoflineitem)
                seen.insert(line.ids, line);
        });
        if (!till->signIn()) {
            *error = QStringLiteral("the till did not sign in");
            return false;
        }
        syncAwait(session.startPrinting());
        online->add(loadSocket{});
        return true;
    }

    // The socket ids the server saw register the store, oldest first.
    [[nodiscard]] QStringList registrations() const
    {
        QStringList ids;
        for (const Json &r : sim.requests()) {
            if (r.value("event", "") == "register" && r.value("userId", "") == sstr(kStore))
                ids << qstr(r.value("socket", std::string()));
        }
        return ids;
    }

    [[nodiscard]] bool idle() const
    {
        return online->state().orderoflineitem.isEmpty() && dao->getOldestAll().isEmpty();
    }
};

} // namespace realtimetill
