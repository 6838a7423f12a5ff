#pragma once

#include "models/customermodel.h"
#include "models/filtermodel.h"
#include "models/groupitem.h"
#include "models/ordermodel.h"
#include "models/paymentmethod.h"
#include "models/printerconfig.h"
#include "models/productmodel.h"
#include "models/salereport.h"
#include "models/tablemodel.h"
#include "models/usermodels.h"
#include "utils/json.h"

#include <QList>
#include <QString>

// The sale as every screen sees it. Immutable by convention: handlers copy it, change the
// named fields and hand the copy to the holder.
struct LogicState
{
    bool isLoggedIn = false;
    QList<UserModels> users;
    QList<FilterModel> filter;
    QList<SaleDocModel> saledoc;
    QList<SaleByProductReportModel> salebyitem;
    QList<CustomerModel> customers;
    QList<ProductModel> products;
    QList<TableModel> tables;
    QString tableopen = QStringLiteral("1");
    QList<ModelOrderDoc> ordersdoc;
    QList<PaymentMethod> paymentall;
    QString payment = QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ");
    QList<GroupItem> groupmodel;
    QString categorieselect;
    QList<PrinterConfig> printers;
    Json customer = Json::object();
    QList<SaleDocModel> receiptdoc;

    bool operator==(const LogicState &) const = default;
};

// The signed-in user's id, which scopes every request; empty before sign-in.
inline QString storeIdOf(const LogicState &state)
{
    return state.users.isEmpty() ? QString() : state.users.first().id;
}

inline LogicState LogicInitial()
{
    return LogicState{};
}
