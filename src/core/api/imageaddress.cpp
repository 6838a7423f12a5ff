#include "imageaddress.h"

#include "utils/serveraddress.h"

namespace ImageAddress {

QString getImageUrl(const QString &storedAddress)
{
    if (storedAddress.trimmed().isEmpty())
        return {};
    return storedAddress + QStringLiteral("?w=") + QString::number(300);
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
