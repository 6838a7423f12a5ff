#pragma once

#include "httpcore.h"

class QNetworkAccessManager;

// The application's version policy.
class Servicegobal
{
public:
    explicit Servicegobal(QNetworkAccessManager *manager = nullptr);

    // The first record of the answer's "version" list; {"status": false, "data": "error"}
    // when the server gave none.
    QCoro::Task<Json> loadAppConfig();

private:
    QNetworkAccessManager *m_manager;
};
