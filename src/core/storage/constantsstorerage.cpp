/*
 * Wraps secure-store reads and writes as JSON maps, so callers can test for a status entry.
 */
#include "constantsstorerage.h"

ConstantsStorerage::ConstantsStorerage(SecureStore *store)
    : m_store(store)
{
}

QCoro::Task<Json> ConstantsStorerage::readstorerage(QString key)
{
    const std::optional<QString> value = co_await m_store->read(key);
    // Starts empty, so a missing key stays distinct from a stored empty text.
    Json answer = Json::object();
    if (value)
        answer["status"] = sstr(*value);
    co_return answer;
}

QCoro::Task<Json> ConstantsStorerage::savestorerage(QString key, QString value)
{
    co_await m_store->write(key, value);
    co_return Json{{"status", "success"}};
}
