#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QNetworkAccessManager;
class PreferencesStore;

// The country of the public IP address, as a two-letter code: the cached "country_code" when
// there is one, else a GET to "<geoBaseUrl>/json" (at most 5 s) whose "countryCode" is cached.
// Any failure counts as Laos ("LA") and caches nothing, so the next start asks again. An
// empty geoBaseUrl makes no request.
QCoro::Task<QString> getCountry(QNetworkAccessManager *network, PreferencesStore *preferences,
                                QString geoBaseUrl);
