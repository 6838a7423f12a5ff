#include "networkprinterfinder.h"

#include "utils/socketconnect.h"

#include <QNetworkInterface>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

struct NetworkPrinterFinder::Run
{
    QList<QHostAddress> addresses;
    QList<bool> open;
    qsizetype next = 0;
    int done = 0;
    bool cancelled = false;
};

QList<QHostAddress> NetworkPrinterFinder::addressRange(const QHostAddress &first,
                                                       const QHostAddress &last, int maxCount)
{
    if (first.protocol() != QAbstractSocket::IPv4Protocol
        || last.protocol() != QAbstractSocket::IPv4Protocol)
        return {};
    const quint32 from = first.toIPv4Address();
    const quint32 to = last.toIPv4Address();
    if (to < from || quint64(to - from) + 1 > quint64(maxCount))
        return {};
    QList<QHostAddress> addresses;
    addresses.reserve(qsizetype(to - from) + 1);
    for (quint64 a = from; a <= to; ++a)
        addresses.append(QHostAddress(quint32(a)));
    return addresses;
}

namespace {

// Strict dotted-quad IPv4: four decimal parts of 0 to 255.
bool readIPv4(const QString &text, QHostAddress *address)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 3 || n > 255)
            return false;
        value = (value << 8) | n;
    }
    *address = QHostAddress(value);
    return true;
}

} // namespace

QList<QHostAddress> NetworkPrinterFinder::parseRange(const QString &text)
{
    const QStringList ends = text.trimmed().split(QLatin1Char('-'));
    QHostAddress first;
    if (ends.isEmpty() || ends.size() > 2 || !readIPv4(ends.first(), &first))
        return {};
    if (ends.size() == 1)
        return {first};
    QHostAddress last;
    if (!readIPv4(ends.last(), &last)) {
        // "127.0.0.1-20": the last part of the first address runs up to 20.
        bool ok = false;
        const uint n = ends.last().trimmed().toUInt(&ok);
        if (!ok || n > 255)
            return {};
        last = QHostAddress((first.toIPv4Address() & 0xFFFFFF00u) | n);
    }
    return addressRange(first, last);
}

QList<QHostAddress> NetworkPrinterFinder::localSubnets()
{
    QList<QHostAddress> addresses;
    QSet<quint32> own;
    QList<quint32> nets;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback())
                continue;
            own.insert(ip.toIPv4Address());
            const quint32 net = ip.toIPv4Address() & 0xFFFFFF00u;
            if (!nets.contains(net))
                nets.append(net);
        }
    }
    for (const quint32 net : std::as_const(nets)) {
        for (quint32 host = 1; host < 255; ++host) {
            if (!own.contains(net | host))
                addresses.append(QHostAddress(net | host));
        }
    }
    return addresses;
}

void NetworkPrinterFinder::cancel()
{
    if (m_run)
        m_run->cancelled = true;
}

QCoro::Task<> NetworkPrinterFinder::probeLoop(std::shared_ptr<Run> run, quint16 port)
{
    QPointer<NetworkPrinterFinder> self(this);
    while (!run->cancelled && run->next < run->addresses.size()) {
        const qsizetype i = run->next++;
        QTcpSocket socket;
        const bool open
            = co_await connectWithin(socket, run->addresses.at(i).toString(), port, connectTimeout);
        socket.abort();
        if (!self)
            co_return;
        run->open[i] = open;
        ++run->done;
        if (open)
            Q_EMIT found(run->addresses.at(i).toString());
        Q_EMIT progress(run->done, int(run->addresses.size()));
    }
}

QCoro::Task<QStringList> NetworkPrinterFinder::find(QList<QHostAddress> addresses, quint16 port)
{
    QPointer<NetworkPrinterFinder> self(this);
    if (m_run)
        m_run->cancelled = true; // a new search replaces one still running
    auto run = std::make_shared<Run>();
    run->addresses = std::move(addresses);
    run->open = QList<bool>(run->addresses.size(), false);
    m_run = run;
    m_running = true;
    Q_EMIT progress(0, int(run->addresses.size()));
    const int workers = std::clamp(int(run->addresses.size()), 0, std::max(1, parallel));
    std::vector<QCoro::Task<>> loops;
    loops.reserve(size_t(workers));
    for (int w = 0; w < workers; ++w)
        loops.push_back(probeLoop(run, port));
    for (QCoro::Task<> &loop : loops)
        co_await std::move(loop);
    QStringList open;
    for (qsizetype i = 0; i < run->addresses.size(); ++i) {
        if (run->open.at(i))
            open.append(run->addresses.at(i).toString());
    }
    if (self && m_run == run)
        m_running = false;
    co_return open;
}
