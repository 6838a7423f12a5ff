#pragma once

#include "models/ordermodel.h"
#include "models/printerconfig.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class LogicBloc;
struct LogicState;
class OnlineBloc;
class QNetworkAccessManager;
class OrderSaveStore;
class SaleBusy;

// Takes an open order from ready-to-pay to settled: the sale document number, the posted
// sale, the table freed, the receipt and the cash drawer. One instance lives for the whole
// app; the receipt print it starts may outlive the screen that asked for it.
class Settlement
{
public:
    enum class Outcome {
        Ignored, // empty or unreadable amount, or no open order: nothing sent
        Busy, // a settlement or an order save is running
        DocNumberFailed,
        PostFailed,
        Settled,
    };

    // memory: where the document number of a sale without a confirmed answer is kept, so a
    // retry after a restart posts the same number; none keeps it in memory only.
    Settlement(LogicBloc &logic, OnlineBloc &online, QNetworkAccessManager *network, SaleBusy &busy,
               OrderSaveStore *memory = nullptr);

    // pay: the amount as typed; cashtype: a payment-method id. The screen that asked decides
    // what to close on Settled.
    QCoro::Task<Outcome> submitpayer(QString pay, QString cashtype);

    // Fetches the settled sale and prints its receipt on the first of the given printers that
    // prints receipts. False when the sale has no receipt or nothing could be printed.
    QCoro::Task<bool> reprintbill(QString documentId, QList<PrinterConfig> printers);

    // The sale maps as posted: the divider left out, the settlement's keys added.
    static Json saleMaps(const QList<ModelOrderDoc> &docs, const QString &tableopen,
                         const QString &docsale, const QString &cashtype, const QString &pay,
                         double paid, const QString &store);

    // The printers a settlement prints its receipt on: receipts and auto print both on.
    static QList<PrinterConfig> autoReceiptPrinters(const QList<PrinterConfig> &printers);

    // The sale's one document number. A Lao QR code shown for the open order was issued under
    // a number of its own, printed in the code: the sale takes that number, so the code and
    // the receipt agree and no second number is drawn.
    void reserveNumber(const LogicState &state, const QString &docno);
    // The number reserved for the open order, or posted for it without a confirmed answer;
    // empty when none.
    [[nodiscard]] QString reservedNumber(const LogicState &state) const;
    // Which open order a number belongs to: the store, the open table and the order's id.
    [[nodiscard]] static QString orderKey(const LogicState &state);

    // Whether a receipt print or a drawer opening started by this settlement still runs.
    [[nodiscard]] bool isPrinting() const { return *m_printing > 0; }

private:
    QCoro::Task<> openDrawer(QList<PrinterConfig> printers);

    // Counts one print job for as long as it lives. The count is shared: a print may outlive
    // the settlement that started it.
    class PrintingScope
    {
    public:
        explicit PrintingScope(std::shared_ptr<int> count)
            : m_count(std::move(count))
        {
            ++*m_count;
        }
        ~PrintingScope() { --*m_count; }
        PrintingScope(const PrintingScope &) = delete;
        PrintingScope &operator=(const PrintingScope &) = delete;

    private:
        std::shared_ptr<int> m_count;
    };

    LogicBloc &m_logic;
    OnlineBloc &m_online;
    QNetworkAccessManager *m_network;
    SaleBusy &m_busy;
    OrderSaveStore *m_memory = nullptr;
    std::shared_ptr<int> m_printing = std::make_shared<int>(0);
    // Document numbers by store, table and order id (orderKey): reserved by a Lao QR code or
    // posted without a confirmed answer; forgotten once the sale is confirmed.
    QHash<QString, QString> m_unfinished;

    QString unfinished(const QString &key) const;
    void keepUnfinished(const QString &key, const QString &docsale);
    void forgetUnfinished(const QString &key);
};
