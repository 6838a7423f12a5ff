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

#include <optional>

#include <variant>

// One struct per event the sale state takes; the names are the ones every screen posts.

struct LoginEventAdd
{
    QString action; // "login"
    QList<UserModels> users;
};

struct LoginEventUpdate
{
    QString key;
    QString value;
};

struct onlineEventload
{
    QList<ProductModel> products;
    QList<PaymentMethod> payments;
    QList<GroupItem> groups;
};

struct Filterproduct
{
    QString action; // "updatepayment", "name", "category"
    QString value;
};

struct AddDateEventAdd
{
    QString action; // "new", "edit"
    QList<FilterModel> filters;
};

struct CustomersEventAdd
{
    QString action; // "load", "add", "update"
    QList<CustomerModel> customers;
};

struct OrderEventload
{
    QString action; // "load", "add", "update", "updateqty", "delete", "clear"
    QList<ModelOrderDoc> docs;
    QList<ProductModel> products;
    QList<OrderModel> lines;
};

struct ClearOrderEventload
{
};

struct TableEventload
{
    QString action; // "load", "add", "remove", "update", "movetable"
    QList<TableModel> tables;
};

struct isTableLoad
{
    QString table;
};

struct CategoryEvent
{
    QString action; // "addcate", "add", "edit", "delete"
    QList<GroupItem> groups;
    QList<CategoryItem> categories;
};

struct gobalStringEvent
{
    QString key; // "categoryselect", "customerselect"
    QString value;
};

struct addProductEvent
{
    QString action; // "add", "edit", "remove"
    QList<ProductModel> products;
    QList<ImageModel> images;
};

struct addPrinterEvent
{
    QString action; // "load", "add", "edit", "remove"
    QList<PrinterConfig> printers;
};

struct AddValueEventAdd
{
    QString key; // "saledoc", "saledocbyitem", "receiptdoc"
    Json value;
    // The rows of value, when the sender has read them already (a report checks its rows
    // before it stores them): they are taken as they are instead of being read again.
    std::optional<QList<SaleDocModel>> documents = std::nullopt;
    std::optional<QList<SaleByProductReportModel>> items = std::nullopt;
};

struct ClearData
{
};

using LogicEvent
    = std::variant<LoginEventAdd, LoginEventUpdate, onlineEventload, Filterproduct, AddDateEventAdd,
                   CustomersEventAdd, OrderEventload, ClearOrderEventload, TableEventload,
                   isTableLoad, CategoryEvent, gobalStringEvent, addProductEvent, addPrinterEvent,
                   AddValueEventAdd, ClearData>;
