#include "orderactions.h"

#include "api/apibase.h"
#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "db/ordermessagedao.h"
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

// Each line in turn through the store's write queue; the number stored.
QCoro::Task<int> storeKitchenLines(OrderMessageDao *dao, QList<NotiOrderOneItem> lines)
{
    if (!dao)
        co_return 0;
    int stored = 0;
    for (const NotiOrderOneItem &line : std::as_const(lines)) {
        qint64 rowId = 0;
        try {
            rowId = co_await dao->insertOrders(line);
        } catch (const std::exception &e) {
            logapp(QStringLiteral("kitchen line not stored: ") + QString::fromUtf8(e.what()));
        }
        if (rowId > 0)
            ++stored;
    }
    co_return stored;
}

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

// The quantity of each posted line (by its id) that the kitchen already has a ticket for.
QHash<QString, double> &ticketedQuantity()
{
    static QHash<QString, double> ticketed;
    return ticketed;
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

        ApiClient api(session.network());
        const Json answer = co_await api.postordersApi(docs);
        const bool ok = isSuccess(answer);
        if (!ok) {
            SaveUX::closeSavingDialog();
            SaveUX::showResultSnack(false);
            PosSound::playError();
        }
        result.outcome = ok ? SaveOutcome::Saved : SaveOutcome::Failed;

        // The kitchen works from these whether or not the server took the order. They are
        // stored before the order leaves the screen, so a crash in between loses no ticket.
        const QList<PrinterConfig> printers = logic->state().printers;
        const QString toUser = readText(docs.front(), "store");
        const QDateTime madeAt = session.now();
        QList<NotiOrderOneItem> kitchen;
        QSet<QString> usedIds;
        for (const Json &line : docs.front()["productorders"]) {
            const QString printer = readText(line, "printname");
            if (printer.isEmpty())
                continue;
            const bool configured
                = std::any_of(printers.cbegin(), printers.cend(), [&](const PrinterConfig &p) {
                      return p.name == printer && p.printkitchen;
                  });
            if (!configured)
                continue;
            // Lines of one save are made within the same millisecond; the queue merges by
            // key, so a repeated random tail would silently drop a ticket.
            // A saved line whose quantity was raised: the kitchen cooks only what was added;
            // a lowered quantity sends nothing new to the kitchen.
            // A line posted again after a save whose answer was lost was ticketed then.
            Json ticket = line;
            const QString uid = readText(line, "uid");
            std::optional<double> before = savedQuantity(ordersdoc.front(), line);
            if (ticketedQuantity().contains(uid))
                before = std::max(before.value_or(0), ticketedQuantity().value(uid));
            const double qty = readTolerantNumber(line, "qty");
            // Until the server confirms the line, what the kitchen has is remembered here.
            if (!uid.isEmpty() && ok)
                ticketedQuantity().remove(uid);
            else if (!uid.isEmpty())
                ticketedQuantity().insert(uid, std::max(qty, before.value_or(0)));
            if (before) {
                const double added = qty - *before;
                if (added <= 0)
                    continue;
                ticket["qty"] = added;
                ticket["total"] = added * readTolerantNumber(line, "sale");
            }
            NotiOrderOneItem k = kitchenLine(ticket, table, toUser, madeAt);
            while (usedIds.contains(k.ids))
                k.ids = table + QLatin1Char('_') + generateCode();
            usedIds.insert(k.ids);
            kitchen.append(k);
        }
        int stored = 0;
        if (!kitchen.isEmpty()) {
            stored = co_await storeKitchenLines(&session.kitchenLines(), kitchen);
            // A line that could not be stored still prints from memory while the app runs.
            if (online)
                online->add(eventOrderMsg{QStringLiteral("add"), kitchen, {}});
            result.kitchenLinesMade = true;
            result.kitchenLinesQueued = int(kitchen.size());
            result.kitchenLinesNotStored = int(kitchen.size()) - stored;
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

bool hasUnconfirmedTickets(const ModelOrderDoc &doc)
{
    return std::any_of(
        doc.productorders.cbegin(), doc.productorders.cend(),
        [](const OrderModel &l) { return !l.uid.isEmpty() && ticketedQuantity().contains(l.uid); });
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
