/*
 * Holds one base address for the whole process; setBaseUrl strips outer spaces and trailing
 * slashes, so imageBase ends in the one slash it adds.
 */
#include "serveraddress.h"

namespace {
QString &storedBaseUrl()
{
    static QString url = QStringLiteral("https://localhost/apipos");
    return url;
}
} // namespace

QString ServerAddress::baseUrl()
{
    return storedBaseUrl();
}

void ServerAddress::setBaseUrl(const QString &url)
{
    QString trimmed = url.trimmed();
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    storedBaseUrl() = trimmed;
}

QString ServerAddress::imageBase()
{
    return baseUrl() + QLatin1Char('/');
}
