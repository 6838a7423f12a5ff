#pragma once

#include "apibase.h"
#include "models/evlaoqrmodel.h"

#include <optional>

// The Lao QR payments the server recorded for the shop.
class Api_LaoQr_Client : public ApiBase
{
public:
    explicit Api_LaoQr_Client(QNetworkAccessManager *manager = nullptr);

    // The payments confirmed between two dates (the report filter's dates as text): "status"
    // and the records under "message". A failure answers {"status": false}.
    QCoro::Task<Json> loadToGet(QString store, QString datestart, QString dateend);

    // The same records for checking a payment: none when the request failed or the answer
    // is not a list of records. Nothing is shown to the cashier; the caller says why.
    QCoro::Task<std::optional<QList<EvlaoqrModel>>> paymentRecords(QString store, QString datestart,
                                                                   QString dateend);
};
