/*
 * Fetches settled sales for reprinting and for two reports. The public methods differ only in
 * endpoint and values; post() wraps the values under "values", sends them and turns the answer
 * into the result.
 */
#include "apisaleclient.h"

#include "feedback/toastui.h"

#include <QDebug>

ApiSaleClient::ApiSaleClient(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

Json ApiSaleClient::reportValues(const FilterModel &filter, const QString &store)
{
    // The store and both dates are set after toJson(), so they win over fields of the same name in
    // the filter.
    Json values = filter.toJson();
    values["date1"] = sstr(filter.date1.toString(QStringLiteral("yyyy-MM-dd")));
    values["date2"] = sstr(filter.date2.toString(QStringLiteral("yyyy-MM-dd")));
    values["store"] = sstr(store);
    return values;
}

// Both parameters are taken by value: the callers pass temporaries, which are gone while the
// coroutine is still waiting.
QCoro::Task<Json> ApiSaleClient::post(QString path, Json values)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", path, StatusRule::Below500, Json{{"values", values}});
    }();
    co_return bodyOrStatusError(a, Toast::Show);
}

QCoro::Task<Json> ApiSaleClient::salebyid(QString saleId, QString store)
{
    co_return co_await [&] {
        return post(QStringLiteral("/api/ruksale/reprint"),
                    Json{{"id", sstr(saleId)}, {"store", sstr(store)}});
    }();
}

QCoro::Task<Json> ApiSaleClient::salereportbyitem(FilterModel filter, QString store)
{
    co_return co_await [&] {
        return post(QStringLiteral("/api/ruksale/sale-by-product"), reportValues(filter, store));
    }();
}

QCoro::Task<Json> ApiSaleClient::salereportdoc(FilterModel filter, QString store)
{
    co_return co_await
        [&] { return post(QStringLiteral("/api/ruksale/saledoc"), reportValues(filter, store)); }();
}
