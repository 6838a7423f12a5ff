#pragma once

#include "models/modelrate.h"
#include "models/receiptsalemodel.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// One item row of a receipt.
struct ReceiptItem
{
    QString name;
    double qty = 0;
    double price = 0; // unit price
};

// What a receipt shows besides its rows.
struct ReceiptData
{
    QString shopName;
    QString address;
    QString phone;
    QString thanks;
    ReceiptSaleModel receipt;
};

// Pages of at most 15 rows, in order; no rows, no pages.
QList<QList<ReceiptItem>> paginate(const QList<ReceiptItem> &items);

struct ReceiptPage
{
    const ReceiptData *data = nullptr;
    QList<ReceiptItem> rows;
    int index = 0;
    int count = 1;
    bool is80mm = true;
    QString kind; // "receipt" for a paid receipt, empty for a bill
    bool showTable = false;
    QList<ModelRate> rates;
};

// One page at a device pixel ratio of 2.5 (1280 dots wide for 80 mm, 960 for 58 mm).
QImage renderReceiptPage(const ReceiptPage &page);

// Every page as PNG bytes, in page order.
QList<QByteArray> buildReceiptPagesPng(const ReceiptData &data, const QList<ModelRate> &rates,
                                       bool is80mm, bool showTable, const QList<ReceiptItem> &items,
                                       const QString &kind);
