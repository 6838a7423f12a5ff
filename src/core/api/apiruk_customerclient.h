#pragma once

#include "apibase.h"
#include "canceltoken.h"

// Customers: the list, codes and saves.
class ApiRuk_CustomerClient : public ApiBase
{
public:
    explicit ApiRuk_CustomerClient(QNetworkAccessManager *manager = nullptr);

    QCoro::Task<Json> getcutomers(QString store);
    QCoro::Task<Json> checksku(QString store, QString code);
    // The customer save. mode is the editor's "add" or "edit", sent as both "action" and
    // "cusid" as the server expects. Throws ApiError when the save fails or is cancelled.
    QCoro::Task<Json> uploadImagesMultipart(QString mode, Json customer, QString store,
                                            QPointer<CancelToken> cancel = {},
                                            ProgressCallback progress = {});
};
