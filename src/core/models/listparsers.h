#pragma once

#include "models/customermodel.h"
#include "models/receiptsalemodel.h"
#include "models/salereport.h"
#include "utils/json.h"

#include <QList>

// Each takes a decoded server answer. The first three need a list; elements that are not
// objects are skipped. A wrong shape throws JsonParseError("Unexpected data format").
QList<ReceiptSaleModel> parseReceiptSale(const Json &data);
QList<SaleDocModel> parseSaleDocList(const Json &data);
QList<SaleByProductReportModel> parseSaleByitemList(const Json &data);

// null gives no customers and a single object one; a list as above.
QList<CustomerModel> parseCustomerList(const Json &data);
