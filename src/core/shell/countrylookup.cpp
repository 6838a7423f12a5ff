/*
 * Finds a country code in the order cache, network, fallback. A non-empty cached value ends the
 * lookup at once; otherwise one GET is awaited and its status, then its JSON, are checked in turn.
 * A failed request, another status than 200 or an unparsable body leaves before the cache is
 * written.
 */
#include "countrylookup.h"

#include "storage/preferencesstore.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {
constexpr int kTimeoutMs = 5000;
const QString kCacheKey = QStringLiteral("country_code");
const QString kLaos = QStringLiteral("LA");
} // namespace

QCoro::Task<QString> getCountry(QNetworkAccessManager *network, PreferencesStore *preferences,
                                QString geoBaseUrl)
{
    // An empty stored text counts as no cache, so the lookup goes on.
    if (const auto cached = preferences->text(kCacheKey); cached && !cached->isEmpty()) {
        qDebug().noquote() << QStringLiteral("Use cached country: ") + *cached;
        co_return *cached;
    }
    QString base = geoBaseUrl.trimmed();
    // Keeps the joined URL to a single slash: "base//" becomes "base" and then "base/json".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        co_return kLaos;

    QNetworkRequest request{QUrl(base + QStringLiteral("/json"))};
    request.setTransferTimeout(kTimeoutMs);
    // The reply is owned here, so each co_return below also deletes it.
    std::unique_ptr<QNetworkReply> reply{co_await network->get(request)};

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status attribute no HTTP answer arrived at all, and the reason is in the reply's
    // error text.
    if (!status.isValid()) {
        qDebug().noquote() << QStringLiteral("Country check error: ") + reply->errorString();
        co_return kLaos;
    }
    if (status.toInt() != 200)
        co_return kLaos;

    QJsonParseError parseError;
    const QJsonDocument body = QJsonDocument::fromJson(reply->readAll(), &parseError);
    // A body such as [] parses without an error yet is no object, hence the second test.
    if (parseError.error != QJsonParseError::NoError || !body.isObject()) {
        qDebug().noquote() << QStringLiteral("Country check error: ")
                + (parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                : QStringLiteral("not an object"));
        co_return kLaos;
    }
    const QJsonValue code = body.object().value(QStringLiteral("countryCode"));
    const QString country = code.isString() && !code.toString().isEmpty() ? code.toString() : kLaos;
    preferences->setText(kCacheKey, country);
    co_return country;
}
