/*
 * Turns one order message into kitchen lines, stores them through the DAO and then announces them
 * to the online bloc. The items are normalised, filtered by the configured kitchen printers and
 * given ids before the first insert. The bloc hears of them in one "add" event after the last
 * insert, and only if at least one row was stored.
 */
#include "printjobrepository.h"

#include <QHash>

#include "db/ordermessagedao.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"

#include <QDateTime>
#include <QPointer>

PrintJobRepositoryImpl::PrintJobRepositoryImpl(OrderMessageDao &dao)
    : m_dao(dao)
{
}

QList<Json> PrintJobRepositoryImpl::_normalizeItems(const Json &value)
{
    QList<Json> items;
    if (value.is_array()) {
        for (const Json &item : value) {
            if (item.is_object())
                items.append(item);
        }
    } else if (value.is_object()) {
        items.append(value);
    } else if (value.is_string()) {
        // With exceptions switched off, unreadable text comes back as a discarded value and ends
        // as an empty list.
        const Json parsed = Json::parse(value.get<std::string>(), nullptr, false);
        // Text that holds another string is refused, so the recursion goes one level deep at most.
        if (!parsed.is_discarded() && !parsed.is_string())
            return _normalizeItems(parsed);
    }
    return items;
}

QCoro::Task<> PrintJobRepositoryImpl::initOneitem(Json message, OnlineBloc *onlineBloc,
                                                  LogicBloc *logicBloc)
{
    const Json *raw = jsonField(message, "message");
    const QList<Json> items = raw ? _normalizeItems(*raw) : QList<Json>{};
    if (items.isEmpty())
        co_return;

    // Made once per message, so all its lines share one group.
    const QString code = generateCode();
    const QString sender = readText(message, "sender");
    const QString group = readText(message, "toUser") + QLatin1Char('_') + code;
    const QList<PrinterConfig> printers = logicBloc->state().printers;

    QList<NotiOrderOneItem> lines;
    // The same product twice in one order (two notes, two portions) makes two tickets: the
    // second and later get their place as a suffix, or the queue would keep only one.
    QHash<QString, int> seen;
    for (const Json &item : items) {
        const QString printer = readText(item, "printer");
        if (printer.isEmpty())
            continue;
        // The name must match exactly, and that same entry must have kitchen printing on.
        const bool kitchen
            = std::any_of(printers.begin(), printers.end(), [&](const PrinterConfig &p) {
                  return p.name == printer && p.printkitchen;
              });
        if (!kitchen)
            continue;
        NotiOrderOneItem line;
        line.ids = sender + QLatin1Char('_') + group + QLatin1Char('_') + readText(item, "id");
        // The count is kept under the id without suffix and starts at 0. For sender A, group B_9
        // and item 7 the ids run A_B_9_7, A_B_9_7_2, A_B_9_7_3.
        if (const int earlier = seen[line.ids]++; earlier > 0)
            line.ids += QLatin1Char('_') + QString::number(earlier + 1);
        line.toUser = group;
        line.sender = sender;
        line.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        line.item = readText(item, "id");
        line.name = readText(item, "name");
        line.qty = readText(item, "qty", QStringLiteral("0"));
        line.total = readText(item, "total", QStringLiteral("0"));
        line.printer = printer;
        line.remark = readText(item, "remark");
        lines.append(line);
    }
    if (lines.isEmpty())
        co_return;

    // The bloc may be destroyed while an insert is awaited; the pointer then turns null and
    // neither the sound nor the event follows.
    QPointer<OnlineBloc> online(onlineBloc);
    int stored = 0;
    for (const NotiOrderOneItem &line : std::as_const(lines)) {
        qint64 rowId = 0;
        // A throwing insert leaves rowId at 0 and the loop goes on, so one failed line does not
        // stop the others from being stored.
        try {
            rowId = co_await m_dao.insertOrders(line);
        } catch (const std::exception &e) {
            logapp(QStringLiteral("kitchen line not stored: ") + QString::fromUtf8(e.what()));
        }
        if (rowId > 0)
            ++stored;
    }
    if (stored > 0 && online) {
        PosSound::playFoodNotifyDebounced();
        online->add(eventOrderMsg{QStringLiteral("add"), lines, {}});
    }
}
