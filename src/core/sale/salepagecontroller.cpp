/*
 * Connects the sale page's buttons, scanner and counters to the session: each action reads the
 * current state, decides whether there is something to show and pushes a route on the navigator.
 * The counts are read live from OnlineBloc, while the last seen sizes serve only to decide when to
 * announce a change. Loading receipts is the one asynchronous path; it stores the answer in
 * LogicBloc before opening the list that reads it.
 */
#include "salepagecontroller.h"

#include "orderactions.h"

#include "api/apisaleclient.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "notify/notifyfood.h"
#include "session/session.h"

#include <QDebug>
#include <QPointer>

SalePageController::SalePageController(QObject *parent)
    : SessionController(parent)
{
}

SalePageController::SalePageController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void SalePageController::sessionBound()
{
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &SalePageController::onOnlineState);
    // Called once by hand so the counts already in the state are announced. The stored sizes start
    // at -1, which no list can have, so even two empty lists give a first signal.
    onOnlineState();
}

void SalePageController::onOnlineState()
{
    const OnlineState &s = session()->online().state();
    // OnlineBloc also reports changes that leave these counts alone. Only sizes are compared:
    // going from 3 orders to 4 is announced, replacing one order by another is not.
    if (s.orderoflineitem.size() == m_lastOrders && s.notify.size() == m_lastNotify)
        return;
    m_lastOrders = int(s.orderoflineitem.size());
    m_lastNotify = int(s.notify.size());
    Q_EMIT countersChanged();
}

int SalePageController::ordersCount() const
{
    return session() ? int(session()->online().state().orderoflineitem.size()) : 0;
}

int SalePageController::notifyCount() const
{
    return session() ? int(session()->online().state().notify.size()) : 0;
}

void SalePageController::start()
{
    // Without a session the flag stays unset, so a later call can still do the work.
    if (m_started || !session())
        return;
    m_started = true;
    // Runs on by itself: it outlives this page if the cashier leaves it meanwhile.
    OrderActions::resumeKitchenLines(*session());
}

bool SalePageController::navigate(const QString &route)
{
    return session() && session()->navigator().push(route);
}

bool SalePageController::submitSearch(const QString &text, bool largeScreen)
{
    if (largeScreen)
        return true;
    qDebug().noquote() << QStringLiteral("SCANNED: ") + text;
    return false;
}

bool SalePageController::scanned(const QString &code)
{
    // An empty code is turned away first, because it would equal the id of a unit that has none.
    if (code.isEmpty() || !session())
        return false;
    for (const ProductModel &p : session()->logic().state().products) {
        for (const PriceUnit &u : p.prices) {
            if (u.unitid == code)
                return navigate(QStringLiteral("orders"));
        }
    }
    return false;
}

void SalePageController::viewList()
{
    PosSound::playClickNotify();
    if (!session())
        return;
    const QList<ModelOrderDoc> &docs = session()->logic().state().ordersdoc;
    // An order document may exist without lines, so the lines decide: two empty documents still
    // lead to the notice.
    const bool hasLines = std::any_of(docs.cbegin(), docs.cend(), [](const ModelOrderDoc &d) {
        return !d.productorders.isEmpty();
    });
    if (hasLines) {
        navigate(QStringLiteral("orders"));
        return;
    }
    ToastUi::showGlassPopup(tr("No items to save"), QStringLiteral("error"));
}

void SalePageController::tableButton()
{
    PosSound::playClickNotify();
    Q_EMIT focusClearRequested();
    navigate(QStringLiteral("table"));
}

void SalePageController::notifyfood(const QString &kind)
{
    PosSound::playClickNotify();
    // A kind without a route gives an empty string; the click is heard but no screen opens.
    const QString route = notifyfoodRoute(kind);
    if (!route.isEmpty())
        navigate(route);
}

void SalePageController::openRoute(const QString &route)
{
    PosSound::playClickNotify();
    navigate(route);
}

void SalePageController::openTableQr()
{
    PosSound::playClickNotify();
    if (!session())
        return;
    const QString table = session()->logic().state().tableopen;
    if (!table.isEmpty())
        session()->navigator().push(
            QStringLiteral("tableqr"),
            {{QStringLiteral("tableId"), table}, {QStringLiteral("store"), session()->storeId()}});
}

void SalePageController::loadDataSaleReceiptLater()
{
    PosSound::playClickNotify();
    loadDataSaleReceipt();
}

QCoro::Task<bool> SalePageController::loadDataSaleReceipt()
{
    if (!session())
        co_return false;
    QPointer<SalePageController> self(this);
    QPointer<Session> owner(session());
    FilterModel filter;
    filter.date2 = session()->now();
    // Derived from date2, so the range is exactly 432000 seconds, or five days, from one clock
    // reading.
    filter.date1 = filter.date2.addSecs(-432000);
    filter.id = QStringLiteral("0");
    ApiSaleClient api(session()->network());
    const Json answer = co_await api.salereportdoc(filter, session()->storeId());
    // Both must have survived the request: navigate() is a member call, and the bloc belongs to
    // the session.
    if (!self || !owner)
        co_return false;
    const Json *items = answer.is_object() ? jsonField(answer, "items") : nullptr;
    if (!items || !items->is_array() || items->empty()) {
        ToastUi::showGlassPopup(ToastUi::noDataText(), QStringLiteral("error"));
        co_return false;
    }
    owner->logic().add(AddValueEventAdd{QStringLiteral("receiptdoc"), *items});
    navigate(QStringLiteral("salereceipt"));
    co_return true;
}
