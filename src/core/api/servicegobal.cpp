/*
 * Posts the app's name to the version endpoint and hands back the first record of the "version"
 * list, or one fixed error object for any other outcome that it checks.
 */
#include "servicegobal.h"

#include <QDebug>

Servicegobal::Servicegobal(QNetworkAccessManager *manager)
    : m_manager(manager ? manager : HttpCore::defaultManager())
{
}

QCoro::Task<Json> Servicegobal::loadAppConfig()
{
    const Json failed = {{"status", false}, {"data", "error"}};
    const QNetworkRequest request
        = HttpCore::request(HttpCore::endpoint(QStringLiteral("/api/pos/tavla-version")),
                            QByteArrayLiteral("application/json"));
    const HttpReply reply = co_await [&] {
        return HttpCore::send(m_manager, "POST", request,
                              QByteArray::fromStdString(Json{{"app", "Rukvad"}}.dump()));
    }();
    if (reply.status != 200) {
        qDebug().noquote() << HttpCore::failureText(reply);
        co_return failed;
    }
    const std::optional<Json> body = HttpCore::parse(reply.body);
    // The tests run left to right, so "version" is looked up only in an object that has it, and
    // the [0] below is reached only with a non-empty array.
    if (!body || !body->is_object() || !body->contains("version") || !(*body)["version"].is_array()
        || (*body)["version"].empty()) {
        // No record to read: the version gate then treats the policy as missing.
        co_return failed;
    }
    co_return (*body)["version"][0];
}
