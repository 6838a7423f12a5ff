#include "imageaddress.h"

#include "utils/serveraddress.h"

#include <QUrl>
#include <QUrlQuery>

namespace ImageAddress {

QString getImageUrl(const QString &storedAddress)
{
    const QString address = storedAddress.trimmed();
    // A user without a picture is stored as the folder alone ("…/uploads/profile/"): there is
    // no file to ask for.
    if (address.isEmpty() || address.endsWith(QLatin1Char('/')))
        return {};
    // An address that already asks for a width went through here before (a controller hands
    // the view a request address, and the view asks again): it is asked for as it is.
    const QUrl url(address);
    if (url.isValid() && QUrlQuery(url).hasQueryItem(QStringLiteral("w")))
        return address;
    return address + QStringLiteral("?w=") + QString::number(300);
}

QString profileImage(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    return ServerAddress::imageBase() + QStringLiteral("uploads/profile/") + fileName;
}

QString afterProfileUpdate(const QString &field, const QString &fileName)
{
    if (field == QLatin1String("profile"))
        return ServerAddress::imageBase() + QStringLiteral("uploads/profile/") + fileName;
    // "cover" and "qrbank" are built from the base URL itself; the address is the same.
    return ServerAddress::baseUrl() + QStringLiteral("/uploads/profile/") + fileName;
}

} // namespace ImageAddress
