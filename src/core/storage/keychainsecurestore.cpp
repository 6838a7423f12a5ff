#include "keychainsecurestore.h"

#include "securestoreerror.h"

#include <qt6keychain/keychain.h>

#include <QCoroSignal>

#include <chrono>
#include <memory>

namespace {

// A job may finish inside start() (no backend at all), before anyone waits for the signal;
// note that case first and wait only when the answer is still to come.
QCoro::Task<bool> runJob(QKeychain::Job *job,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(-1))
{
    bool done = false;
    const auto noted
        = QObject::connect(job, &QKeychain::Job::finished, job, [&done] { done = true; });
    job->start();
    if (!done)
        co_await qCoro(job, &QKeychain::Job::finished, limit);
    QObject::disconnect(noted);
    co_return done;
}

// A job the keyring left unanswered past the bound (a prompt left open): it finishes on its
// own some time, or never, and cleans itself up then; the call fails now.
[[noreturn]] void giveUp(std::unique_ptr<QKeychain::Job> job, const char *what,
                         std::chrono::milliseconds bound)
{
    job.release()->setAutoDelete(true);
    throw SecureStoreError(QStringLiteral("no answer from the keyring to a %1 within %2 s")
                               .arg(QLatin1String(what))
                               .arg(double(bound.count()) / 1000.0));
}

template<typename JobT> std::unique_ptr<JobT> makeJob(const QString &service, const QString &key)
{
    auto job = std::make_unique<JobT>(service);
    job->setAutoDelete(false);
    // Never fall back to a plain settings file behind our back; FileSecureStore is the
    // fallback, and it says so.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, std::chrono::milliseconds bound)
    : m_service(std::move(service))
    , m_bound(bound)
{
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    if (!co_await runJob(job.get(), m_bound))
        giveUp(std::move(job), "read", m_bound);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(QStringLiteral("keyring read failed: ") + job->errorString());
    co_return job->textData();
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    if (!co_await runJob(job.get(), m_bound))
        giveUp(std::move(job), "write", m_bound);
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(QStringLiteral("keyring write failed: ") + job->errorString());
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    if (!co_await runJob(job.get(), m_bound))
        giveUp(std::move(job), "delete", m_bound);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw SecureStoreError(QStringLiteral("keyring delete failed: ") + job->errorString());
}

QCoro::Task<bool> KeychainSecureStore::probe(QString service)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, QStringLiteral("rukvad_keyring_probe"));
    // A bus that accepts the call but never answers must not hold up the start; such a
    // keyring counts as absent.
    if (!co_await runJob(job.get(), std::chrono::seconds(5))) {
        // The job may still finish later; it cleans itself up then.
        job.release()->setAutoDelete(true);
        co_return false;
    }
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}
