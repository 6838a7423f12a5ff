#pragma once

#include "models/salereport.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariantList>

// The paid receipts: the tools sheet of the sale screen (the current customer, the paid
// receipts of the last five days, the cash drawer, the printer setup) and the receipts list
// ("salereceipt"), newest first, where a receipt is printed again or previewed.
class ReceiptListController : public SessionController
{
    Q_OBJECT
    // One map per receipt, the last received first: "id", "title", "subtitle".
    Q_PROPERTY(QVariantList receipts READ receipts NOTIFY receiptsChanged)
    Q_PROPERTY(bool reprinting READ reprinting NOTIFY reprintingChanged)
    Q_PROPERTY(QString customerTitle READ customerTitle NOTIFY customerChanged)
    Q_PROPERTY(QString customerSubtitle READ customerSubtitle NOTIFY customerChanged)

public:
    explicit ReceiptListController(QObject *parent = nullptr);
    explicit ReceiptListController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QVariantList receipts() const;
    [[nodiscard]] bool reprinting() const { return m_reprinting; }
    [[nodiscard]] QString customerTitle() const;
    [[nodiscard]] QString customerSubtitle() const;

    // The paid receipts of the last five days into the sale state, then the receipts list;
    // none: the "no data" pop-up and the list does not open. True when it opened.
    QCoro::Task<bool> loadReceipts();
    Q_INVOKABLE void openReceipts();

    // Prints a receipt again on the first receipt printer, behind the printing dialog. A tap
    // while a reprint runs is ignored (false at once).
    QCoro::Task<bool> reprintReceipt(QString saleId);
    Q_INVOKABLE void reprint(const QString &saleId);

    // The receipt's pages as PNG images for the preview pop-up (previewReady()); none when
    // the server no longer has it.
    QCoro::Task<QList<QByteArray>> previewPages(QString saleId);
    Q_INVOKABLE void preview(const QString &saleId);

    // The tools sheet's rows.
    Q_INVOKABLE void chooseCustomer();
    Q_INVOKABLE void openCashDrawer();
    Q_INVOKABLE void openPrinterSetup();
    // The receipts list's back button.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void receiptsChanged();
    void reprintingChanged();
    void customerChanged();
    // data: URLs of the pages, top to bottom.
    void previewReady(const QStringList &pages);
    void closeRequested();

protected:
    void sessionBound() override;

private:
    void setReprinting(bool on);

    bool m_reprinting = false;
};
