// Two tills made one after the other in one process, as a test suite or a restart of the
// main screen makes them: nothing of the first may linger in the second. The second prints
// a customer order that arrives over the socket.
#include "cuelog.h"
#include "escpossim.h"
#include "feedback/possound.h"
#include "realtimetill.h"
#include "signedintill.h"
#include "simulator.h"

#include <QTest>

using namespace realtimetill;

class TestTwoRoots : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QStringList m_cues;

    // Signs the till in, gives it one kitchen printer, starts its print worker and its socket
    // session, and waits until the server has it in the store's room.
    bool bringUp(SignedInTill &till, quint16 printerPort)
    {
        if (!till.signIn())
            return false;
        till.logic().add(
            addPrinterEvent{QStringLiteral("load"),
                            {networkPrinter(QStringLiteral("Kitchen"), printerPort, true)}});
        syncAwait(till.session().startPrinting());
        const qsizetype mark = m_sim.requests().size();
        till.online().add(loadSocket{});
        return QTest::qWaitFor(
            [&] {
                const QList<Json> all = m_sim.requests();
                return std::any_of(all.begin() + mark, all.end(), [](const Json &r) {
                    return r.value("event", "") == "register"
                        && r.value("userId", "") == sstr(kStore);
                });
            },
            10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    void secondRootPrintsASocketOrder()
    {
        {
            EscPosSim printer;
            SignedInTill first;
            QVERIFY(bringUp(first, printer.port()));
            QVERIFY(m_sim.emitEvent(
                QStringLiteral("OrderNotification"),
                customerOrder(
                    QStringLiteral("T1"), kStore,
                    Json::array({orderItem(QStringLiteral("P001"), QStringLiteral("ເຂົ້າຜັດໄກ່"), 1,
                                           35000, QStringLiteral("Kitchen"))})),
                kStore));
            QVERIFY(printer.waitForJob(1, 20000));
        }

        EscPosSim printer;
        SignedInTill second;
        QVERIFY(bringUp(second, printer.port()));
        QVERIFY(m_sim.emitEvent(
            QStringLiteral("OrderNotification"),
            customerOrder(QStringLiteral("T2"), kStore,
                          Json::array({orderItem(QStringLiteral("P026"), QStringLiteral("ເບຍລາວ"),
                                                 2, 30000, QStringLiteral("Kitchen"))})),
            kStore));
        QVERIFY(printer.waitForJob(1, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(second.online().state().orderoflineitem.isEmpty(), 10000);
        // The line went through the second till's own store, and left it once printed.
        QVERIFY(second.session().kitchenLines().getOldestAll().isEmpty());
        QCOMPARE(printer.jobCount(), 1);
    }
};

QTEST_MAIN(TestTwoRoots)
#include "tst_tworoots.moc"
