#pragma once

#include "securestore.h"
#include "utils/json.h"

// Plain reads and writes of one secure-store entry, in the map form the screens test.
class ConstantsStorerage
{
public:
    explicit ConstantsStorerage(SecureStore *store);

    // {"status": stored text}, or {} when nothing is stored under the key.
    QCoro::Task<Json> readstorerage(QString key);
    // Stores the text and answers {"status": "success"}; store errors propagate.
    QCoro::Task<Json> savestorerage(QString key, QString value);

private:
    SecureStore *m_store;
};
