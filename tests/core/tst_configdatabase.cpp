/*
 * Checks the SQLite file in which a till keeps its settings, kitchen lines, held saves and sale
 * numbers. A ConfigDatabase is opened on a path, and OrderMessageDao and OrderSaveStore are built
 * on it; both work on the same table of kitchen lines, so a line held by a save reaches the queue
 * only when the save is released. A restart is played by opening a new ConfigDatabase on the same
 * path. schemaOf and runSql use plain Qt connections instead, to read or build a file
 * independently of the code under test.
 */
#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "db/ordersavestore.h"

#include "catalogue.h"

#include <QCoroTask>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Column names of every table, as "table:col,col,...", sorted by table.
QStringList schemaOf(const QString &path)
{
    QStringList out;
    {
        // The inner block makes the handle and its queries go out of scope before removeDatabase
        // below. Qt warns that a connection is still in use, and its queries stop working, if it
        // is removed while a QSqlDatabase or QSqlQuery still refers to it.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery tables(db);
        // SQLite adds tables of its own, such as sqlite_sequence for AUTOINCREMENT ids; the filter
        // keeps them out of the list.
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                                   "LIKE 'sqlite_%' ORDER BY name"));
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            QSqlQuery cols(db);
            cols.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            QStringList names;
            while (cols.next())
                names << cols.value(1).toString();
            // An upgrade that adds a column puts it at the end, while a new table may have it in
            // the middle. Sorting makes both give the same text; types, constraints and indexes
            // are not part of it.
            names.sort();
            out << table + QLatin1Char(':') + names.join(QLatin1Char(','));
        }
        QSqlQuery v(db);
        v.exec(QStringLiteral("PRAGMA user_version"));
        v.next();
        // The version follows the tables, so two files match only if their user_version is equal
        // too.
        out << QStringLiteral("version:") + v.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return out;
}

// Builds a file without ConfigDatabase, which would give it the current shape. The statements run
// in list order, so an index or a row must come after the table it needs.
void runSql(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shape"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shape"));
}

// A kitchen line in which only the key and the time differ between calls, so that a test can build
// the same line again and compare it whole with what was read back. The Lao name also takes text
// outside ASCII through the file.
NotiOrderOneItem line(const QString &ids, const QString &createdAt)
{
    NotiOrderOneItem l;
    l.ids = ids;
    l.toUser = QStringLiteral("store1");
    l.sender = QStringLiteral("T1");
    l.createdAt = createdAt;
    l.item = QStringLiteral("A1");
    l.name = QStringLiteral("ເຂົ້າຜັດ");
    l.qty = QStringLiteral("2");
    l.total = QStringLiteral("50000");
    l.printer = QStringLiteral("Kitchen");
    return l;
}

} // namespace

class TestConfigDatabase : public QObject
{
    Q_OBJECT

    ScreenTexts m_texts; // the table menu in Lao, as a till starts

    // Holds the files of all tests and is deleted with the test object.
    QTemporaryDir m_dir;
    int m_files = 0;
    // The counter goes up on each call, giving config-1.db, then config-2.db, so no test meets the
    // rows of another. Call it once and keep the result when a file is to be opened again.
    QString freshPath() { return m_dir.filePath(QStringLiteral("config-%1.db").arg(++m_files)); }

private Q_SLOTS:
    // Pins the current schema: six tables and version 9. A change of schema has to be entered here
    // by hand, while the upgrade test below compares with a new file and follows along.
    void freshFileHasTheThreeTables()
    {
        const QString path = freshPath();
        {
            ConfigDatabase db(path);
            db.database();
        }
        const QStringList schema = schemaOf(path);
        QCOMPARE(schema,
                 QStringList({
                     QStringLiteral("config:acction,id,name"),
                     QStringLiteral("line_memory:name,named,store,tbl,ticketed,uid"),
                     QStringLiteral("message_orders:createdAt,id,message,sender,toUser"),
                     QStringLiteral("message_orders_oneitem:createdAt,id,ids,item,lineUid,mark,"
                                    "name,printer,qty,remark,saveId,sender,state,toUser,total"),
                     QStringLiteral("order_saves:createdAt,saveId,store,tbl"),
                     QStringLiteral("sale_numbers:docsale,orderKey"),
                     QStringLiteral("version:9"),
                 }));
    }

    // Each older version's file, in the shape that version left it.
    void everyUpgradePathEndsInTheFreshSchema_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("shape");
        const QString config
            = QStringLiteral("CREATE TABLE config (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT "
                             "NOT NULL UNIQUE, acction TEXT)");
        const QString index = QStringLiteral("CREATE UNIQUE INDEX idx_config_name ON config(name)");
        // Has no createdAt column, which the shape used for version 6 has; an upgrade from 4 or 5
        // must end up with it.
        const QString ordersOld
            = QStringLiteral("CREATE TABLE message_orders (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "toUser TEXT, sender TEXT, message TEXT)");
        const QString orders
            = QStringLiteral("CREATE TABLE message_orders (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "toUser TEXT, sender TEXT, message TEXT, createdAt TEXT)");
        // Has no ids column, the key by which kitchen lines are deleted; version 8 has it.
        const QString oneItemOld
            = QStringLiteral("CREATE TABLE message_orders_oneitem (id INTEGER PRIMARY KEY "
                             "AUTOINCREMENT, toUser TEXT, sender TEXT, createdAt TEXT, item TEXT, "
                             "name TEXT, qty TEXT, total TEXT, printer TEXT, remark TEXT)");
        // Comes last in each shape, since the config table must exist before a row goes in.
        const QString seed = QStringLiteral(
            "INSERT INTO config (name, acction) VALUES ('configTableOpen', 'false')");
        QTest::newRow("v1") << 1 << QStringList{config, seed};
        QTest::newRow("v2") << 2 << QStringList{config, index, seed};
        // The same tables as v2, as v5 has those of v4: only the version number differs, so each
        // starting number is tried.
        QTest::newRow("v3") << 3 << QStringList{config, index, seed};
        QTest::newRow("v4") << 4 << QStringList{config, index, ordersOld, seed};
        QTest::newRow("v5") << 5 << QStringList{config, index, ordersOld, seed};
        QTest::newRow("v6") << 6 << QStringList{config, index, orders, seed};
        QTest::newRow("v7") << 7 << QStringList{config, index, orders, oneItemOld, seed};
        const QString oneItem
            = QStringLiteral("CREATE TABLE message_orders_oneitem (id INTEGER PRIMARY KEY "
                             "AUTOINCREMENT, ids TEXT, toUser TEXT, sender TEXT, createdAt TEXT, "
                             "item TEXT, name TEXT, qty TEXT, total TEXT, printer TEXT, remark "
                             "TEXT)");
        QTest::newRow("v8") << 8 << QStringList{config, index, orders, oneItem, seed};
    }
    void everyUpgradePathEndsInTheFreshSchema()
    {
        QFETCH(int, version);
        QFETCH(QStringList, shape);
        const QString fresh = freshPath();
        {
            ConfigDatabase db(fresh);
            db.database();
        }
        const QString old = freshPath();
        runSql(old, shape << QStringLiteral("PRAGMA user_version = %1").arg(version));
        {
            ConfigDatabase db(old);
            db.database();
            // Settings stored before the upgrade survive it.
            const auto configs = ConfigHelper::loadConfigs(db, {QStringLiteral("configTableOpen")});
            // The default is true, the opposite of the seeded 'false', so a setting lost in the
            // upgrade fails here instead of passing as false.
            QCOMPARE(configs.value(QStringLiteral("configTableOpen"), true), false);
        }
        QCOMPARE(schemaOf(old), schemaOf(fresh));
    }

    void upsertKeepsIdsAndLoadConfigsReadsFlags()
    {
        ConfigDatabase db(freshPath());
        QCOMPARE(db.upsertConfig({{QStringLiteral("name"), QStringLiteral("confirmPrintorder")},
                                  {QStringLiteral("acction"), true}}),
                 QStringLiteral("success"));
        db.upsertConfig({{QStringLiteral("name"), QStringLiteral("laoqrcodepayer")},
                         {QStringLiteral("acction"), QStringLiteral("TRUE")}});
        const auto before = db.getAllProducts();
        // The same name a second time must change the existing row. Deleting and inserting it
        // again would give a new id, which the comparison of first().id catches; two names stay
        // two rows.
        db.upsertConfig({{QStringLiteral("name"), QStringLiteral("confirmPrintorder")},
                         {QStringLiteral("acction"), false}});
        const auto after = db.getAllProducts();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.first().id, before.first().id);
        QCOMPARE(after.first().acction, QStringLiteral("false"));

        const auto configs = ConfigHelper::loadConfigs(db,
                                                       {QStringLiteral("confirmPrintorder"),
                                                        QStringLiteral("laoqrcodepayer"),
                                                        QStringLiteral("configTableOpen")});
        QCOMPARE(configs.value(QStringLiteral("confirmPrintorder")), false);
        QCOMPARE(configs.value(QStringLiteral("laoqrcodepayer")), true); // any letter case
        // A name that was asked for but never stored is left out of the result rather than
        // reported as false, so callers can apply their own default.
        QVERIFY(!configs.contains(QStringLiteral("configTableOpen")));

        // A name is data, never SQL.
        const QString hostile = QStringLiteral("x'); DROP TABLE config; --");
        // Pasted between quotes in a statement, this name would end the string early and drop the
        // table. Reading it back unchanged shows that it was stored as plain text and that the
        // table is still there.
        db.upsertConfig({{QStringLiteral("name"), hostile}, {QStringLiteral("acction"), true}});
        QCOMPARE(db.getAllProducts().last().name, hostile);
    }

    void kitchenLinesQueueInOrderAndDeleteByKey()
    {
        const QString path = freshPath();
        ConfigDatabase db(path);
        OrderMessageDao dao(db);
        // Started back to back; each must be committed in call order.
        auto first = dao.insertOrders(
            line(QStringLiteral("k2"), QStringLiteral("2024-05-01T12:30:05.000001")));
        auto second = dao.insertOrders(
            line(QStringLiteral("k1"), QStringLiteral("2024-05-01T12:30:05.000001")));
        // Inserted last but with the earliest time, so it must be read first.
        auto third = dao.insertOrders(
            line(QStringLiteral("k0"), QStringLiteral("2024-05-01T09:00:00.000000")));
        const qint64 a = QCoro::waitFor(first);
        const qint64 b = QCoro::waitFor(second);
        const qint64 c = QCoro::waitFor(third);
        QVERIFY(a > 0 && b > a && c > b);

        QStringList keys;
        for (const NotiOrderOneItem &l : dao.getOldestAll())
            keys << l.ids;
        // Time decides first: k0 at 09:00 comes before the two at 12:30:05. Those tie, and
        // insertion order puts k2 ahead of k1; ordering by key would swap them.
        QCOMPARE(keys,
                 QStringList({QStringLiteral("k0"), QStringLiteral("k2"), QStringLiteral("k1")}));
        const NotiOrderOneItem back = dao.getOldestAll().first();
        QCOMPARE(back, line(QStringLiteral("k0"), QStringLiteral("2024-05-01T09:00:00.000000")));

        // Committed: another connection sees the rows at once.
        {
            QSqlDatabase other
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM message_orders_oneitem"))
                    && q.next());
            QCOMPARE(q.value(0).toInt(), 3);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        // An empty list must delete nothing, not everything.
        dao.deleteByIds({});
        QCOMPARE(dao.getOldestAll().size(), 3);
        // The key is not unique: this second k1 is accepted and makes four rows. Deleting k1 then
        // leaves k0 and k2.
        QVERIFY(QCoro::waitFor(dao.insertOrders(
                    line(QStringLiteral("k1"), QStringLiteral("2024-05-02T00:00:00"))))
                > 0);
        dao.deleteById(QStringLiteral("k1")); // both rows of the duplicated key
        QCOMPARE(dao.getOldestAll().size(), 2);
        QVERIFY(QCoro::waitFor(dao.insertOrders(
                    line(QStringLiteral("k3"), QStringLiteral("2024-05-03T00:00:00"))))
                > 0);
        // The keys are given in another order than the rows are stored; with k3 added, these three
        // are all that is left.
        dao.deleteByIds({QStringLiteral("k0"), QStringLiteral("k3"), QStringLiteral("k2")});
        QVERIFY(dao.getOldestAll().isEmpty());
    }

    void aFailedInsertDoesNotStopTheOnesBehindIt()
    {
        const QString path = freshPath();
        ConfigDatabase db(path);
        OrderMessageDao dao(db);
        db.database();
        // Make the next insert fail, then repair the table from the queue's second action.
        {
            QSqlDatabase conn = db.database();
            QSqlQuery q(conn);
            // The trigger stays in place for the whole test but refuses only the key 'bad', so the
            // next insert goes through the same table unhindered.
            QVERIFY(q.exec(
                QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON message_orders_oneitem WHEN "
                               "NEW.ids = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        auto bad = dao.insertOrders(line(QStringLiteral("bad"), QStringLiteral("2024-01-01")));
        // Started before the first insert is awaited, so it is already waiting behind the one that
        // fails.
        auto good = dao.insertOrders(line(QStringLiteral("good"), QStringLiteral("2024-01-02")));
        bool failed = false;
        qint64 goodId = 0;
        bool done = false;
        // A coroutine is used because co_await rethrows the insert's error, where QCoro::waitFor
        // would not hand it on. It reads its captures through the lambda object, so check must be
        // a named local that lives until done is set.
        auto check = [&]() -> QCoro::Task<> {
            try {
                co_await bad;
            } catch (const DatabaseError &) {
                failed = true;
            }
            goodId = co_await good;
            done = true;
        };
        check();
        QTRY_VERIFY(done);
        QVERIFY(failed);
        QVERIFY(goodId > 0);
        // One row only: the refused insert left nothing behind.
        QCOMPARE(dao.getOldestAll().size(), 1);
        QCOMPARE(dao.getOldestAll().first().ids, QStringLiteral("good"));
    }

    // The states of a kitchen line on disk: held with its save until the answer, queued,
    // printing; a line still printing when the till stopped comes back marked as a possible
    // repeat, once, and a line never sent comes back unmarked.
    void kitchenLineStatesSurviveARestart()
    {
        const QString path = freshPath();
        // The times "1", "2" and "3" fix the reading order, so the checks below can go by
        // position.
        const NotiOrderOneItem printing = line(QStringLiteral("T1_a"), QStringLiteral("1"));
        const NotiOrderOneItem queued = line(QStringLiteral("T1_b"), QStringLiteral("2"));
        const NotiOrderOneItem held = line(QStringLiteral("T1_c"), QStringLiteral("3"));
        {
            ConfigDatabase db(path);
            OrderMessageDao dao(db);
            OrderSaveStore saves(db);
            QVERIFY(QCoro::waitFor(dao.insertOrders(printing)) > 0);
            QVERIFY(QCoro::waitFor(dao.insertOrders(queued)) > 0);
            // Holds save S1 with one line, L1, and remembers for L1 the number 2.0 and the dish's
            // name; ticketed and memories read these back after the restart.
            saves.hold({QStringLiteral("S1"),
                        QStringLiteral("store1"),
                        QStringLiteral("T1"),
                        QStringLiteral("3"),
                        {{held, QStringLiteral("L1")}}},
                       {{QStringLiteral("L1"), {2.0, held.name}}});
            QCOMPARE(dao.getOldestAll().size(), 2); // the held line waits for its answer
            dao.markPrinting(printing.ids, true);
            dao.markPrinting(queued.ids, true);
            // Takes back the mark set just before, so this line counts as merely queued at the
            // restart and must come back without mayRepeat.
            dao.markPrinting(queued.ids, false); // its printer did not take it
            // Marked only at the next start, not while this till prints it.
            for (const NotiOrderOneItem &l : dao.getOldestAll())
                QVERIFY(!l.mayRepeat);
        }
        // The block above has ended the first ConfigDatabase, so whatever is read from here on
        // comes from the file.
        ConfigDatabase db(path);
        OrderMessageDao dao(db);
        OrderSaveStore saves(db);
        QList<NotiOrderOneItem> lines = dao.getOldestAll();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].ids, printing.ids);
        QVERIFY(lines[0].mayRepeat);
        QVERIFY(!lines[1].mayRepeat);
        const QList<OrderSaveStore::HeldSave> waiting = saves.heldSaves();
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting[0].table, QStringLiteral("T1"));
        QCOMPARE(waiting[0].lines.size(), 1);
        QCOMPARE(waiting[0].lines[0].line, held);
        QCOMPARE(waiting[0].lines[0].lineUid, QStringLiteral("L1"));
        QCOMPARE(saves.ticketed(QStringLiteral("L1")), std::optional<double>(2.0));
        const QList<OrderSaveStore::Memory> memories = saves.memories();
        QCOMPARE(memories.size(), 1);
        QCOMPARE(memories[0].name, held.name);
        QCOMPARE(memories[0].table, QStringLiteral("T1"));
        QVERIFY(!memories[0].named);
        saves.markNamed({QStringLiteral("L1")});
        QVERIFY(saves.memories().first().named);
        // Ends the hold: the save is gone, L1 no longer has a ticketed number, and the held line
        // joins the queue as the third, unmarked since it was never printing.
        saves.release(QStringLiteral("S1"), {QStringLiteral("L1")});
        QVERIFY(saves.heldSaves().isEmpty());
        QVERIFY(!saves.ticketed(QStringLiteral("L1")));
        lines = dao.getOldestAll();
        QCOMPARE(lines.size(), 3);
        QVERIFY(!lines[2].mayRepeat);
        // The mark stays on disk: a till stopped again before printing it keeps it.
        ConfigDatabase again(path);
        // first() is the line that was printing in the first run. Nothing marked it as printing in
        // the second, so mayRepeat can only come from what that start left in the file.
        OrderMessageDao third(again);
        QVERIFY(third.getOldestAll().first().mayRepeat);
    }

    // A save whose store fails half-way leaves nothing of it: no save, no line, no memory.
    void aSaveIsHeldWholeOrNotAtAll()
    {
        const QString path = freshPath();
        ConfigDatabase db(path);
        OrderMessageDao dao(db);
        OrderSaveStore saves(db);
        QSqlQuery trigger(db.database());
        // The second line of the save is refused, as on a full disk.
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse_second BEFORE INSERT ON message_orders_oneitem WHEN "
            "NEW.ids = 'T1_2' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
        // T1_1 is accepted before T1_2 is refused, so hold has already written something when it
        // fails and must undo it before the error reaches the caller.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            saves.hold(
                {QStringLiteral("S1"),
                 QStringLiteral("store1"),
                 QStringLiteral("T1"),
                 QStringLiteral("1"),
                 {{line(QStringLiteral("T1_1"), QStringLiteral("1")), QStringLiteral("L1")},
                  {line(QStringLiteral("T1_2"), QStringLiteral("1")), QStringLiteral("L2")}}},
                {{QStringLiteral("L1"), {2.0, QStringLiteral("ເຂົ້າຜັດ")}}}));
        QVERIFY(saves.heldSaves().isEmpty());
        QVERIFY(dao.getOldestAll().isEmpty());
        QSqlQuery rows(db.database());
        // Counts the table directly, because getOldestAll leaves held lines out and would not show
        // a T1_1 that stayed behind.
        QVERIFY(rows.exec(QStringLiteral("SELECT count(*) FROM message_orders_oneitem")));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 0);
        QVERIFY(!saves.ticketed(QStringLiteral("L1")));
    }

    // The sale number of an open order without a confirmed answer outlives the till.
    void saleNumbersAreKeptUntilForgotten()
    {
        const QString path = freshPath();
        {
            ConfigDatabase db(path);
            OrderSaveStore saves(db);
            saves.keepSaleNumber(QStringLiteral("s/3/o1"), QStringLiteral("RUK-1"));
            // A second number under the same key replaces the first, so RUK-2 is read after
            // reopening.
            saves.keepSaleNumber(QStringLiteral("s/3/o1"), QStringLiteral("RUK-2"));
        }
        ConfigDatabase db(path);
        OrderSaveStore saves(db);
        QCOMPARE(saves.saleNumber(QStringLiteral("s/3/o1")), QStringLiteral("RUK-2"));
        // An unknown key gives an empty string, the same as a forgotten one.
        QVERIFY(saves.saleNumber(QStringLiteral("s/4/o1")).isEmpty());
        saves.forgetSaleNumber(QStringLiteral("s/3/o1"));
        QVERIFY(saves.saleNumber(QStringLiteral("s/3/o1")).isEmpty());
    }

    void menuItemsOrder()
    {
        QStringList ids;
        for (const MenuItem &m : ConfigDatabase::menuItems())
            ids << m.id;
        // The menu's own order, which is not that of the ids: "7" stands second and there is no
        // "3". The title at index 2 belongs to id "2" and is Lao because m_texts has applied that
        // language.
        QCOMPARE(ids, QStringList({"1", "7", "2", "4", "5", "6"}));
        QCOMPARE(ConfigDatabase::menuItems().at(2).title, QStringLiteral("ຍ້າຍໂຕະ"));
    }
};

// Runs with a QCoreApplication and no window system; its event loop is what lets the waits above
// finish.
QTEST_GUILESS_MAIN(TestConfigDatabase)
#include "tst_configdatabase.moc"
