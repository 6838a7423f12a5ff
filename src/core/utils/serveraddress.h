#pragma once

#include <QString>

// The back-end's base address, set once at start from the settings file. Every request,
// image address and the socket session derive from it, so changing the setting moves
// them all together.
class ServerAddress
{
public:
    // e.g. "https://shop.example/apipos" (no trailing slash)
    static QString baseUrl();
    static void setBaseUrl(const QString &url);

    // BASE_IIMAGE: the base URL followed by "/"; server image paths are appended to it.
    static QString imageBase();
};
