/*
 * Turns the receipts held in the session's LogicBloc into display rows, and runs the network and
 * printing work behind them as QCoro coroutines. Loading puts the server's answer into that state
 * and then opens the list, which receipts() builds afresh on each read; the signals wired in
 * sessionBound() tell a view when to read again. Reprinting and previewing both fetch one sale by
 * id and replace its cashtype with a payment method's name before making pages, which go to the
 * printers or out as data URLs. Without a session the getters fall back to defaults, and loading,
 * printing and previewing return early.
 */
#include "receiptlistcontroller.h"

#include "api/apisaleclient.h"
#include "feedback/possound.h"
#include "feedback/printprogressux.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "models/paymentmethod.h"
#include "printers/printagain.h"
#include "printing/printjobdomain.h"
#include "printing/receiptpages.h"
#include "reports/reportsummary.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/numberformat.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

namespace {

QString errorText(const QString &error)
{
    //: Thai original "เกิดข้อผิดพลาด: "; faithful translation. %1: the error
    return ReceiptListController::tr("An error occurred: %1").arg(error);
}

} // namespace

ReceiptListController::ReceiptListController(QObject *parent)
    : SessionController(parent)
{
}

ReceiptListController::ReceiptListController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void ReceiptListController::sessionBound()
{
    // The receipts are announced only when the Reports bit is in the mask, because each
    // announcement makes a bound view rebuild the whole list. The customer lines are cheap to
    // build, so they are announced on any state change without a test.
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices changed) {
        if (changed & LogicBloc::Reports)
            Q_EMIT receiptsChanged();
        Q_EMIT customerChanged();
    });
    // The titles and subtitles are built with tr() when they are read, so a new language needs a
    // fresh read even though the data is the same.
    connect(session(), &Session::localeChanged, this, [this] {
        Q_EMIT customerChanged();
        Q_EMIT receiptsChanged();
    });
    // A screen reads the list as soon as it is made, which may be before its session is
    // given: it reads again now.
    Q_EMIT receiptsChanged();
    Q_EMIT customerChanged();
}

QVariantList ReceiptListController::receipts() const
{
    QVariantList out;
    if (!session())
        return out;
    // The newest first by their dates, so a server that does not send them in time order still
    // gives the most recent receipt at the top; receipts of one moment stay the last received
    // first. The till's own sales carry their day alone: they come first of their day (they are
    // the ones it settled itself), and a date that does not read goes to the end.
    QList<std::pair<QDateTime, const SaleDocModel *>> docs;
    // A reference, not a copy: docs below keeps pointers into this list, so it must not be changed
    // or replaced before the rows are built.
    const QList<SaleDocModel> &received = session()->logic().state().receiptdoc;
    docs.reserve(received.size());
    // Walking backwards puts the last received first, and the stable sort keeps that order for
    // equal times. Receipts A then B of the same moment enter as B, A and stay so.
    for (auto it = received.crbegin(); it != received.crend(); ++it) {
        QDateTime at = reportsummary::documentTime(it->date);
        // A day without a time is moved to the last millisecond of that day, so in the descending
        // sort it stands above a receipt of 14:00 the same day but below anything from the next
        // day.
        if (at.isValid() && !reportsummary::hasTimeOfDay(it->date))
            at.setTime(QTime(23, 59, 59, 999));
        docs.append({at, &*it});
    }
    std::stable_sort(docs.begin(), docs.end(), [](const auto &a, const auto &b) {
        // Validity is compared before time, so an unreadable date sinks to the end instead of
        // being ranked by whatever value an invalid QDateTime holds.
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first > b.first;
    });
    out.reserve(docs.size());
    for (const auto &[time, it] : docs) {
        // The three-argument arg() fills all the places in one pass, so a "%1" inside a bill
        // number or a customer's name is not taken for a placeholder.
        out << QVariantMap{
            {QStringLiteral("id"), it->id},
            //: %1: the bill's total; th "ยอดบิล %1", lo "ຍອດບິນ %1"
            {QStringLiteral("title"), tr("Bill total %1").arg(formatNumber(it->total))},
            //: %1 the bill's number, %2 the customer, %3 the date: th "เลขที่บิล: %1 •
            //: ลูกค้า: %2 • วันที่: %3", lo "ເລກທີ່ບິນ: %1 • ລູກຄ້າ: %2 • ວັນທີ່: %3"
            {QStringLiteral("subtitle"),
             tr("ID: %1 • Cus: %2 • Date: %3").arg(it->docno, it->sale, it->date)},
        };
    }
    return out;
}

namespace {

// A field of the selected customer as text, whatever its type.
QString customerText(const Json &customer, const char *key)
{
    const Json *v = jsonField(customer, key);
    if (!v || v->is_null())
        return {};
    // A string is taken as it is, since dump() would put quotes around it; other types use their
    // JSON form, so the number 42 gives "42". A missing or null field gives an empty text.
    return v->is_string() ? qstr(v->get<std::string>()) : qstr(v->dump());
}

// Null, a non-object and an object without fields all count as no customer. The two getters below
// rely on this by using an empty object when there is no session.
bool noCustomer(const Json &customer)
{
    return !customer.is_object() || customer.empty();
}

} // namespace

QString ReceiptListController::customerTitle() const
{
    const Json customer = session() ? session()->logic().state().customer : Json::object();
    if (noCustomer(customer))
        //: th "ลูกค้า: เงินสด", lo "ລູກຄ້າ: ເງິນສົດ"
        return tr("Customer: Cash");
    return customerText(customer, "name");
}

QString ReceiptListController::customerSubtitle() const
{
    const Json customer = session() ? session()->logic().state().customer : Json::object();
    if (noCustomer(customer))
        return QStringLiteral("01 : No");
    return QStringLiteral("id:") + customerText(customer, "id") + QStringLiteral(" tel:")
        + customerText(customer, "phone");
}

// The session is what this needs to finish: if the controller goes away during the request, the
// receipts are still stored and the list still opens, and just closeRequested() is skipped.
QCoro::Task<bool> ReceiptListController::loadReceipts()
{
    if (!session())
        co_return false;
    QPointer<ReceiptListController> self(this);
    QPointer<Session> owner(session());
    const QDateTime now = owner->now();
    FilterModel filter;
    // 432000 seconds is 5 × 86400, five days back from the same clock reading that ends the range.
    filter.date1 = now.addSecs(-432000);
    filter.date2 = now;
    filter.id = QStringLiteral("0");
    ApiSaleClient client(owner->network());
    const Json answer = co_await client.salereportdoc(filter, storeIdOf(owner->logic().state()));
    if (!owner)
        co_return false;
    const Json *items = jsonField(answer, "items");
    if (!items || !items->is_array() || items->empty()) {
        ToastUi::showGlassPopup(ToastUi::noDataText(), QStringLiteral("error"));
        co_return false;
    }
    // Stored before the push, so that the list screen finds the new receipts when it first reads
    // them.
    owner->logic().add(AddValueEventAdd{QStringLiteral("receiptdoc"), *items});
    owner->navigator().push(QStringLiteral("salereceipt"));
    if (self)
        Q_EMIT self->closeRequested();
    co_return true;
}

void ReceiptListController::openReceipts()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle, so QML can call this as a plain method.
    loadReceipts();
}

void ReceiptListController::setReprinting(bool on)
{
    if (m_reprinting == on)
        return;
    m_reprinting = on;
    Q_EMIT reprintingChanged();
}

// saleId is taken by value because the coroutine outlives the call; a reference could dangle after
// the first co_await. The steps are fetch, render, print, and on failure an offer to print again.
QCoro::Task<bool> ReceiptListController::reprintReceipt(QString saleId)
{
    if (m_reprinting || !session())
        co_return false;
    // Set before the first co_await, so a second tap that arrives while this one waits already
    // meets the guard above.
    setReprinting(true);
    QPointer<ReceiptListController> self(this);
    //: Thai original "โปรดรอสักครู่" and "กำลังพิมพ์ใบเสร็จใหม่"; faithful translation
    PrintProgressUX::showSavingDialog(tr("Please wait"), tr("Printing the receipt again"));
    Session *s = session();
    const LogicState &logic = s->logic().state();
    // These are copies made before any waiting. The logic reference shows live state, which may
    // change during the request, while the print should use one consistent set of rates, user and
    // printers.
    const QList<ModelRate> rates = s->online().state().activeRates();
    const bool tableMode = s->online().state().configTableOpen();
    const UserModels user = logic.users.isEmpty() ? UserModels{} : logic.users.first();
    const QList<PaymentMethod> methods = logic.paymentall;
    const QList<PrinterConfig> all = logic.printers;
    QList<PrinterConfig> receiptPrinters;
    // Rendering below gets the full printer list, but the pages are sent just to those marked
    // printReceipts.
    for (const PrinterConfig &p : all) {
        if (p.printReceipts)
            receiptPrinters << p;
    }
    const QString store = storeIdOf(logic);
    bool printed = false;
    try {
        ApiSaleClient client(s->network());
        const Json answer = co_await client.salebyid(saleId, store);
        const Json *summary = jsonField(answer, "summary");
        // A missing summary, or one that is not an array, becomes an empty array and so takes the
        // "no data" path instead of reaching the parser.
        const Json rows = summary && summary->is_array() ? *summary : Json::array();
        QList<ReceiptSaleModel> receipts
            = rows.empty() ? QList<ReceiptSaleModel>{} : parseReceiptSale(rows);
        if (receipts.isEmpty()) {
            showTopCustomToast(ToastUi::noDataText(), QStringLiteral("error"));
        } else {
            receipts.first().cashtype = getPaymentMethod(methods, receipts.first().cashtype).name;
            const QList<QByteArray> pages = PrintJobDomain::I().renturnImage(
                rates, tableMode, receipts, QStringLiteral("receipt"), all, user);
            // The busy dialog goes before a failure is said, so the question is not hidden.
            const PrintOutcome first
                = co_await PrintJobDomain::I().enqueuePrint(pages, receiptPrinters);
            closeSavingDialogSafe();
            printed = first.printed;
            // The question is asked only after a failed print. A second try sends the same pages,
            // so nothing is fetched or rendered again, and its result replaces the first.
            if (!printed && co_await PrintAgain::ask(PrintAgain::Job::Receipt, first)) {
                const PrintOutcome again
                    = co_await PrintAgain::print(PrintAgain::Job::Receipt, pages, receiptPrinters);
                printed = again.printed;
            }
        }
    } catch (const std::exception &e) {
        ToastUi::showCustomToast(errorText(QString::fromUtf8(e.what())));
    } catch (...) {
        ToastUi::showCustomToast(errorText(QStringLiteral("printer")));
    }
    // Needed for the paths that never reach the close above: an empty answer or an exception.
    closeSavingDialogSafe();
    // The controller may have been destroyed while this waited, so the flag is cleared only if it
    // still exists; the result is returned either way.
    if (self)
        self->setReprinting(false);
    co_return printed;
}

void ReceiptListController::reprint(const QString &saleId)
{
    reprintReceipt(saleId);
}

QCoro::Task<QList<QByteArray>> ReceiptListController::previewPages(QString saleId)
{
    if (!session())
        co_return {};
    Session *s = session();
    const LogicState &logic = s->logic().state();
    const QList<ModelRate> rates = s->online().state().activeRates();
    const bool tableMode = s->online().state().configTableOpen();
    const UserModels user = logic.users.isEmpty() ? UserModels{} : logic.users.first();
    const QList<PaymentMethod> methods = logic.paymentall;
    ApiSaleClient client(s->network());
    const Json answer = co_await client.salebyid(saleId, storeIdOf(logic));
    const Json *summary = jsonField(answer, "summary");
    QList<ReceiptSaleModel> receipts;
    try {
        // A parse failure is only logged and leaves the list empty, so the user gets the same "no
        // data" notice as for a sale that was not found.
        if (summary && summary->is_array() && !summary->empty())
            receipts = parseReceiptSale(*summary);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("receipt preview: ") + QString::fromUtf8(e.what());
    }
    if (receipts.isEmpty()) {
        showTopCustomToast(ToastUi::noDataText(), QStringLiteral("error"));
        co_return {};
    }
    ReceiptSaleModel receipt = receipts.first();
    receipt.cashtype = getPaymentMethod(methods, receipt.cashtype).name;
    QList<ReceiptItem> items;
    for (const ProductModelSale &line : receipt.products)
        items.append({line.name, line.qty, line.price});
    const ReceiptData data{user.lastname, user.address, user.userphone,
                           QStringLiteral(" ຂອບໃຈທີ່ໃຊ້ບໍລິການ 🙏"), receipt};
    co_return buildReceiptPagesPng(data, rates, true, tableMode, items, QStringLiteral("receipt"));
}

void ReceiptListController::preview(const QString &saleId)
{
    QPointer<ReceiptListController> self(this);
    // The pointer and id are parameters, not captures: parameters are copied into the coroutine
    // frame, whereas captures would die with the temporary lambda at its first suspension.
    [](QPointer<ReceiptListController> self, QString id) -> QCoro::Task<> {
        const QList<QByteArray> pages = co_await self->previewPages(id);
        if (!self || pages.isEmpty())
            co_return;
        QStringList urls;
        for (const QByteArray &png : pages)
            urls << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        Q_EMIT self->previewReady(urls);
    }(self, saleId);
}

void ReceiptListController::chooseCustomer()
{
    if (session())
        session()->navigator().push(QStringLiteral("filtercustomer"));
}

void ReceiptListController::openCashDrawer()
{
    if (!session())
        return;
    const QList<PrinterConfig> printers = session()->logic().state().printers;
    Q_EMIT closeRequested();
    // The printers are handed over by value and the controller is not used, so the drawer job can
    // finish after the sheet has closed. A drawer that does not open is only logged; an exception
    // is shown.
    [](QList<PrinterConfig> printers) -> QCoro::Task<> {
        try {
            const bool opened = co_await PrintJobDomain::I().enqueueOpenDrawerPrint(printers);
            if (!opened)
                qDebug().noquote() << QStringLiteral("cash drawer did not open");
        } catch (const std::exception &e) {
            ToastUi::showCustomToast(errorText(QString::fromUtf8(e.what())));
        }
    }(printers);
}

void ReceiptListController::openPrinterSetup()
{
    if (!session())
        return;
    Q_EMIT closeRequested();
    session()->navigator().push(QStringLiteral("setprinter"));
}

void ReceiptListController::back()
{
    PosSound::playClose();
    if (session())
        session()->navigator().pop();
}
