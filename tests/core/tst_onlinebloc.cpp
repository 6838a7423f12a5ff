/*
 * Drives an OnlineBloc through its events and checks the state it ends in, together with what it
 * left in the database, the preferences and the side file for damaged notifications. Each test
 * builds its own Fixture, so no stored data passes from one test to the next. Events go in through
 * add(), and the checks read state() right afterwards, so they expect the work of an event to be
 * done when add() returns. Several tests then read the storage directly or start a second bloc on
 * the same files, to show that the state survives a restart.
 */
#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "notify/notifylocalstorage.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/realtimesession.h"
#include "storage/preferencesstore.h"

#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Lines made here share the printer "Kitchen", so a test that needs a second printer has to
// overwrite that field afterwards. The queue tests tell lines apart by ids.
NotiOrderOneItem line(const QString &ids, const QString &name = QStringLiteral("Soup"))
{
    NotiOrderOneItem l;
    l.ids = ids;
    l.name = name;
    l.printer = QStringLiteral("Kitchen");
    l.createdAt = QStringLiteral("2024-05-01T12:00:00");
    return l;
}

// The timestamp is taken as Json so that a test can send either text or a number. The id is the
// same in each notice, so notices from here differ only in sender, timestamp and source.
Json notice(const QString &sender, const Json &timestamp, const QString &source)
{
    Json j = Json::object();
    j["id"] = "n1";
    j["sender"] = sstr(sender);
    j["message"] = "Table 3 calls";
    j["timestamp"] = timestamp;
    j["source"] = sstr(source);
    return j;
}

// Records the user the session was started for.
class RecordingSession : public RealtimeSession
{
public:
    // Holds one entry per connect() call, in call order, so comparing the whole list also checks
    // that there was exactly one call.
    QStringList users;
    // Finishes at once without opening a connection. The co_return is needed even with nothing to
    // return, because it makes this function a coroutine that yields a finished task.
    QCoro::Task<> connect(QString userId, OnlineBloc *) override
    {
        users << userId;
        co_return;
    }
};

// Everything an online state needs, on files in one temporary folder.
struct Fixture
{
    // Declared first, so it is destroyed last: members go in reverse order, and the folder must
    // outlive the database and preferences that have files in it.
    QTemporaryDir dir;
    LogicBloc logic;
    std::unique_ptr<ConfigDatabase> db;
    std::unique_ptr<OrderMessageDao> dao;
    std::unique_ptr<PreferencesStore> prefs;
    std::unique_ptr<NotifyLocalStorage> notes;
    // Stands before bloc because the bloc is given its address. In this order the bloc is
    // destroyed while the session still exists.
    RecordingSession session;
    std::unique_ptr<OnlineBloc> bloc;

    Fixture()
    {
        // The order follows the dependencies: the dao takes the database, the notification store
        // takes the preferences, and the bloc takes them all. Moving a line up would dereference a
        // null unique_ptr.
        db = std::make_unique<ConfigDatabase>(dir.filePath(QStringLiteral("config.db")));
        dao = std::make_unique<OrderMessageDao>(*db);
        prefs = std::make_unique<PreferencesStore>(dir.filePath(QStringLiteral("prefs.ini")));
        notes = std::make_unique<NotifyLocalStorage>(*prefs);
        bloc = std::make_unique<OnlineBloc>(logic, *db, *dao, *notes, &session);
    }
};

// The records the notification store set aside, one JSON object per line of its side file.
QList<Json> setAside(const NotifyLocalStorage &notes)
{
    QList<Json> out;
    QFile file(notes.damagedPath());
    // No side file is the normal case when nothing was set aside, so a failed open gives an empty
    // list and not a test failure.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // A file that ends in a newline gives an empty last piece after the split, and parsing
        // empty text would throw.
        if (!line.trimmed().isEmpty())
            out.append(Json::parse(line.toStdString()));
    }
    return out;
}

} // namespace

// Each slot is one test with a Fixture of its own, so the slots can run alone or in any order.
class TestOnlineBloc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshInstallDefaults()
    {
        Fixture f;
        UserModels u;
        u.id = QStringLiteral("store42");
        // The login has to come before loadSocket: this is where the user "store42" enters, and
        // the session is expected to be started with that id.
        f.logic.add(LoginEventAdd{QStringLiteral("login"), {u}});
        f.bloc->add(loadSocket{});
        QCOMPARE(f.session.users, QStringList{QStringLiteral("store42")});
        QVERIFY(f.bloc->state().configTableOpen());
        QVERIFY(!f.bloc->state().confirmPrintorder());
        QVERIFY(!f.bloc->state().laoqrcodepayer());
        // Besides reading as false, the flag must have no entry at all in configs. A default that
        // got written there would pass the check above and fail here.
        QVERIFY(!f.bloc->state().configs.contains(QStringLiteral("laoqrcodepayer")));
    }

    void togglesAreStoredAndReloaded()
    {
        Fixture f;
        // The first toggle leaves the value at false and the second one turns it on, hence two
        // events for one visible change.
        f.bloc->add(IsconfirmPrint{QStringLiteral("confignamebool")});
        QCOMPARE(f.bloc->state().configs.value(QStringLiteral("confirmPrintorder")), false);
        f.bloc->add(IsconfirmPrint{QStringLiteral("confignamebool")});
        QVERIFY(f.bloc->state().confirmPrintorder());
        // Table mode needs just one toggle to end up off, which is the value the second bloc must
        // find again below.
        f.bloc->add(IsconfirmPrint{QStringLiteral("configtablebool")});
        QVERIFY(!f.bloc->state().configTableOpen());

        // A new start reads what was stored; a stored "off" table mode stays off.
        OnlineBloc again(f.logic, *f.db, *f.dao, *f.notes);
        // The second bloc is built without a session, so loading logs this line. The expectation
        // has to be registered before the event, and Qt fails the test if the message does not
        // come.
        QTest::ignoreMessage(QtInfoMsg, "[Socket] not connected");
        again.add(loadSocket{});
        QVERIFY(again.state().confirmPrintorder());
        QVERIFY(!again.state().configTableOpen());
    }

    void kitchenQueue()
    {
        Fixture f;
        // Rows are stored for "a" and "b" but not for "c". The row counts further down depend on
        // this: removing "a" leaves 1 row, removing "b" leaves none.
        for (const QString &ids : {QStringLiteral("a"), QStringLiteral("b")})
            QVERIFY(QCoro::waitFor(f.dao->insertOrders(line(ids))) > 0);
        f.bloc->add(eventOrderMsg{
            QStringLiteral("add"), {line(QStringLiteral("a")), line(QStringLiteral("b"))}, {}});
        // The ids "a" is queued already, so its line is replaced, while "c" is new and goes to the
        // end: 2 lines + 1 = 3.
        f.bloc->add(eventOrderMsg{
            QStringLiteral("add"),
            {line(QStringLiteral("a"), QStringLiteral("Noodles")), line(QStringLiteral("c"))},
            {}});
        const auto &queue = f.bloc->state().orderoflineitem;
        QCOMPARE(queue.size(), 3);
        QCOMPARE(queue.at(0).name, QStringLiteral("Noodles")); // replaced in place
        QCOMPARE(queue.at(2).ids, QStringLiteral("c"));

        f.bloc->add(eventOrderMsg{
            QStringLiteral("markFail"), {line(QStringLiteral("b"))}, QStringLiteral("markFail")});
        // The same failure is reported twice on purpose. failIds is a set and keeps one "b", and a
        // failed line stays in the queue, so the size is still 3.
        f.bloc->add(eventOrderMsg{
            QStringLiteral("markFail"), {line(QStringLiteral("b"))}, QStringLiteral("markFail")});
        QCOMPARE(f.bloc->state().failIds, QSet<QString>{QStringLiteral("b")});
        QVERIFY(f.bloc->state().iscnprinter);
        QCOMPARE(f.bloc->state().orderoflineitem.size(), 3);

        // The map goes from printer to fault text: "Kitchen" comes from the failed line,
        // "markFail" from the third field of the event.
        QCOMPARE(f.bloc->state().printerFaults,
                 (QMap<QString, QString>{{QStringLiteral("Kitchen"), QStringLiteral("markFail")}}));

        // The warning is the failing printer's: a bare "remove", or a line dropped without
        // printing, leaves it while that printer still has a line waiting.
        f.bloc->add(eventOrderMsg{QStringLiteral("remove"), {}, QString()});
        QVERIFY(f.bloc->state().iscnprinter);
        QCOMPARE(f.bloc->state().orderoflineitem.size(), 3);

        // Here the line is named by ids in the third field and the list is empty. The queue goes
        // from 3 to 2, and "b" and "c" still wait for Kitchen, so the warning must stay.
        f.bloc->add(eventOrderMsg{QStringLiteral("remove"), {}, QStringLiteral("a")});
        QCOMPARE(f.bloc->state().orderoflineitem.size(), 2);
        QCOMPARE(f.dao->getOldestAll().size(), 1); // the stored row went with it
        QVERIFY(f.bloc->state().iscnprinter);

        // Another printer's printed line does not clear it; the failing printer's does.
        NotiOrderOneItem bar = line(QStringLiteral("d"));
        bar.printer = QStringLiteral("Bar");
        f.bloc->add(eventOrderMsg{QStringLiteral("add"), {bar}, {}});
        // The printed line is passed in the list as well as by ids. That is what tells a print
        // that worked on "Bar" from a line that was merely dropped.
        f.bloc->add(eventOrderMsg{QStringLiteral("remove"), {bar}, bar.ids});
        QVERIFY(f.bloc->state().iscnprinter);
        f.bloc->add(
            eventOrderMsg{QStringLiteral("remove"), {line(QStringLiteral("c"))}, QString()});
        QVERIFY(!f.bloc->state().iscnprinter);
        QVERIFY(f.bloc->state().printerFaults.isEmpty());

        // A printer whose lines are all gone has nothing left to warn about.
        f.bloc->add(eventOrderMsg{
            QStringLiteral("markFail"), {line(QStringLiteral("b"))}, QStringLiteral("paper out")});
        QVERIFY(f.bloc->state().iscnprinter);
        // removeMany takes its lines from the list and leaves the third field empty. Both the
        // queue and the stored rows must be empty afterwards.
        f.bloc->add(eventOrderMsg{QStringLiteral("removeMany"),
                                  {line(QStringLiteral("b")), line(QStringLiteral("c"))},
                                  {}});
        QVERIFY(f.bloc->state().orderoflineitem.isEmpty());
        QVERIFY(f.dao->getOldestAll().isEmpty());
        QVERIFY(!f.bloc->state().iscnprinter);
    }

    void notifications()
    {
        Fixture f;
        f.bloc->add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            notice(QStringLiteral("store1-T3"), "t1", QStringLiteral("ruk-qrcode-bill"))});
        // Same sender and same bill source as the first notice, only the timestamp is newer. This
        // one must be dropped, so that a table asking twice for the bill shows once.
        f.bloc->add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            notice(QStringLiteral("store1-T3"), "t2", QStringLiteral("ruk-qrcode-bill"))});
        f.bloc->add(MessageReciptEventAdd{QStringLiteral("notify"),
                                          notice(QStringLiteral("store1-T3"), 1717243200000LL,
                                                 QStringLiteral("ruk-qrcode-callstaff"))});
        // Staff calls are not merged the way bill requests are: two of them from one table, one
        // millisecond apart, both stay.
        f.bloc->add(MessageReciptEventAdd{QStringLiteral("notify"),
                                          notice(QStringLiteral("store1-T3"), 1717243200001LL,
                                                 QStringLiteral("ruk-qrcode-callstaff"))});
        f.bloc->add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            notice(QStringLiteral("nodash"), "t5", QStringLiteral("ruk-qrcode-callstaff"))});
        const auto &notify = f.bloc->state().notify;
        // Five notices went in and the second bill request was dropped, which leaves 4: bill, two
        // staff calls, and the sender without a dash.
        QCOMPARE(notify.size(), 4);
        QCOMPARE(notify.at(0).timestamp, QStringLiteral("t1")); // the first bill request stays
        // The sender "store1-T3" is split at the dash: "store1" becomes toUser and "T3" the
        // sender. Without a dash the whole text stays the sender, as the last entry shows.
        QCOMPARE(notify.at(0).toUser, QStringLiteral("store1"));
        QCOMPARE(notify.at(0).sender, QStringLiteral("T3"));
        QCOMPARE(notify.at(0).sid, std::optional<QString>(QStringLiteral("n1")));
        // A numeric timestamp is held as its decimal digits in text form.
        QCOMPARE(notify.at(1).timestamp, QStringLiteral("1717243200000"));
        QCOMPARE(notify.at(3).sender, QStringLiteral("nodash"));

        // Stored on the device and read back at the next start.
        QCOMPARE(f.notes->loadMessages(), notify);

        f.bloc->add(MessageReciptEventRemove{QStringLiteral("remove"), notify.at(1)});
        QCOMPARE(f.bloc->state().notify.size(), 3);
    }

    void damagedNotificationCacheKeepsSettingsLoading()
    {
        Fixture f;
        // This text is not JSON at all, so the whole stored value is unreadable and not just one
        // record of it.
        f.prefs->setText(QStringLiteral("notify_messages"), QStringLiteral("{not a list"));
        f.bloc->add(loadSocket{});
        QVERIFY(f.bloc->state().notify.isEmpty());
        // The settings must still load after the unreadable notifications, and table mode is on as
        // in a fresh install.
        QVERIFY(f.bloc->state().configTableOpen());

        // The next customer call is stored in a new list; the damaged text is kept aside.
        f.bloc->add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            Json{{"id", "n9"}, {"sender", "store1-T7"}, {"message", "bill"}, {"timestamp", "t9"}}});
        QCOMPARE(f.bloc->state().notify.size(), 1);
        const QList<Message> stored = f.notes->loadMessages();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().sender, QStringLiteral("T7"));
        const QList<Json> aside = setAside(*f.notes);
        QCOMPARE(aside.size(), 1);
        // The side record keeps the damaged text unchanged under "stored". The cache was read
        // several times by now, yet there is a single record.
        QCOMPARE(qstr(aside.first()["stored"]), QStringLiteral("{not a list"));
    }

    // One stored record with a field of the wrong type (or not a record at all) is set aside
    // in the side file; the others load, and notices go on being kept and removed.
    void damagedNotificationRecordIsSetAside_data()
    {
        // Each row is one list element: the first two have a "read" that is not a boolean, the
        // last is not an object.
        QTest::addColumn<QString>("damaged");
        QTest::newRow("read is text") << R"({"sender":"T2","timestamp":"t2","read":"yes"})";
        QTest::newRow("read is a number") << R"({"sender":"T2","timestamp":"t2","read":1})";
        QTest::newRow("a number") << "42";
    }
    void damagedNotificationRecordIsSetAside()
    {
        QFETCH(QString, damaged);
        Fixture f;
        // The damaged element is placed between two good ones, so the test also shows that reading
        // goes on after it.
        f.prefs->setText(
            QStringLiteral("notify_messages"),
            QStringLiteral(R"([{"sender":"T1","timestamp":"t1","message":"call"},%1,)"
                           R"({"sender":"T3","timestamp":"t3","message":"bill","read":true}])")
                .arg(damaged));
        f.bloc->add(loadSocket{});
        QCOMPARE(f.bloc->state().notify.size(), 2);
        QCOMPARE(f.bloc->state().notify.at(1).sender, QStringLiteral("T3"));
        const QList<Json> aside = setAside(*f.notes);
        QCOMPARE(aside.size(), 1);
        // Both sides are parsed before comparing, so spacing in the stored text does not matter.
        QVERIFY(Json::parse(aside.first()["stored"].get<std::string>())
                == Json::parse(damaged.toStdString()));

        // New notices are kept; removal works; the damaged record is not set aside twice.
        f.bloc->add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            Json{{"id", "n9"}, {"sender", "store1-T7"}, {"message", "bill"}, {"timestamp", "t9"}}});
        QCOMPARE(f.notes->loadMessages().size(), 3);
        // The T1 record was stored without an id, so it is addressed by sender and timestamp
        // joined: "T1" + "t1". Of 3 messages 2 remain, with T3 now first.
        f.notes->deleteMessageBySid(QStringLiteral("T1t1"));
        const QList<Message> left = f.notes->loadMessages();
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.first().sender, QStringLiteral("T3"));
        QCOMPARE(setAside(*f.notes).size(), 1);
    }

    void otherEvents()
    {
        Fixture f;
        // The spy must exist before the first event, since it counts only signals sent after it
        // was made.
        QSignalSpy changed(f.bloc.get(), &OnlineBloc::stateChanged);
        Json cfg = Json::object();
        cfg["mcid"] = "mch123";
        f.bloc->add(loadBankQRConfig{cfg});
        f.bloc->add(Eventloadcxchangerate{
            {ModelRate{QStringLiteral("THB"), QStringLiteral("Baht"), 600, 610, true}}});
        f.bloc->add(LaoEvqrEventAdd{QStringLiteral("load"), {EvlaoqrModel{}}});
        // One signal for each of the three events, as each one changes a different part of the
        // state.
        QCOMPARE(changed.size(), 3);
        f.bloc->add(SocketUserStatusUpdate{});
        f.bloc->add(loadBankQRConfig{cfg}); // equal state: nobody hears about it
        QCOMPARE(changed.size(), 3);
        QCOMPARE(f.bloc->state().exchangerates.first().code, QStringLiteral("THB"));
    }
};

// No window is needed, so the test runs on a QCoreApplication. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestOnlineBloc)
#include "tst_onlinebloc.moc"
