#include "orderactions.h"

#include "api/apibase.h"
#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "db/ordermessagedao.h"
#include "db/ordersavestore.h"
#include "feedback/possound.h"
#include "feedback/saveux.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/carttotals.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <chrono>

using namespace std::chrono_literals;

namespace OrderActions {

namespace {

// The quantity the server holds for a posted line that was saved before (its saved copy
// still in the order), or nothing for a line that is new.
std::optional<double> savedQuantity(const ModelOrderDoc &doc, const Json &posted)
{
    const QString uid = readText(posted, "uid");
    if (uid.isEmpty())
        return std::nullopt;
    for (const OrderModel &l : doc.productorders) {
        if (l.uid == uid && l.status.isEmpty())
            return l.qty;
    }
    return std::nullopt;
}

// The quantity of a posted line the kitchen already has a ticket for while the server has
// not confirmed it (kept on disk, so it holds across a restart).
std::optional<double> ticketedQuantity(OrderSaveStore &memory, const QString &uid)
{
    try {
        return memory.ticketed(uid);
    } catch (const std::exception &e) {
        logapp(QStringLiteral("line memory not read: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The lines of the server's open order of a table, by uid, with their quantities; none when
// it has no order or cannot be asked (then every line counts as not held).
QCoro::Task<QHash<QString, double>> serverLines(QNetworkAccessManager *network, QString table,
                                                QString store)
{
    QHash<QString, double> out;
    ApiClient api(network);
    const Json orders = co_await api.getordersApi(table, store);
    if (!orders.is_array())
        co_return out;
    for (const Json &doc : orders) {
        const Json *lines = jsonField(doc, "productorders");
        if (!lines || !lines->is_array())
            continue;
        for (const Json &line : *lines) {
            const QString uid = readText(line, "uid");
            if (!uid.isEmpty())
                out[uid] += readTolerantNumber(line, "qty");
        }
    }
    co_return out;
}

} // namespace

NotiOrderOneItem kitchenLine(const Json &line, const QString &table, const QString &toUser,
                             const QDateTime &now)
{
    NotiOrderOneItem k;
    k.ids = table + QLatin1Char('_') + generateCode();
    k.toUser = toUser;
    k.sender = table;
    k.createdAt = now.toString(Qt::ISODateWithMs);
    k.item = readText(line, "id");
    k.name = readText(line, "name");
    k.qty = readText(line, "qty");
    k.total = readText(line, "total");
    k.printer = readText(line, "printname");
    k.remark = readText(line, "remark");
    return k;
}

QCoro::Task<SaveResult> orderinsertorder(Session &session, QList<ModelOrderDoc> ordersdoc,
                                         std::function<void()> closeOrderScreen)
{
    SaveResult result;
    if (session.busy().isBusy()) {
        result.outcome = SaveOutcome::Busy;
        co_return result;
    }
    if (ordersdoc.isEmpty())
        co_return result;
    SaleBusy::Guard flag(session.busy());
    if (!flag.held()) {
        result.outcome = SaveOutcome::Busy;
        co_return result;
    }
    SaveUX::showSavingDialog();

    LogicBloc *logic = &session.logic();
    QPointer<OnlineBloc> online(&session.online());
    result.outcome = SaveOutcome::Failed;
    bool failedUnexpectedly = false;
    try {
        // A new line gets its id when it is first posted and keeps it in the order, so a save
        // whose answer was lost posts the same lines again and the server stores them once.
        QList<OrderModel> named;
        for (ModelOrderDoc &doc : ordersdoc) {
            for (OrderModel &l : doc.productorders) {
                if (l.uid.isEmpty() && l.status == QLatin1String("new")) {
                    do {
                        l.uid = QStringLiteral("L") + generateCode();
                    } while (std::any_of(named.cbegin(), named.cend(),
                                         [&](const OrderModel &n) { return n.uid == l.uid; }));
                    named.append(l);
                }
            }
        }
        if (!named.isEmpty())
            logic->add(OrderEventload{QStringLiteral("lineids"), {}, {}, named});

        // Only lines with a status go out: the divider and lines already saved stay home.
        Json docs = Json::array();
        for (const ModelOrderDoc &doc : std::as_const(ordersdoc)) {
            ModelOrderDoc posted = doc;
            posted.productorders.removeIf([](const OrderModel &l) { return l.status.isEmpty(); });
            docs.push_back(posted.toJson());
        }

        const Json &firstLines = docs.front()["productorders"];
        if (firstLines.empty()) {
            logic->add(ClearOrderEventload{});
            SaveUX::closeSavingDialog();
            SaveUX::showResultSnack(true);
            if (closeOrderScreen)
                closeOrderScreen();
            result.outcome = SaveOutcome::NothingNew;
            co_return result;
        }

        const QString userId = storeIdOf(logic->state());
        const QString table = logic->state().tableopen;
        for (Json &doc : docs) {
            doc["table"] = sstr(table);
            doc["store"] = sstr(userId);
        }
        TableModel summary;
        summary.id = readText(docs.front(), "table");
        summary.total = docs.front().value("total", 0.0);
        summary.status = QStringLiteral("2");

        // The kitchen lines are made before the order leaves and stored with it, in one
        // transaction: a till stopped before the answer prints them at its next start.
        const QList<PrinterConfig> printers = logic->state().printers;
        const QString toUser = readText(docs.front(), "store");
        const QDateTime madeAt = session.now();
        OrderSaveStore &memory = session.saves();
        QList<NotiOrderOneItem> kitchen;
        QStringList kitchenUids;
        QHash<QString, OrderSaveStore::Ticketed> ticketedNow;
        QStringList postedUids;
        QSet<QString> usedIds;
        for (const Json &line : docs.front()["productorders"]) {
            const QString uid = readText(line, "uid");
            if (!uid.isEmpty())
                postedUids << uid;
            const QString printer = readText(line, "printname");
            if (printer.isEmpty())
                continue;
            const bool configured
                = std::any_of(printers.cbegin(), printers.cend(), [&](const PrinterConfig &p) {
                      return p.name == printer && p.printkitchen;
                  });
            if (!configured)
                continue;
            // A saved line whose quantity was raised: the kitchen cooks only what was added;
            // a lowered quantity sends nothing new to the kitchen. A line posted again after a
            // save whose answer was lost (before a restart or after it) was ticketed then.
            Json ticket = line;
            std::optional<double> before = savedQuantity(ordersdoc.front(), line);
            if (const std::optional<double> had = ticketedQuantity(memory, uid))
                before = std::max(before.value_or(0), *had);
            const double qty = readTolerantNumber(line, "qty");
            // Until the server confirms the line, what the kitchen has is remembered.
            if (!uid.isEmpty())
                ticketedNow.insert(uid,
                                   {std::max(qty, before.value_or(0)), readText(line, "name")});
            if (before) {
                const double added = qty - *before;
                if (added <= 0)
                    continue;
                ticket["qty"] = added;
                ticket["total"] = added * readTolerantNumber(line, "sale");
            }
            // Lines of one save are made within the same millisecond; the queue merges by
            // key, so a repeated random tail would silently drop a ticket.
            NotiOrderOneItem k = kitchenLine(ticket, table, toUser, madeAt);
            while (usedIds.contains(k.ids))
                k.ids = table + QLatin1Char('_') + generateCode();
            usedIds.insert(k.ids);
            kitchen.append(k);
            kitchenUids.append(uid);
        }

        OrderSaveStore::HeldSave held;
        held.saveId = QStringLiteral("S") + generateCode();
        held.store = toUser;
        held.table = table;
        held.createdAt = madeAt.toString(Qt::ISODateWithMs);
        for (qsizetype i = 0; i < kitchen.size(); ++i)
            held.lines.append({kitchen[i], kitchenUids[i]});
        bool stored = false;
        // A save with nothing for the kitchen has nothing to keep.
        if (!kitchen.isEmpty() || !ticketedNow.isEmpty()) {
            try {
                memory.hold(held, ticketedNow);
                memory.setWaiting(held.saveId, true);
                stored = true;
            } catch (const std::exception &e) {
                // The disk refused: the save goes on and its lines print from memory.
                logapp(QStringLiteral("kitchen line not stored: ") + QString::fromUtf8(e.what()));
            }
        }

        ApiClient api(session.network());
        const Json answer = co_await api.postordersApi(docs);
        const bool ok = isSuccess(answer);
        if (!ok) {
            SaveUX::closeSavingDialog();
            SaveUX::showResultSnack(false);
            PosSound::playError();
        }
        result.outcome = ok ? SaveOutcome::Saved : SaveOutcome::Failed;

        // Any answer, a failure and a time-out included, sends the lines to the kitchen: the
        // kitchen works while the server cannot take the order. A confirmed save settles the
        // line memories; an unconfirmed one keeps them for the retry.
        if (stored) {
            try {
                memory.release(held.saveId, ok ? postedUids : QStringList());
            } catch (const std::exception &e) {
                logapp(QStringLiteral("kitchen lines not released: ")
                       + QString::fromUtf8(e.what()));
            }
            memory.setWaiting(held.saveId, false);
        }
        if (!kitchen.isEmpty()) {
            // A line that could not be stored still prints from memory while the app runs.
            if (online)
                online->add(eventOrderMsg{QStringLiteral("add"), kitchen, {}});
            result.kitchenLinesMade = true;
            result.kitchenLinesQueued = int(kitchen.size());
            result.kitchenLinesNotStored = stored ? 0 : int(kitchen.size());
        }

        if (ok) {
            for (ModelOrderDoc doc : std::as_const(ordersdoc)) {
                doc.productorders.removeIf(
                    [](const OrderModel &l) { return l.id == QLatin1String("-----"); });
                for (OrderModel &l : doc.productorders)
                    l.status.clear();
                result.saved.append(doc);
            }
            PosSound::playloadComplete();
            logic->add(TableEventload{QStringLiteral("update"), {summary}});
            logic->add(ClearOrderEventload{});
            SaveUX::closeSavingDialog();
            SaveUX::showResultSnack(true);
            if (closeOrderScreen)
                closeOrderScreen();
        } else {
            SaveUX::closeSavingDialog();
        }
        if (result.kitchenLinesNotStored > 0) {
            logapp(QStringLiteral("kitchen lines kept in memory only: %1")
                       .arg(result.kitchenLinesNotStored));
            ToastUi::showGlassPopup(
                //: English original; faithful translation
                QCoreApplication::translate(
                    "OrderActions",
                    "A kitchen ticket could not be saved on this device. It prints while the "
                    "app stays open; do not close the app until it has printed."),
                QStringLiteral("warning"));
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("order save failed: ") + QString::fromUtf8(e.what());
        failedUnexpectedly = true;
    }
    if (failedUnexpectedly) {
        SaveUX::closeSavingDialog();
        SaveUX::showResultSnack(false);
        PosSound::playError();
        result.outcome = SaveOutcome::Failed;
    }
    co_return result;
}

bool hasUnconfirmedTickets(OrderSaveStore &memory, const ModelOrderDoc &doc)
{
    return std::any_of(doc.productorders.cbegin(), doc.productorders.cend(),
                       [&](const OrderModel &l) {
                           return !l.uid.isEmpty() && l.status == QLatin1String("new")
                               && ticketedQuantity(memory, l.uid).has_value();
                       });
}

QString unconfirmedText(const QList<UnconfirmedLine> &lines)
{
    if (lines.isEmpty())
        return {};
    QStringList tables;
    QHash<QString, QStringList> items;
    for (const UnconfirmedLine &l : lines) {
        if (!tables.contains(l.table))
            tables.append(l.table);
        bool number = false;
        const double qty = l.qty.toDouble(&number);
        items[l.table].append(l.name + QStringLiteral(" ×")
                              + (number ? formatNumberQty(qty) : l.qty));
    }
    //: English original; faithful translation. Followed by one line per table
    QString text = QCoreApplication::translate(
        "OrderActions",
        "The kitchen has tickets for these items, but the server does not have them in the "
        "table's order. Check each order and add what is missing:");
    for (const QString &table : std::as_const(tables)) {
        text += QLatin1Char('\n')
            //: English original; faithful translation. %1: the table, %2: the items
            + QCoreApplication::translate("OrderActions", "Table %1: %2")
                  .arg(table, items.value(table).join(QStringLiteral(", ")));
    }
    return text;
}

QCoro::Task<QList<UnconfirmedLine>> resumeKitchenLines(Session &session)
{
    QList<UnconfirmedLine> named;
    QPointer<Session> alive(&session);
    QPointer<OnlineBloc> online(&session.online());
    OrderSaveStore &memory = session.saves();
    // Lines queued before the stop print again; one that was printing then is marked.
    try {
        const QList<NotiOrderOneItem> stored = session.kitchenLines().getOldestAll();
        if (!stored.isEmpty())
            online->add(eventOrderMsg{QStringLiteral("add"), stored, {}});
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error loading orders from SQLite: ")
                + QString::fromUtf8(e.what());
    }

    QList<OrderSaveStore::HeldSave> held;
    QList<OrderSaveStore::Memory> memories;
    try {
        held = memory.heldSaves();
        // The line memories left by saves that got an answer but no confirmation (a failure,
        // a time-out): their order went with the till that stopped, so they are compared
        // once, at the first start of the process; later the order is still on screen.
        if (memory.takeFirstStart())
            memories = memory.memories();
    } catch (const std::exception &e) {
        logapp(QStringLiteral("held saves not read: ") + QString::fromUtf8(e.what()));
        co_return named;
    }

    // The server's own view of each table concerned, asked once: which lines it holds, and
    // how many of each.
    QHash<QString, QHash<QString, double>> views;
    const auto viewKey = [](const QString &store, const QString &table) {
        return store + QLatin1Char('/') + table;
    };
    QList<std::pair<QString, QString>> tables;
    for (const OrderSaveStore::HeldSave &save : std::as_const(held))
        tables.append({save.store, save.table});
    for (const OrderSaveStore::Memory &m : std::as_const(memories))
        tables.append({m.store, m.table});
    for (const auto &[store, table] : std::as_const(tables)) {
        const QString key = viewKey(store, table);
        if (views.contains(key))
            continue;
        QHash<QString, double> lines = co_await serverLines(session.network(), table, store);
        if (!alive || !online)
            co_return named;
        views.insert(key, lines);
    }

    // Every line is compared first and the cashier told, then the lines are released: a till
    // stopped in between tells again at its next start rather than not at all.
    struct Settled
    {
        QString saveId;
        QStringList confirmed;
        QList<NotiOrderOneItem> lines;
    };
    QList<Settled> settled;
    QStringList forget;
    QStringList told;
    QSet<QString> compared;
    for (const OrderSaveStore::HeldSave &save : std::as_const(held)) {
        const QHash<QString, double> onServer = views.value(viewKey(save.store, save.table));
        Settled done{save.saveId, {}, {}};
        for (const OrderSaveStore::HeldLine &h : save.lines) {
            done.lines.append(h.line);
            compared.insert(h.lineUid);
            const double kitchenHas
                = ticketedQuantity(memory, h.lineUid).value_or(h.line.qty.toDouble());
            if (!h.lineUid.isEmpty() && onServer.contains(h.lineUid)
                && onServer.value(h.lineUid) >= kitchenHas) {
                done.confirmed.append(h.lineUid);
                continue;
            }
            named.append({save.table, h.line.name, h.line.qty});
            // A line the server never got is not posted again (the order it was in is gone
            // with the till); its memory would only shadow a later line. One the server holds
            // fewer of keeps it, so raising that line again tickets only what is new.
            if (onServer.contains(h.lineUid))
                told.append(h.lineUid);
            else
                forget.append(h.lineUid);
        }
        settled.append(done);
    }
    for (const OrderSaveStore::Memory &m : std::as_const(memories)) {
        if (compared.contains(m.uid))
            continue;
        const QHash<QString, double> onServer = views.value(viewKey(m.store, m.table));
        if (onServer.contains(m.uid) && onServer.value(m.uid) >= m.ticketed) {
            forget.append(m.uid);
        } else if (!onServer.contains(m.uid)) {
            named.append({m.table, m.name, QString::number(m.ticketed)});
            forget.append(m.uid);
        } else if (!m.named) {
            named.append({m.table, m.name, QString::number(m.ticketed - onServer.value(m.uid))});
            told.append(m.uid);
        }
    }
    if (!named.isEmpty()) {
        logapp(QStringLiteral("kitchen lines the server does not hold: %1").arg(named.size()));
        ToastUi::showGlassPopup(unconfirmedText(named), QStringLiteral("warning"));
    }
    try {
        for (const Settled &done : std::as_const(settled))
            memory.release(done.saveId, done.confirmed);
        memory.forgetLines(forget);
        memory.markNamed(told);
    } catch (const std::exception &e) {
        logapp(QStringLiteral("held save not released: ") + QString::fromUtf8(e.what()));
    }
    // Printed whether the server holds them or not: the kitchen must not wait on it.
    for (const Settled &done : std::as_const(settled)) {
        if (!done.lines.isEmpty())
            online->add(eventOrderMsg{QStringLiteral("add"), done.lines, {}});
    }
    co_return named;
}

QCoro::Task<bool> cancelSavedQuantity(Session &session, QString documentId, OrderModel line,
                                      double cancelled)
{
    LogicBloc *logic = &session.logic();
    const double before = line.qty;
    OrderModel changed = line;
    changed.qty = before - std::min(cancelled, before);
    changed.total = line.sale * changed.qty;
    logic->add(OrderEventload{QStringLiteral("updateqty"), {}, {}, {changed}});

    co_await QCoro::sleepFor(500ms);
    const QList<ModelOrderDoc> docs = logic->state().ordersdoc;
    const double orderTotal = docs.isEmpty() ? 0 : sumOrdertotal(docs.first()).total;
    const QString store = storeIdOf(logic->state());
    const bool remove = before <= 1;
    const Json values = {{"action", remove ? "delete" : "update"},
                         {"store", sstr(store)},
                         {"uid", sstr(documentId)},
                         {"pid", sstr(line.uid)},
                         {"qty", wireNumber(changed.qty)},
                         {"saletotal", wireNumber(changed.total)},
                         {"total", wireNumber(orderTotal)}};
    ApiRukClient api(session.network());
    const Json answer = co_await api.deleteItemordersApi(values);
    const bool ok = isSuccess(answer);
    if (ok && remove) {
        logic->add(OrderEventload{QStringLiteral("delete"), {}, {}, {line}});
        PosSound::playRemoveNotify();
    }
    co_return ok;
}

} // namespace OrderActions
