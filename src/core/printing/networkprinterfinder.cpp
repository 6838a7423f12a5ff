/*
 * Searches a list of IPv4 addresses for hosts that accept a TCP connection, and works out which
 * addresses to try. An interface's address becomes a "first-last" text in rangeAround, parseRange
 * turns such text into a list, and find shares that list among several probeLoop coroutines. The
 * loops and find meet in one Run, which holds the next index, the results and the cancel flag.
 * Starting a search cancels the one before it, and a search that was cancelled still returns what
 * it had found.
 */
#include "networkprinterfinder.h"

#include "utils/socketconnect.h"

#include <QNetworkInterface>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

// State of one search, owned jointly by find, its loops and m_run. Because the coroutines hold it
// themselves, it stays valid when a newer search takes over m_run or the finder is destroyed while
// a connect is pending.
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
    return addressRange(first, last, maxSearch);
}

bool NetworkPrinterFinder::isPrivate(const QHostAddress &address)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 a = address.toIPv4Address();
    return (a & 0xFF000000u) == 0x0A000000u // 10.0.0.0/8
        || (a & 0xFFF00000u) == 0xAC100000u // 172.16.0.0/12
        || (a & 0xFFFF0000u) == 0xC0A80000u; // 192.168.0.0/16
}

bool NetworkPrinterFinder::isShopInterface(const QString &name,
                                           QNetworkInterface::InterfaceType type)
{
    if (type != QNetworkInterface::Ethernet && type != QNetworkInterface::Wifi)
        return false;
    // Container and virtual-machine bridges and VPNs often present themselves as Ethernet.
    static const char *const virtualNames[]
        = {"docker", "br-", "virbr", "veth",    "vnet",      "vmnet", "vboxnet",
           "lxc",    "lxd", "cni",   "flannel", "cali",      "weave", "podman",
           "tun",    "tap", "wg",    "zt",      "tailscale", "utun"};
    // Names are compared by their start, in either case: docker0 and br-1a2b are turned away,
    // while br0 passes if its type fits.
    for (const char *prefix : virtualNames) {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString NetworkPrinterFinder::rangeAround(const QHostAddress &address, int prefixLength)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol || prefixLength < 0
        || prefixLength > 32)
        return {};
    // A network larger than a /22 is searched only in the /22 around the till.
    const int prefix = std::max(prefixLength, 22);
    const quint32 ip = address.toIPv4Address();
    const quint32 mask = prefix == 0 ? 0u : ~quint32(0) << (32 - prefix);
    const quint32 network = ip & mask;
    const quint32 broadcast = network | ~mask;
    // A /31 or /32 has no separate network and broadcast addresses to leave out; trimming both
    // ends would put the last address before the first.
    if (prefix >= 31)
        return QHostAddress(network).toString() + QLatin1Char('-')
            + QHostAddress(broadcast).toString();
    return QHostAddress(network + 1).toString() + QLatin1Char('-')
        + QHostAddress(broadcast - 1).toString();
}

QString NetworkPrinterFinder::localRange()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack)
            || !isShopInterface(iface.name(), iface.type()))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (isPrivate(entry.ip()))
                return rangeAround(entry.ip(), entry.prefixLength());
        }
    }
    return {};
}

void NetworkPrinterFinder::cancel()
{
    // Connects already under way still finish or time out and are recorded, so running() stays
    // true until find has collected its loops.
    if (m_run)
        m_run->cancelled = true;
}

QCoro::Task<> NetworkPrinterFinder::probeLoop(std::shared_ptr<Run> run, quint16 port)
{
    QPointer<NetworkPrinterFinder> self(this);
    while (!run->cancelled && run->next < run->addresses.size()) {
        // The index is taken and advanced before the first suspension, so no two loops probe the
        // same address.
        const qsizetype i = run->next++;
        QTcpSocket socket;
        const bool open
            = co_await connectWithin(socket, run->addresses.at(i).toString(), port, connectTimeout);
        socket.abort();
        // The finder may have been destroyed during the connect; its signals must not be emitted
        // then.
        if (!self)
            co_return;
        // Results are stored by position because connects finish in any order; find reads them
        // back in the order given.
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
    // Ten addresses get ten loops, a thousand get 64 with the default limit, and an empty list
    // gets none. A limit of zero or less still gives one loop, or the search would end with
    // nothing tried.
    const int workers = std::clamp(int(run->addresses.size()), 0, std::max(1, parallel));
    std::vector<QCoro::Task<>> loops;
    loops.reserve(size_t(workers));
    // A QCoro task runs as soon as it is called, up to its first suspension, so all the loops are
    // connecting side by side before the first is awaited below.
    for (int w = 0; w < workers; ++w)
        loops.push_back(probeLoop(run, port));
    for (QCoro::Task<> &loop : loops)
        co_await std::move(loop);
    QStringList open;
    for (qsizetype i = 0; i < run->addresses.size(); ++i) {
        if (run->open.at(i))
            open.append(run->addresses.at(i).toString());
    }
    // A search that was replaced must not clear the flag of the newer one, which is still running.
    if (self && m_run == run)
        m_running = false;
    co_return open;
}
