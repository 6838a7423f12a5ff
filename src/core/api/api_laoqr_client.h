#pragma once

#include "apibase.h"

// The Lao QR payments the server recorded for the shop.
class Api_LaoQr_Client : public ApiBase
{
public:
    explicit Api_LaoQr_Client(QNetworkAccessManager *manager = nullptr);

    // The payments confirmed between two dates (the report filter's dates as text): "status"
    // and the records under "message". A failure answers {"status": false}.
    QCoro::Task<Json> loadToGet(QString store, QString datestart, QString dateend);
};
