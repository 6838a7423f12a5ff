/*
 * Loads products and groups as typed lists, and handles tables and orders as raw JSON. The typed
 * loads throw ApiError or JsonParseError, so their callers must catch. The raw calls report
 * trouble through the value they return: an empty array for table calls and order reads, a map
 * with "success" false for posting or deleting orders. Most run under Below500, so each method
 * decides for itself what a 4xx means.
 */
#include "apiclient.h"

#include "apierror.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"

#include <QDebug>

namespace {

// The typed loads treat anything but 200 as a failure the caller must see.
[[noreturn]] void throwStatus(const ApiAnswer &a)
{
    // A plain-text body is used as it is, since dump() would put quotes round it; an object is
    // written out, as in HTTP 403: {"message":"x"}.
    const QString body = a.body.is_string() ? qstr(a.body.get<std::string>()) : qstr(a.body.dump());
    throw ApiError(QStringLiteral("HTTP %1: ").arg(a.status) + body, a.status);
}

Json oneElementList(const Json &answer)
{
    Json list = Json::array();
    // Callers get a list whatever came back: {"data": {…}} becomes a list of that one object,
    // while a missing or null "data" gives an empty list. A "data" that is itself an array stays
    // nested as the single element.
    if (answer.is_object() && answer.contains("data") && !answer["data"].is_null())
        list.push_back(answer["data"]);
    return list;
}

} // namespace

ApiClient::ApiClient(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<ProductPage> ApiClient::listProductsTyped(QString store, int page, int limit,
                                                      QString search, QString category)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    // Empty filters are left out of the query rather than sent as empty values.
    if (!search.isEmpty())
        query.addQueryItem(QStringLiteral("search"), search);
    if (!category.isEmpty())
        query.addQueryItem(QStringLiteral("category"), category);
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/rukproduct/") + HttpCore::segment(store),
                    StatusRule::Below500, std::nullopt, query);
    }();
    if (!a.ok)
        throw ApiError(a.error, a.status);
    // A 404 means no products here, not an error, so it has to be tested before the check for 200.
    if (a.status == 404)
        co_return ProductPage{};
    if (a.status != 200)
        throwStatus(a);

    const Json &body = a.body;
    Json list = Json::array();
    // "items" wins over "products", and a bare array is accepted too. An object with neither key
    // leaves the list empty and gives an empty page, but {"items": null} replaces it with null and
    // throws below.
    if (body.is_object() && body.contains("items"))
        list = body["items"];
    else if (body.is_object() && body.contains("products"))
        list = body["products"];
    else if (body.is_array())
        list = body;
    if (!list.is_array())
        throw JsonParseError(std::string("the product answer holds no product list"));

    ProductPage result;
    for (const Json &item : list) {
        // Entries that are not objects are skipped without an error.
        if (item.is_object())
            result.items.append(ProductModel::fromJson(item));
    }
    // The total can exceed the page: two items with "total" 57 give 57. A total sent as text,
    // "57", is not an integer and falls through to "count", then to the 2 items read.
    if (body.is_object() && body.contains("total") && body["total"].is_number_integer())
        result.total = body["total"].get<int>();
    else if (body.is_object() && body.contains("count") && body["count"].is_number_integer())
        result.total = body["count"].get<int>();
    else
        result.total = int(result.items.size());
    co_return result;
}

QCoro::Task<QList<GroupItem>> ApiClient::fetchGroups(QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/rukgroup/") + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    if (!a.ok)
        throw ApiError(a.error, a.status);
    if (a.status != 200)
        throwStatus(a);
    // Stricter than the product load: an object without "items" is itself taken as the list and
    // throws, so an empty 200 body is an error here.
    const Json list = a.body.is_object() && a.body.contains("items") ? a.body["items"] : a.body;
    if (!list.is_array())
        throw JsonParseError(std::string("the group answer holds no group list"));
    QList<GroupItem> groups;
    for (const Json &item : list) {
        if (item.is_object())
            groups.append(GroupItem::fromJson(item));
    }
    co_return groups;
}

QCoro::Task<Json> ApiClient::gettableApi(QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/ruktable/") + HttpCore::segment(store),
                    StatusRule::Success2xx);
    }();
    // Success2xx makes every 4xx a failure, so a 404 also shows the toast and gives an empty list.
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return Json::array();
    }
    // Passed on as decoded; nothing here checks that it is an array.
    co_return a.body;
}

QCoro::Task<Json> ApiClient::tableApi(TableModel table)
{
    // The single table is sent inside an array.
    const Json body = {{"table", Json::array({table.toJson()})}, {"acction", "add"}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/ruktable/add"), StatusRule::Below500, body);
    }();
    if (a.ok && isConflict(a.status)) {
        ToastUi::showGlassPopup(tableTakenText(table.id), QStringLiteral("warning"));
        co_return Json::array();
    }
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return Json::array();
    }
    // Other 4xx answers get this far; a body that is not an array becomes an empty list without a
    // message.
    co_return a.body.is_array() ? a.body : Json::array();
}

QCoro::Task<Json> ApiClient::deletetableApi(QString tableRecordId)
{
    const ApiAnswer a = co_await [&] {
        return call("DELETE", QStringLiteral("/api/ruktable/") + HttpCore::segment(tableRecordId),
                    StatusRule::Below500);
    }();
    // Here the pop-up belongs to 404. A 409 or 400 gets none and goes on to oneElementList.
    if (a.ok && a.status == 404) {
        ToastUi::showGlassPopup(tableTakenText(tableRecordId), QStringLiteral("warning"));
        co_return Json::array();
    }
    // This failure is only logged, so the empty list is the caller's one sign of it.
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        co_return Json::array();
    }
    co_return oneElementList(a.body);
}

QCoro::Task<Json> ApiClient::getordersApi(QString tableId, QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("GET",
                    QStringLiteral("/api/rukorder/") + HttpCore::segment(tableId) + QLatin1Char('/')
                        + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    if (!a.ok) {
        qDebug().noquote() << a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return Json::array();
    }
    // A 404 whose body has no "data" ends as an empty list with no toast, the same value a failed
    // request returns.
    co_return oneElementList(a.body);
}

QCoro::Task<Json> ApiClient::postordersApi(Json orders)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukorder"), StatusRule::Below500,
                    Json{{"orders", orders}});
    }();
    // The fallback is a map, not an empty list, and carries the error text under "message".
    if (!a.ok) {
        qDebug().noquote() << a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return successFalseMap(a.error);
    }
    // A refusal such as 400 also comes through here, so the caller has to read the body to know
    // whether the orders were accepted.
    co_return a.body;
}

QCoro::Task<Json> ApiClient::deleteOrderDocApi(QString tableId, QString store)
{
    // "iddoc" is a fixed path segment the server expects, not a placeholder.
    const ApiAnswer a = co_await [&] {
        return call("DELETE",
                    QStringLiteral("/api/rukorder/doc/iddoc/") + HttpCore::segment(tableId)
                        + QLatin1Char('/') + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    if (a.ok && a.status == 404) {
        // The pop-up names the literal "iddoc", not the table: the shop has always seen it so.
        ToastUi::showGlassPopup(billTakenText(QStringLiteral("iddoc")), QStringLiteral("warning"));
        co_return notFoundMap();
    }
    // No toast is shown; the caller learns of the failure from "success" and "message".
    if (!a.ok) {
        qDebug().noquote() << a.error;
        co_return successFalseMap(a.error);
    }
    co_return a.body;
}
