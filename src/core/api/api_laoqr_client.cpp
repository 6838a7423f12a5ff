#include "api_laoqr_client.h"

#include "feedback/toastui.h"

#include <QDebug>

Api_LaoQr_Client::Api_LaoQr_Client(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<Json> Api_LaoQr_Client::loadToGet(QString store, QString datestart, QString dateend)
{
    const Json body
        = {{"store", sstr(store)}, {"datestart", sstr(datestart)}, {"dateend", sstr(dateend)}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/notify/laoqrload"), StatusRule::Below500, body);
    }();
    if (a.ok && isConflict(a.status)) {
        ToastUi::showGlassPopup(tableTakenText(store), QStringLiteral("warning"));
        co_return statusFalseMap();
    }
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return statusFalseMap();
    }
    co_return a.body;
}
