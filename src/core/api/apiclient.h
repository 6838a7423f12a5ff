#pragma once

#include "apibase.h"
#include "models/groupitem.h"
#include "models/productmodel.h"
#include "models/tablemodel.h"

#include <QList>

// One page of the catalogue.
struct ProductPage
{
    QList<ProductModel> items;
    int total = 0;
};

// Catalogue loads, tables and open orders.
class ApiClient : public ApiBase
{
public:
    explicit ApiClient(QNetworkAccessManager *manager = nullptr);

    // Throws ApiError on a failed request or a status other than 200 (404: an empty page),
    // and JsonParseError on records it cannot read.
    QCoro::Task<ProductPage> listProductsTyped(QString store, int page = 1, int limit = 20,
                                               QString search = {}, QString category = {});
    QCoro::Task<QList<GroupItem>> fetchGroups(QString store);

    // The answer (its "data" is the table list); [] after a failure.
    QCoro::Task<Json> gettableApi(QString store);
    // The added tables as a list; [] on a conflict or a failure.
    QCoro::Task<Json> tableApi(TableModel table);
    // The deleted table as a one-element list; [] when none was deleted.
    QCoro::Task<Json> deletetableApi(QString tableRecordId);
    // The table's open order document as a one-element list; [] when there is none.
    QCoro::Task<Json> getordersApi(QString tableId, QString store);
    // orders: the order documents, each with "store" and "table".
    QCoro::Task<Json> postordersApi(Json orders);
    QCoro::Task<Json> deleteOrderDocApi(QString tableId, QString store);
};
