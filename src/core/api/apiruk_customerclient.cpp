/*
 * Fetches a store's customers, checks a customer code and saves a customer. The two lookups go
 * through call(), take a status below 500 as an answer and leave the outcome to
 * conflictOrStatusError(). The save sends its request through HttpCore itself, for progress and
 * cancelling, accepts only a 2xx status and throws ApiError otherwise.
 */
#include "apiruk_customerclient.h"

#include "models/jsonfields.h"

#include "apierror.h"
#include "feedback/toastui.h"

#include <QDebug>

ApiRuk_CustomerClient::ApiRuk_CustomerClient(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<Json> ApiRuk_CustomerClient::getcutomers(QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/rukcustomer/") + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    co_return conflictOrStatusError(a, Toast::Show);
}

QCoro::Task<Json> ApiRuk_CustomerClient::checksku(QString store, QString code)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukcustomer/checksku/"), StatusRule::Below500,
                    Json{{"store", sstr(store)}, {"sku", sstr(code)}});
    }();
    co_return conflictOrStatusError(a, Toast::None);
}

QCoro::Task<Json> ApiRuk_CustomerClient::uploadImagesMultipart(QString mode, Json customer,
                                                               QString store,
                                                               QPointer<CancelToken> cancel,
                                                               ProgressCallback progress)
{
    // customer is the coroutine's own copy, so this replaces any "store" in it without touching
    // the caller's object.
    customer["store"] = sstr(store);
    const Json body = {{"action", sstr(mode)}, {"cusid", sstr(mode)}, {"data", customer}};
    const QNetworkRequest request
        = HttpCore::request(HttpCore::endpoint(QStringLiteral("/api/rukcustomer/savedata")),
                            QByteArrayLiteral("application/json"));
    const HttpReply reply = co_await HttpCore::sendWithProgress(
        m_manager, "POST", request, QByteArray::fromStdString(body.dump()), std::move(progress),
        cancel);
    const ApiAnswer a = judge(reply, StatusRule::Success2xx);
    // A 400 with {"message": "Code in use"} throws that text with status 400. A timeout, a 5xx
    // status, a body that is not JSON or an empty message ends in the general error text below.
    if (!a.ok) {
        // A refusal names its reason ("message"): the editor shows it as it is.
        if (reply.hasStatus() && reply.status < 500) {
            if (const auto parsed = HttpCore::parse(reply.body)) {
                const QString reason = readText(*parsed, "message");
                if (!reason.isEmpty())
                    throw ApiError(reason, reply.status);
            }
        }
        throw ApiError(a.error, a.status);
    }
    co_return a.body;
}
