#include "db/configdatabase.h"
#include "db/laoqrcodestore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kStore = QStringLiteral("demo-store-0001");

IssuedLaoQrCode orderCode(const QString &docno, const QString &table, double amount,
                          const QDateTime &at)
{
    return {docno,
            kStore,
            IssuedLaoQrCode::Kind::Order,
            table,
            kStore + QStringLiteral("/") + table + QStringLiteral("/order-") + table,
            amount,
            at};
}

} // namespace

// The Lao QR codes a till issued and the payment ids it spent, in SQLite files of a temporary
// folder: what a restart finds, and a payment id spent once.
class TestLaoQrCodeStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QDateTime m_t0 = QDateTime(QDate(2026, 12, 15), QTime(10, 30), Qt::UTC);

    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Codes come back as they were kept, newest first, only the store's own, and across a
    // restart; a code forgotten is gone.
    void codesSurviveARestart()
    {
        const QString file = path(QStringLiteral("codes.db"));
        const IssuedLaoQrCode first
            = orderCode(QStringLiteral("RUK-2026-12-15-0001"), QStringLiteral("3"), 500, m_t0);
        const IssuedLaoQrCode typed{QStringLiteral("00042"),
                                    kStore,
                                    IssuedLaoQrCode::Kind::FreeAmount,
                                    QString(),
                                    QString(),
                                    1500.5,
                                    m_t0.addSecs(60)};
        IssuedLaoQrCode foreign
            = orderCode(QStringLiteral("RUK-2026-12-15-0009"), QStringLiteral("1"), 9, m_t0);
        foreign.store = QStringLiteral("other-store-0002");
        {
            ConfigDatabase db(file);
            LaoQrCodeStore store(db);
            store.issue(first);
            store.issue(typed);
            store.issue(foreign);
        }
        ConfigDatabase db(file);
        LaoQrCodeStore store(db);
        const QList<IssuedLaoQrCode> kept = store.codes(kStore);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0), typed);
        QCOMPARE(kept.at(1), first);
        QCOMPARE(store.code(first.docno), std::optional<IssuedLaoQrCode>(first));
        QVERIFY(!store.code(QStringLiteral("RUK-unknown")));

        // Shown again for a changed order, the code is replaced, not doubled.
        IssuedLaoQrCode changed = first;
        changed.amount = 650;
        store.issue(changed);
        QCOMPARE(store.codes(kStore).size(), 2);
        QCOMPARE(store.code(first.docno)->amount, 650.0);

        store.abandon(typed.docno);
        QCOMPARE(store.codes(kStore).size(), 1);
        QCOMPARE(store.abandonIssuedBefore(m_t0.addSecs(1)), 2);
        QVERIFY(store.codes(kStore).isEmpty());
    }

    // A payment id settles one sale: claimed before the sale is posted, free again when the
    // post failed, spent for good once it settled (its code forgotten in the same step), and
    // still spent after a restart.
    void paymentIdSpentOnce()
    {
        const QString file = path(QStringLiteral("payments.db"));
        const IssuedLaoQrCode code
            = orderCode(QStringLiteral("RUK-2026-12-15-0002"), QStringLiteral("3"), 500, m_t0);
        const QString id = QStringLiteral("b91981aa-cb1e-4d80-892b-f635e33bbe6a");
        {
            ConfigDatabase db(file);
            LaoQrCodeStore store(db);
            store.issue(code);
            QCOMPARE(store.claim(id, code.docno, code.table, 500, m_t0),
                     LaoQrCodeStore::Claim::Claimed);
            // A second settlement of the same code may go on (the till stopped mid-way);
            // another code may not use the id.
            QCOMPARE(store.claim(id, code.docno, code.table, 500, m_t0),
                     LaoQrCodeStore::Claim::Claimed);
            QCOMPARE(store.claim(id, QStringLiteral("RUK-other"), code.table, 500, m_t0),
                     LaoQrCodeStore::Claim::ClaimedForOther);
            QVERIFY(!store.payment(id)->settled);
            store.release(id);
            QVERIFY(!store.payment(id));

            QCOMPARE(store.claim(id, code.docno, code.table, 800, m_t0),
                     LaoQrCodeStore::Claim::Claimed);
            store.spend(id, code.docno, m_t0.addSecs(5));
            QVERIFY(!store.code(code.docno));
            // A spent id is not freed by a late release.
            store.release(id);
        }
        ConfigDatabase db(file);
        LaoQrCodeStore store(db);
        const std::optional<SpentLaoQrPayment> spent = store.payment(id);
        QVERIFY(spent);
        QVERIFY(spent->settled);
        QCOMPARE(spent->docno, code.docno);
        QCOMPARE(spent->table, QStringLiteral("3"));
        QCOMPARE(spent->at, m_t0.addSecs(5));
        QCOMPARE(store.paymentOfCode(code.docno), spent);
        QCOMPARE(store.claim(id, code.docno, code.table, 800, m_t0), LaoQrCodeStore::Claim::Spent);
        QCOMPARE(store.claim(id, QStringLiteral("RUK-other"), QString(), 1, m_t0),
                 LaoQrCodeStore::Claim::Spent);
    }

    // A "config.db" of a till from before these tables (schema 8, its kitchen lines waiting)
    // gains them on first use and keeps what it held.
    void olderFileGainsTheTables()
    {
        const QString file = path(QStringLiteral("older.db"));
        {
            ConfigDatabase db(file);
            QSqlDatabase sql = db.database();
            QSqlQuery q(sql);
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO message_orders_oneitem (ids, sender) VALUES ('k1', '3')")));
        }
        ConfigDatabase db(file);
        LaoQrCodeStore store(db);
        QVERIFY(store.codes(kStore).isEmpty());
        store.issue(orderCode(QStringLiteral("RUK-1"), QStringLiteral("3"), 1, m_t0));
        QCOMPARE(store.codes(kStore).size(), 1);
        QSqlDatabase sql = db.database();
        QSqlQuery q(sql);
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM message_orders_oneitem")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), ConfigDatabase::kSchemaVersion);
    }
};

QTEST_GUILESS_MAIN(TestLaoQrCodeStore)
#include "tst_laoqrcodestore.moc"
