#pragma once

#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>

// Looks for printers that take raw jobs on a TCP port (9100) among a list of IPv4 addresses:
// a bounded number of connects at once, each given a short time, progress after every
// address, and a cancel that stops handing out new addresses.
class NetworkPrinterFinder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every address from first to last, both included; empty when either is not an IPv4
    // address, when last comes before first, or when the range holds more than maxCount.
    static QList<QHostAddress> addressRange(const QHostAddress &first, const QHostAddress &last,
                                            int maxCount = 65536);
    // "A.B.C.D-E.F.G.H", "A.B.C.D-H" (the last part only) or one address; empty when the text
    // is none of these or holds more than maxSearch addresses.
    static QList<QHostAddress> parseRange(const QString &text);
    // The most addresses one search covers: a /22.
    static constexpr int maxSearch = 1024;
    // 10/8, 172.16/12 and 192.168/16: the ranges a shop's own network uses.
    static bool isPrivate(const QHostAddress &address);
    // An interface a shop's printer can sit behind: wired or wireless, not a tunnel, a
    // container or virtual-machine bridge or a VPN (by the system's type and the usual names).
    static bool isShopInterface(const QString &name, QNetworkInterface::InterfaceType type);
    // The hosts of the address's network as "first-last" by its real prefix length, narrowed
    // to the /22 around the address when the network is larger; empty for no IPv4 address.
    static QString rangeAround(const QHostAddress &address, int prefixLength);
    // The range a search starts from: that of the first private address of a shop interface
    // that is up; empty when there is none (the user types one).
    static QString localRange();

    // The addresses that accepted a connection, in the order given. Runs until every address
    // was tried or cancel() was called.
    QCoro::Task<QStringList> find(QList<QHostAddress> addresses, quint16 port = 9100);
    void cancel();
    [[nodiscard]] bool running() const { return m_running; }

    // At most this many connects are open at a time.
    int parallel = 64;
    std::chrono::milliseconds connectTimeout{300};

Q_SIGNALS:
    void progress(int done, int total);
    void found(const QString &address);

private:
    struct Run;
    QCoro::Task<> probeLoop(std::shared_ptr<Run> run, quint16 port);

    std::shared_ptr<Run> m_run;
    bool m_running = false;
};
