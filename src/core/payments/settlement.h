#pragma once

#include "models/ordermodel.h"
#include "printing/printerconfig.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class LogicBloc;
class OnlineBloc;
class QNetworkAccessManager;

// What settling a bill works with; the app hands in its own, a test its own.
struct SettlementServices
{
    LogicBloc *logic = nullptr;
    OnlineBloc *online = nullptr;
    QNetworkAccessManager *network = nullptr;
    // Pops the current screen of the navigator; false when nothing could be popped.
    std::function<bool()> pop;
    // Whether the navigator has a screen below the current one.
    std::function<bool()> canPop;
    // The window's size in logical pixels; a shorter side of 600 or less is a phone.
    std::function<QSizeF()> windowSize;
};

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

    explicit Settlement(SettlementServices services);

    // pay: the amount as typed; cashtype: a payment-method id.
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

    [[nodiscard]] static bool isPhone(QSizeF window);

    // Whether a receipt print or a drawer opening started by this settlement still runs.
    [[nodiscard]] bool isPrinting() const { return *m_printing > 0; }

private:
    void leavePaymentScreen() const;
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

    SettlementServices m_services;
    std::shared_ptr<int> m_printing = std::make_shared<int>(0);
};
