/*
 * Switches Lao QR on when the shop does not have it yet, then sells the second table's products
 * and has them paid by scanning. Clicks go through the walkthrough's own helpers, while the blocs
 * and the session are only read, to know when a step has taken effect. The first await that gives
 * false ends the chain and the caller gets false. The order is saved and its table reopened before
 * paying, so the total comes from the saved order.
 */
#include "app.h"
#include "payments/laoqrpayment.h"
#include "payments/settlement.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "walkthrough.h"

#include <cstdio>

// Clicks nothing when the state already has Lao QR on, so the screen then stays where it was.
// Otherwise it fills in the settings, saves, and ends on the home entry of the drawer, from where
// the caller opens a table.
QCoro::Task<bool> Walkthrough::switchLaoQrOn()
{
    OnlineBloc &online = m_app.onlineBloc();
    if (online.state().laoqrcodepayer())
        co_return true;
    // The shop connects its bank QR in the general settings: the switch asks for the merchant
    // ids the bank gave it.
    if (!co_await drawerTo(QStringLiteral("setting")))
        co_return false;
    if (!co_await tap(QStringLiteral("settingItem2")))
        co_return false;
    if (!co_await tap(QStringLiteral("bankQrSwitch")))
        co_return false;
    if (!co_await fill(QStringLiteral("evqrMcid"), QStringLiteral("mch5d2e7d1f6b88")))
        co_return false;
    if (!co_await fill(QStringLiteral("evqrMcc"), QStringLiteral("5812")))
        co_return false;
    if (!co_await step(QStringLiteral("laoqr-bank-settings")))
        co_return false;
    if (!co_await tap(QStringLiteral("evqrSave")))
        co_return false;
    // The click on save is not taken as success: the wait ends once the shop's state itself reads
    // as switched on.
    if (!co_await reach(
            QStringLiteral("Lao QR switched on"), [&] { return online.state().laoqrcodepayer(); },
            QStringLiteral("laoqr-switched-on")))
        co_return false;
    if (!co_await tap(QStringLiteral("appBarBack")))
        co_return false;
    const bool home = co_await drawerTo(QStringLiteral("home"));
    co_return home;
}

QCoro::Task<bool> Walkthrough::payByLaoQr()
{
    LogicBloc &logic = m_app.logicBloc();
    Session *session = m_app.session();
    if (!co_await switchLaoQrOn())
        co_return false;
    const QString table = m_script.laoQrTable;
    if (!co_await openTable(table, QStringLiteral("laoqr-table-open")))
        co_return false;
    for (const QString &sku : std::as_const(m_script.laoQrProducts)) {
        if (!co_await addProduct(sku))
            co_return false;
    }
    if (!co_await saveOrder(QStringLiteral("laoqr-saved")))
        co_return false;
    if (!co_await openTable(table, QStringLiteral("laoqr-table-reopened")))
        co_return false;
    // Stops here when the reopened table shows no order, before the payment screen is opened for
    // nothing.
    if (logic.state().ordersdoc.isEmpty())
        co_return failed(QStringLiteral("table %1 did not show its saved order").arg(table));
    // Read before paying, because the settlement empties this order list.
    const double total = ordersTotal(logic.state().ordersdoc);

    if (!co_await tap(QStringLiteral("payButton")))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the payment screen"),
            [this] { return currentScreenName() == QLatin1String("receiptScreen"); },
            QStringLiteral("laoqr-payment")))
        co_return false;
    if (!co_await tap(QStringLiteral("payType")))
        co_return false;
    if (!co_await shown(QStringLiteral("payMethod_06")))
        co_return false;
    if (!co_await step(QStringLiteral("laoqr-payment-methods")))
        co_return false;
    if (!co_await tap(QStringLiteral("payMethod_06")))
        co_return false;
    LaoQrPayment &laoQr = session->laoQr();
    if (!co_await shown(QStringLiteral("evqrCode"), 15000))
        co_return false;
    if (!co_await step(QStringLiteral("laoqr-code")))
        co_return false;
    // Copied while the code is on screen, for the line printed after the popup has closed.
    const QString code = laoQr.payload();

    // The customer pays; the bank's confirmation settles the bill by itself.
    Settlement *settlement = &session->settlement();
    SaleBusy &busy = session->busy();
    // All four must hold at the same look. Back on the main screen with the order still listed,
    // for instance, is not settled yet, nor is an emptied order while the sale is still busy.
    const auto settled = [&] {
        return currentScreenName() == QLatin1String("mainScreen") && !laoQr.popupOpen()
            && logic.state().ordersdoc.isEmpty() && !busy.isBusy();
    };
    if (!co_await waitFor(QStringLiteral("the bank's confirmation and the settlement"), settled,
                          30000))
        co_return failed(QStringLiteral("no confirmation came (a simulator confirms by itself "
                                        "with --laoqr-confirm-after)"));
    // Printing is waited for separately, since the settled condition does not look at it.
    if (!co_await reach(
            QStringLiteral("the receipt and the drawer"),
            [&] { return !settlement->isPrinting(); }, QStringLiteral("laoqr-settled"), 30000))
        co_return false;
    std::printf("walkthrough: table %s, total %s, paid by Lao QR, code %s\n", qPrintable(table),
                qPrintable(QString::number(qint64(total))), qPrintable(code));
    std::fflush(stdout);
    co_return true;
}
