/*
 * Each request waits for call() under the Below500 rule and then passes its answer through
 * answerOrStatusFalse, which does the user messages and the fallback in one place. Callers
 * therefore get either the server's body or {"status": false}, and have to test "status" rather
 * than expect an exception.
 */
#include "api_rukconfig_client.h"

#include "feedback/toastui.h"

#include <QDebug>

namespace {

QString takenText(const QString &subject)
{
    return ApiBase::tableTakenText(subject);
}

} // namespace

Api_RukConfig_Client::Api_RukConfig_Client(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

Json Api_RukConfig_Client::answerOrStatusFalse(const ApiAnswer &a, const QString &conflictText)
{
    // Conflicts are sorted out first because they arrive with ok set and would otherwise be
    // returned as ordinary bodies. A 404 is neither a conflict nor a failure here: its body goes
    // to the caller without any message.
    if (a.ok && isConflict(a.status)) {
        ToastUi::showGlassPopup(conflictText, QStringLiteral("warning"));
        return statusFalseMap();
    }
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        return statusFalseMap();
    }
    return a.body;
}

QCoro::Task<Json> Api_RukConfig_Client::apiGenerateBankConfig(QString store, QString amount,
                                                              QString lastname,
                                                              QString productcount, QString uuid)
{
    QUrlQuery query;
    // The store travels under the key "userid", as in the other two requests.
    query.addQueryItem(QStringLiteral("userid"), store);
    query.addQueryItem(QStringLiteral("amount"), amount);
    query.addQueryItem(QStringLiteral("lastname"), lastname);
    query.addQueryItem(QStringLiteral("productcount"), productcount);
    query.addQueryItem(QStringLiteral("uuid"), uuid);
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/notify/generatelaoqr"), StatusRule::Below500,
                    std::nullopt, query);
    }();
    // The pop-up text is built before the answer is judged, and is used only for a 409 or 400.
    co_return answerOrStatusFalse(a, takenText(QString()));
}

QCoro::Task<Json> Api_RukConfig_Client::apiGetBankConfig(QString store)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userid"), store);
    const ApiAnswer a = co_await [&] {
        return call("GET", QStringLiteral("/api/notify/laoqrconfig"), StatusRule::Below500,
                    std::nullopt, query);
    }();
    co_return answerOrStatusFalse(a, takenText(QString()));
}

QCoro::Task<Json> Api_RukConfig_Client::apiUpdateBankLaoQr(QString mcid, QString mcc,
                                                           QString store, bool complete)
{
    // "complete" goes out as the text "true" or "false", not as a JSON boolean; the other three
    // values are text too.
    const Json body = {{"mcid", sstr(mcid)},
                       {"mcc", sstr(mcc)},
                       {"userid", sstr(store)},
                       {"complete", complete ? "true" : "false"}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/notify/laoqrconfig"), StatusRule::Below500, body);
    }();
    co_return answerOrStatusFalse(a, takenText(mcid));
}
