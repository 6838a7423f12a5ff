#pragma once

#include "apibase.h"
#include "canceltoken.h"
#include "models/groupitem.h"

#include <QStringList>

// Sales, bills, order lines, category groups and product codes and saves.
class ApiRukClient : public ApiBase
{
public:
    explicit ApiRukClient(QNetworkAccessManager *manager = nullptr);

    QCoro::Task<Json> SaleOrderDocApi(Json orders);
    QCoro::Task<Json> checkbillOrderDocApi(QString tableId, QString store);
    QCoro::Task<Json> moveOrderDocApi(QString targetTableId, QString currentTableId, QString store);
    QCoro::Task<Json> deleteItemordersApi(Json values);
    // action: "add" or "edit"
    QCoro::Task<Json> groupApi(GroupItem group, QString action);
    QCoro::Task<Json> deletegroupApi(QString store, QString id, QString name);
    QCoro::Task<Json> checksku(QString store, QString code);
    QCoro::Task<Json> checkunitid(QString store, QString productCode);
    QCoro::Task<Json> deletesku(QString productId);

    // The product save: one multipart form. Throws ApiError when the upload fails or is
    // cancelled; progress gets the sent fraction (0 to 1).
    QCoro::Task<Json> uploadImagesMultipart(bool unitsChanged, QString action,
                                            QStringList imagePaths, QString productCode,
                                            QStringList removedImageIds, Json product,
                                            QString store, QPointer<CancelToken> cancel = {},
                                            ProgressCallback progress = {});

    // The "values" of removing one piece of an order line.
    static Json removalValues(const QString &store, const QString &orderDocId,
                              const QString &lineUid, double qtyBefore, double unitPrice,
                              double newOrderTotal);
};
