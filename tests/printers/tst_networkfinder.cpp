#include "../common/signedintill.h"
#include "escpossim.h"
#include "printers/printereditcontroller.h"
#include "printing/networkprinterfinder.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// A port that is free on every 127.0.0.x address this suite uses.
quint16 sharedFreePort(const QList<int> &hosts)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        bool free = true;
        for (int h : hosts) {
            QTcpServer other;
            if (!other.listen(QHostAddress(QStringLiteral("127.0.0.%1").arg(h)), port))
                free = false;
        }
        if (free)
            return port;
    }
    return 0;
}

} // namespace

// The network search, on loopback only: virtual printers listen on a few 127.0.0.x addresses
// at one port, and the search runs over 127.0.0.1 to 127.0.0.254.
class TestNetworkFinder : public QObject
{
    Q_OBJECT

    quint16 m_port = 0;
    std::vector<std::unique_ptr<EscPosSim>> m_printers;
    const QList<int> m_hosts{5, 9, 200};

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_port = sharedFreePort(m_hosts + QList<int>{1});
        QVERIFY(m_port != 0);
        for (int h : m_hosts) {
            m_printers.push_back(std::make_unique<EscPosSim>(
                QStringList{QStringLiteral("--host"), QStringLiteral("127.0.0.%1").arg(h),
                            QStringLiteral("--port"), QString::number(m_port)}));
            QCOMPARE(m_printers.back()->port(), m_port);
        }
    }

    void rangesRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("full") << "127.0.0.1-127.0.0.254" << 254 << "127.0.0.1"
                              << "127.0.0.254";
        QTest::newRow("short end") << "127.0.0.10-20" << 11 << "127.0.0.10"
                                   << "127.0.0.20";
        QTest::newRow("one address") << "127.0.0.7" << 1 << "127.0.0.7"
                                     << "127.0.0.7";
        QTest::newRow("across a /24") << "127.0.0.250-127.0.1.3" << 10 << "127.0.0.250"
                                      << "127.0.1.3";
        QTest::newRow("backwards") << "127.0.0.20-127.0.0.10" << 0 << ""
                                   << "";
        QTest::newRow("not an address") << "127.0.0.300-400" << 0 << ""
                                        << "";
        QTest::newRow("empty") << "" << 0 << ""
                               << "";
        QTest::newRow("too wide") << "10.0.0.0-10.255.255.255" << 0 << ""
                                  << "";
        QTest::newRow("a /22") << "127.0.4.0-127.0.7.255" << 1024 << "127.0.4.0"
                               << "127.0.7.255";
        QTest::newRow("one more than a /22") << "127.0.4.0-127.0.8.0" << 0 << ""
                                             << "";
    }
    void rangesRead()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QList<QHostAddress> range = NetworkPrinterFinder::parseRange(text);
        QCOMPARE(range.size(), count);
        if (count > 0) {
            QCOMPARE(range.first().toString(), first);
            QCOMPARE(range.last().toString(), last);
        }
    }

    // Every printer on the range is found, in address order, nothing else; progress counts
    // every address once and ends at the total.
    void findsThePrintersOnTheRange()
    {
        NetworkPrinterFinder finder;
        QSignalSpy progress(&finder, &NetworkPrinterFinder::progress);
        QSignalSpy found(&finder, &NetworkPrinterFinder::found);
        const QStringList open = syncAwait(finder.find(
            NetworkPrinterFinder::parseRange(QStringLiteral("127.0.0.1-127.0.0.254")), m_port));
        QCOMPARE(open, (QStringList{"127.0.0.5", "127.0.0.9", "127.0.0.200"}));
        QCOMPARE(found.size(), 3);
        QCOMPARE(progress.size(), 255); // the start, then one per address
        QCOMPARE(progress.last().at(0).toInt(), 254);
        QCOMPARE(progress.last().at(1).toInt(), 254);
        QVERIFY(!finder.running());
        // The probes left no job on the printers' paper.
        for (const auto &p : m_printers)
            QCOMPARE(p->jobCount(), 0);
    }

    // With few connects at a time, every address still reports once, one step at a time.
    void progressCountsEveryAddressOnce()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress(QStringLiteral("127.0.0.77")), 0));
        NetworkPrinterFinder finder;
        finder.parallel = 4;
        QList<int> steps;
        connect(&finder, &NetworkPrinterFinder::progress, this, [&](int done, int total) {
            QCOMPARE(total, 30);
            steps.append(done);
        });
        const QStringList open = syncAwait(
            finder.find(NetworkPrinterFinder::parseRange(QStringLiteral("127.0.0.60-127.0.0.89")),
                        listener.serverPort()));
        QCOMPARE(open, QStringList{QStringLiteral("127.0.0.77")});
        QCOMPARE(steps.size(), 31);
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps.at(i), i);
    }

    // Cancel stops handing out addresses: the search ends before the range is done, and what
    // it found so far comes back.
    void cancelStopsTheSearch()
    {
        NetworkPrinterFinder finder;
        finder.parallel = 2;
        connect(&finder, &NetworkPrinterFinder::found, &finder, &NetworkPrinterFinder::cancel);
        QSignalSpy progress(&finder, &NetworkPrinterFinder::progress);
        const QStringList open = syncAwait(finder.find(
            NetworkPrinterFinder::parseRange(QStringLiteral("127.0.0.1-127.0.0.254")), m_port));
        QCOMPARE(open.first(), QStringLiteral("127.0.0.5"));
        QVERIFY(progress.last().at(0).toInt() < 20);
        QVERIFY(!finder.running());
    }

    // "Find on the network" on the Ethernet form: with one printer on the range, its address
    // and the port fill the empty fields; with several, the page lists them to pick from.
    void theFormUsesWhatWasFound()
    {
        SignedInTill till({QStringLiteral("setprinter")});
        PrinterEditController form(till.session());
        form.setProbePort(m_port);
        form.setProbeRange(QStringLiteral("127.0.0.2-127.0.0.8"));
        const QStringList one = syncAwait(form.find());
        QCOMPARE(one, QStringList{QStringLiteral("127.0.0.5")});
        QCOMPARE(form.ipAddress(), QStringLiteral("127.0.0.5"));
        QCOMPARE(form.port(), QString::number(m_port));
        QCOMPARE(form.findStatus(),
                 QCoreApplication::translate("PrinterEditController", "Printers found: %1").arg(1));

        form.setIpAddress(QString());
        form.setProbeRange(QStringLiteral("127.0.0.1-127.0.0.254"));
        const QStringList three = syncAwait(form.find());
        QCOMPARE(three.size(), 3);
        QCOMPARE(form.found(), three);
        QVERIFY(form.ipAddress().isEmpty());
        form.useFound(three.at(2));
        QCOMPARE(form.ipAddress(), QStringLiteral("127.0.0.200"));

        form.setProbeRange(QStringLiteral("127.0.0.20-127.0.0.30"));
        QVERIFY(syncAwait(form.find()).isEmpty());
        QCOMPARE(
            form.findStatus(),
            QCoreApplication::translate("PrinterEditController", "No printer answered on port %1")
                .arg(m_port));
    }
    // The range a search starts from is the network of the till's address by its real prefix,
    // narrowed to the /22 around the till when larger; only private addresses of wired or
    // wireless interfaces count, never a tunnel, a bridge or a public address.
    void rangeAroundTheTill_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("range");
        QTest::newRow("/24") << "192.168.1.37" << 24 << "192.168.1.1-192.168.1.254";
        QTest::newRow("/25 upper half") << "192.168.1.200" << 25 << "192.168.1.129-192.168.1.254";
        QTest::newRow("/23") << "10.1.3.9" << 23 << "10.1.2.1-10.1.3.254";
        QTest::newRow("/16 narrowed to /22") << "172.20.9.5" << 16 << "172.20.8.1-172.20.11.254";
        QTest::newRow("/8 narrowed to /22") << "10.200.77.1" << 8 << "10.200.76.1-10.200.79.254";
        QTest::newRow("/30") << "192.168.5.6" << 30 << "192.168.5.5-192.168.5.6";
        QTest::newRow("not IPv4") << "fe80::1" << 64 << "";
    }
    void rangeAroundTheTill()
    {
        QFETCH(QString, address);
        QFETCH(int, prefix);
        QFETCH(QString, range);
        const QString got = NetworkPrinterFinder::rangeAround(QHostAddress(address), prefix);
        QCOMPARE(got, range);
        if (!range.isEmpty())
            QVERIFY(NetworkPrinterFinder::parseRange(got).size()
                    <= NetworkPrinterFinder::maxSearch);
    }

    void privateAndShopInterfaces()
    {
        for (const char *a : {"10.0.0.1", "172.16.0.1", "172.31.255.254", "192.168.0.1"})
            QVERIFY2(NetworkPrinterFinder::isPrivate(QHostAddress(QString::fromLatin1(a))), a);
        for (const char *a :
             {"172.32.0.1", "192.0.2.2", "8.8.8.8", "100.64.0.1", "127.0.0.1", "169.254.1.1"})
            QVERIFY2(!NetworkPrinterFinder::isPrivate(QHostAddress(QString::fromLatin1(a))), a);
        QVERIFY(NetworkPrinterFinder::isShopInterface(QStringLiteral("eth0"),
                                                      QNetworkInterface::Ethernet));
        QVERIFY(NetworkPrinterFinder::isShopInterface(QStringLiteral("wlp2s0"),
                                                      QNetworkInterface::Wifi));
        for (const char *name : {"docker0", "br-5f1c2a", "virbr0", "veth12ab", "tun0", "wg0",
                                 "tailscale0", "vboxnet0"})
            QVERIFY2(!NetworkPrinterFinder::isShopInterface(QString::fromLatin1(name),
                                                            QNetworkInterface::Ethernet),
                     name);
        QVERIFY(
            !NetworkPrinterFinder::isShopInterface(QStringLiteral("ppp0"), QNetworkInterface::Ppp));
        QVERIFY(!NetworkPrinterFinder::isShopInterface(QStringLiteral("tun0"),
                                                       QNetworkInterface::Virtual));
    }

    // The form starts from this till's own range and searches exactly the range on the
    // screen: an empty, unreadable or too large range searches nothing and says what to type.
    void theFormSearchesOnlyItsRange()
    {
        SignedInTill till({QStringLiteral("setprinter")});
        PrinterEditController form(till.session());
        QCOMPARE(form.probeRange(), NetworkPrinterFinder::localRange());
        form.setProbePort(m_port);
        for (const QString &range :
             {QString(), QStringLiteral("printer"), QStringLiteral("127.0.0.0-127.0.8.0")}) {
            form.setProbeRange(range);
            QVERIFY(syncAwait(form.find()).isEmpty());
            QVERIFY(!form.finding());
            QCOMPARE(form.findTotal(), 0);
            QCOMPARE(form.findStatus(),
                     QCoreApplication::translate(
                         "PrinterEditController",
                         "Enter the addresses to search, as first-last, at most %1")
                         .arg(NetworkPrinterFinder::maxSearch));
        }
        form.setProbeRange(QStringLiteral("127.0.0.5"));
        QCOMPARE(syncAwait(form.find()), QStringList{QStringLiteral("127.0.0.5")});
        QCOMPARE(form.findTotal(), 1);
    }
};

QTEST_MAIN(TestNetworkFinder)
#include "tst_networkfinder.moc"
