#include "settlement.h"

#include "amountentry.h"
#include "api/api_rukconfig_client.h"
#include "api/apirukclient.h"
#include "api/apisaleclient.h"
#include "db/ordersavestore.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "models/paymentmethod.h"
#include "printers/printagain.h"
#include "printing/printjobdomain.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "utils/helpers.h"

#include <exception>

namespace {

const QString kDividerId = QStringLiteral("-----");

} // namespace

Settlement::Settlement(LogicBloc &logic, OnlineBloc &online, QNetworkAccessManager *network,
                       SaleBusy &busy, OrderSaveStore *memory)
    : m_logic(logic)
    , m_online(online)
    , m_network(network)
    , m_busy(busy)
    , m_memory(memory)
{
}

QString Settlement::unfinished(const QString &key) const
{
    QString number = m_unfinished.value(key);
    if (number.isEmpty() && m_memory) {
        try {
            number = m_memory->saleNumber(key);
        } catch (const std::exception &e) {
            logapp(QStringLiteral("sale number not read: ") + QString::fromUtf8(e.what()));
        }
    }
    return number;
}

void Settlement::keepUnfinished(const QString &key, const QString &docsale)
{
    m_unfinished.insert(key, docsale);
    // On disk before the sale is posted: a till restarted after a lost answer posts the same
    // number, and the server knows the repeat.
    if (m_memory) {
        try {
            m_memory->keepSaleNumber(key, docsale);
        } catch (const std::exception &e) {
            logapp(QStringLiteral("sale number kept in memory only: ")
                   + QString::fromUtf8(e.what()));
        }
    }
}

void Settlement::forgetUnfinished(const QString &key)
{
    m_unfinished.remove(key);
    if (m_memory) {
        try {
            m_memory->forgetSaleNumber(key);
        } catch (const std::exception &e) {
            logapp(QStringLiteral("sale number not forgotten: ") + QString::fromUtf8(e.what()));
        }
    }
}

QList<PrinterConfig> Settlement::autoReceiptPrinters(const QList<PrinterConfig> &printers)
{
    QList<PrinterConfig> out;
    for (const PrinterConfig &p : printers) {
        if (p.printReceipts && p.autoPrint)
            out.append(p);
    }
    return out;
}

Json Settlement::saleMaps(const QList<ModelOrderDoc> &docs, const QString &tableopen,
                          const QString &docsale, const QString &cashtype, const QString &pay,
                          double paid, const QString &store)
{
    Json maps = Json::array();
    for (const ModelOrderDoc &doc : docs) {
        QList<OrderModel> lines = doc.productorders;
        lines.removeIf([](const OrderModel &l) { return l.id == kDividerId; });
        ModelOrderDoc::Changes withoutDivider;
        withoutDivider.productorders = lines;
        Json map = doc.copyWith(withoutDivider).toJson();
        const QString table = readText(map, "table");
        map["table"] = sstr(table.isEmpty() ? tableopen : table);
        // One number per sale: the receipt prints "docno", the server keys the sale by
        // "docsale", and a Lao QR code carried the same number.
        map["docno"] = sstr(docsale);
        map["docsale"] = sstr(docsale);
        map["cashtype"] = sstr(cashtype);
        // The amount goes out as typed; the change is computed from its value.
        map["pay"] = sstr(pay);
        map["change"] = paid - readTolerantNumber(map, "total");
        map["store"] = sstr(store);
        maps.push_back(std::move(map));
    }
    return maps;
}

QCoro::Task<Settlement::Outcome> Settlement::submitpayer(QString pay, QString cashtype)
{
    // An entry that is not a number (a lone ".") cannot be settled: there is no change to
    // give. It is refused like an empty one, before anything is sent.
    const std::optional<double> paid = AmountEntry::value(pay);
    if (!paid)
        co_return Outcome::Ignored;
    SaleBusy::Guard busy(m_busy);
    if (!busy.held())
        co_return Outcome::Busy;

    try {
        const LogicState state = m_logic.state();
        if (state.ordersdoc.isEmpty())
            co_return Outcome::Ignored;
        const QString store = storeIdOf(state);

        // The number is drawn once per sale and only when the sale has none yet: a settlement
        // of this order that was posted but never confirmed keeps its number (the retry posts
        // the same sale and the server can tell it is a repeat); a Lao QR code shown for it
        // gave it one; a saved order got its number from the server when it was first saved.
        const QString key = orderKey(state);
        QString docsale = unfinished(key);
        if (docsale.isEmpty())
            docsale = state.ordersdoc.first().docno.trimmed();
        if (docsale.isEmpty()) {
            Api_RukConfig_Client config(m_network);
            const Json number = co_await config.apiGenerateBankConfig(
                store, QString(), QString(), QStringLiteral("0"), state.tableopen);
            if (!isTrueFlag(number, "status")) {
                PosSound::playError();
                co_return Outcome::DocNumberFailed;
            }
            docsale = readText(number, "docno");
        }
        keepUnfinished(key, docsale);

        const Json maps
            = saleMaps(state.ordersdoc, state.tableopen, docsale, cashtype, pay, *paid, store);
        ApiRukClient sales(m_network);
        const Json answer = co_await sales.SaleOrderDocApi(maps);
        if (!isSuccess(answer)) {
            PosSound::playError();
            co_return Outcome::PostFailed;
        }
        forgetUnfinished(key);

        PosSound::playCash();
        TableModel freed;
        freed.id = readText(maps.at(0), "table");
        freed.status = QStringLiteral("1");
        freed.list = 0;
        freed.total = 0;
        m_logic.add(TableEventload{QStringLiteral("update"), {freed}});
        m_logic.add(ClearOrderEventload{});

        // The sale stands whatever the printer does: the receipt print runs on by itself
        // once its request is out, and the drawer is opened even when it fails.
        const QList<PrinterConfig> receiptPrinters = autoReceiptPrinters(state.printers);
        if (!receiptPrinters.isEmpty())
            reprintbill(readText(answer, "id"), receiptPrinters);
        openDrawer(state.printers);

        co_return Outcome::Settled;
    } catch (const std::exception &e) {
        logapp(QStringLiteral("submitpayer error: ") + QString::fromUtf8(e.what()));
        PosSound::playError();
        co_return Outcome::PostFailed;
    }
}

QString Settlement::orderKey(const LogicState &state)
{
    const QString order = state.ordersdoc.isEmpty() ? QString() : state.ordersdoc.first().id;
    return storeIdOf(state) + QLatin1Char('/') + state.tableopen + QLatin1Char('/') + order;
}

void Settlement::reserveNumber(const LogicState &state, const QString &docno)
{
    if (state.ordersdoc.isEmpty() || docno.trimmed().isEmpty())
        return;
    keepUnfinished(orderKey(state), docno.trimmed());
}

QString Settlement::reservedNumber(const LogicState &state) const
{
    return state.ordersdoc.isEmpty() ? QString() : unfinished(orderKey(state));
}

QCoro::Task<> Settlement::openDrawer(QList<PrinterConfig> printers)
{
    const PrintingScope printing(m_printing);
    try {
        const bool opened = co_await PrintJobDomain::I().enqueueOpenDrawerPrint(printers);
        if (!opened)
            logapp(QStringLiteral("cash drawer did not open"));
    } catch (const std::exception &e) {
        logapp(QStringLiteral("cash drawer: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> Settlement::reprintbill(QString documentId, QList<PrinterConfig> printers)
{
    const PrintingScope printing(m_printing);
    // Everything the print needs is taken now: the settlement that started it may be long
    // gone when the sale arrives.
    const LogicState &logic = m_logic.state();
    const QString store = storeIdOf(logic);
    const UserModels user = logic.users.isEmpty() ? UserModels{} : logic.users.first();
    const QList<PaymentMethod> methods = logic.paymentall;
    const QList<PrinterConfig> configured = logic.printers;
    QList<ModelRate> rates;
    bool tableMode = false;
    rates = m_online.state().activeRates();
    tableMode = m_online.state().configTableOpen();
    QNetworkAccessManager *network = m_network;

    try {
        ApiSaleClient client(network);
        const Json answer = co_await client.salebyid(documentId, store);
        const Json *summary = jsonField(answer, "summary");
        if (!summary || !summary->is_array() || summary->empty())
            co_return false;
        QList<ReceiptSaleModel> receipts = parseReceiptSale(*summary);
        if (receipts.isEmpty())
            co_return false;
        receipts.first().cashtype = getPaymentMethod(methods, receipts.first().cashtype).name;
        const QList<QByteArray> pages = PrintJobDomain::I().renturnImage(
            rates, tableMode, receipts, QStringLiteral("receipt"), configured, user);
        // A receipt that did not print is said with the printer's reason and may be printed
        // again; the sale is settled either way.
        const PrintOutcome outcome
            = co_await PrintAgain::print(PrintAgain::Job::Receipt, pages, printers);
        co_return outcome.printed;
    } catch (const std::exception &e) {
        logapp(QStringLiteral("receipt print: ") + QString::fromUtf8(e.what()));
        co_return false;
    } catch (...) {
        logapp(QStringLiteral("receipt print: the printer driver failed"));
        co_return false;
    }
}
