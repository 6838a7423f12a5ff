#include "orderactions.h"

#include "api/apibase.h"
#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "db/ordermessagedao.h"
#include "feedback/possound.h"
#include "feedback/saveux.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/carttotals.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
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
        } else {
            PosSound::playloadComplete();
            logic->add(TableEventload{QStringLiteral("update"), {summary}});
            logic->add(ClearOrderEventload{});
            SaveUX::closeSavingDialog();
            SaveUX::showResultSnack(true);
            if (closeOrderScreen)
                closeOrderScreen();
        }
        result.outcome = ok ? SaveOutcome::Saved : SaveOutcome::Failed;

        // The kitchen works from these whether or not the server took the order.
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
            NotiOrderOneItem k = kitchenLine(line, table, toUser, madeAt);
            while (usedIds.contains(k.ids))
                k.ids = table + QLatin1Char('_') + generateCode();
            usedIds.insert(k.ids);
            kitchen.append(k);
        }
        if (!kitchen.isEmpty()) {
            const int stored = co_await storeKitchenLines(&session.kitchenLines(), kitchen);
            if (stored > 0 && online)
                online->add(eventOrderMsg{QStringLiteral("add"), kitchen, {}});
            SaveUX::closeSavingDialog();
            result.kitchenLinesMade = true;
            result.kitchenLinesQueued = stored > 0 ? int(kitchen.size()) : 0;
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
