#pragma once

#include "apibase.h"

// Opens a table for self-ordering from its QR code.
class Api_RukTable_Client : public ApiBase
{
public:
    explicit Api_RukTable_Client(QNetworkAccessManager *manager = nullptr);

    // tableRecordId: the table's server record id ("_id").
    QCoro::Task<Json> apiOpentable(QString tableRecordId, QString store);
};
