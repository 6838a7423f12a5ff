/*
 * Tests where the till keeps its secrets and small settings: the file store, the keyring store,
 * the fallback that joins the two, and the printer, document number and settings code built on
 * top. Store calls are coroutines, and the tests run each one to its end before the next. Most
 * tests work on fresh files in one temporary directory and reopen them to see what reached the
 * disk. A damaged file plays the part of a keyring that refuses, so the fallback can be tested
 * without a session bus; one test at the end talks to a real keyring daemon. Environment variables
 * and the message handler belong to the whole process, so what a test changes there can reach the
 * tests after it.
 */
#include "../common/catalogue.h"
#include "../common/syncawait.h"
#include "feedback/navigatorkey.h"
#include "models/jsonfields.h"
#include "settings/appsettings.h"
#include "storage/autoidgenerator.h"
#include "storage/constantsstorerage.h"
#include "storage/fallbacksecurestore.h"
#include "storage/filesecurestore.h"
#include "storage/keychainsecurestore.h"
#include "storage/printersecurestore.h"
#include "storage/securestoreerror.h"
#include "storage/securestorefactory.h"
#include "storage/storekeys.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <exception>

namespace {

// Runs a task to its end, rethrowing its error (QCoro::waitFor would swallow it).
template<typename T> T await(QCoro::Task<T> task)
{
    return syncAwait(std::move(task));
}

// Apart from id and name the fields are the same on each call, and the port keeps its default, so
// two printers made with the same arguments compare equal and can be checked against a stored one.
PrinterConfig printer(const QString &id, const QString &name)
{
    PrinterConfig c;
    c.id = id;
    c.name = name;
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("192.168.1.50");
    c.paperWidth = QStringLiteral("80 mm");
    return c;
}

// Keeps the order of the list, so a comparison also catches an entry that moved.
QStringList ids(const QList<PrinterConfig> &list)
{
    QStringList out;
    for (const PrinterConfig &c : list)
        out << c.id;
    return out;
}

// The same checks for every backend: absent keys, overwrite, removal, non-Latin text.
void exerciseStore(SecureStore &store)
{
    const QString key = QStringLiteral("rukvad_test_entry");
    // A keyring or a file in the app's data folder can hold this entry from an earlier run, so it
    // is cleared before absence is checked.
    await(store.remove(key));
    QVERIFY(!await(store.read(key)));
    await(store.write(key, QStringLiteral("ລະຫັດ 1")));
    QCOMPARE(await(store.read(key)), std::optional<QString>(QStringLiteral("ລະຫັດ 1")));
    // An empty value is still an entry: reading it must give an optional that holds an empty
    // string, not an empty optional as for an absent key.
    await(store.write(key, QString()));
    QCOMPARE(await(store.read(key)), std::optional<QString>(QString()));
    await(store.remove(key));
    QVERIFY(!await(store.read(key)));
    await(store.remove(key)); // removing what is not there is fine
}

// A file store whose file is damaged: every call fails, as a keyring does that refuses.
std::unique_ptr<SecureStore> refusingKeyring(const QString &path)
{
    // The unclosed brace makes the text invalid JSON. The file is closed on return, so the damage
    // is on disk before the caller makes its first store call.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("{damaged");
    return std::make_unique<FileSecureStore>(path);
}

std::optional<QString> peek(const QString &path, const QString &key)
{
    // Opens the file anew on each call, so the answer comes from the disk and not from anything
    // the store under test holds in memory.
    return await(FileSecureStore(path).read(key));
}

// The "[Store] " lines logged while it lives.
class StoreLog
{
public:
    // The handler that was active is kept, both to pass other messages on and to be put back at
    // the end.
    StoreLog() { m_previous = qInstallMessageHandler(&StoreLog::handle); }
    ~StoreLog()
    {
        // The list is shared by all StoreLog objects, so it is emptied here; otherwise the next
        // test's line counts would include this one's lines.
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }

private:
    // Static because Qt takes a plain function pointer as its handler. Lines that start with
    // "[Store] " are kept and go no further; the rest reach the previous handler, so Qt Test still
    // sees them.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("[Store] ")))
            lines() << message;
        else if (m_previous)
            m_previous(type, context, message);
    }
    static inline QtMessageHandler m_previous = nullptr;
};

} // namespace

// Qt Test runs the slots in the order they are declared, which is what keeps the real keyring test
// behind the others. The two processes are members so that they outlive the test that starts them.
class TestStores : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_n = 0;
    // Declared before the processes: members are destroyed in reverse order, so both processes are
    // gone before their home directory is deleted.
    QTemporaryDir m_keyringHome;
    QProcess m_bus;
    QProcess m_keyringDaemon;

    // The counter goes up on every call and is appended to the name, so "secure.json" becomes
    // "secure.json1" and later "secure.json2", and no two calls share a file.
    QString freshPath(const QString &name) { return m_dir.filePath(name + QString::number(++m_n)); }

private Q_SLOTS:
    // Test mode moves the standard locations away from the user's own, which matters for the
    // factory test, whose file lies in the app data location.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fileStore()
    {
        const QString path = freshPath("secure.json");
        FileSecureStore store(path);
        exerciseStore(store);
        await(store.write(StoreKeys::token, QStringLiteral("secret-token")));
        // On Unix Qt reports the owner's rights a second time as the user's rights when the file
        // belongs to the current user, so mode 0600 shows up as these four flags. A group or other
        // flag would fail the comparison.
        QCOMPARE(QFile::permissions(path),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser);

        // Survives a restart.
        FileSecureStore again(path);
        QCOMPARE(await(again.read(StoreKeys::token)), std::optional<QString>("secret-token"));
    }

    void damagedFileIsAnError()
    {
        const QString path = freshPath("secure.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{not json");
        // Closing flushes the text; without it the store could find an empty file instead of a
        // damaged one.
        f.close();
        FileSecureStore store(path);
        QVERIFY_THROWS_EXCEPTION(SecureStoreError, await(store.read(StoreKeys::token)));
    }

    void factoryFallsBackWithoutKeyring()
    {
        // No session bus: no keyring can answer.
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // With no bus address D-Bus may still try to launch a bus through the X display, so
        // DISPLAY is emptied as well.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DISPLAY", "");
        // Has to be announced before the call that logs it, and the test fails if the message
        // never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[Store\\] no keyring answers"));
        std::unique_ptr<SecureStore> store = await(SecureStoreFactory::create("RukvadTest"));
        // Put back before the first check, because a failing QVERIFY leaves the function at once.
        if (!saved.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        auto *file = dynamic_cast<FileSecureStore *>(store.get());
        QVERIFY(file);
        QVERIFY(file->filePath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        exerciseStore(*store);
        // This file lies in the app data location and not in m_dir, so it does not vanish with the
        // temporary directory.
        QFile::remove(file->filePath());
        // Said once: a second pick stays quiet.
        std::unique_ptr<SecureStore> second = await(SecureStoreFactory::create("RukvadTest"));
        QVERIFY(dynamic_cast<FileSecureStore *>(second.get()));
    }

    void constantsStorerage()
    {
        FileSecureStore file(freshPath("secure.json"));
        ConstantsStorerage store(&file);
        QCOMPARE(qstr(await(store.readstorerage("never_written")).dump()), QStringLiteral("{}"));
        // In the answer to a save, "status" is the outcome; in the answer to a read, the same
        // field carries the stored value, here "06". A key that was never written reads as an
        // empty object, not as an error.
        QCOMPARE(qstr(await(store.savestorerage(StoreKeys::paymentId, "06")).dump()),
                 QStringLiteral(R"({"status":"success"})"));
        QCOMPARE(qstr(await(store.readstorerage(StoreKeys::paymentId)).dump()),
                 QStringLiteral(R"({"status":"06"})"));
    }

    void printerUpsertAndDelete()
    {
        FileSecureStore file(freshPath("secure.json"));
        PrinterSecureStore printers(&file);
        QVERIFY(await(printers.loadAll()).isEmpty());

        await(printers.upsert(printer("a", "Kitchen")));
        await(printers.upsert(printer("b", "Bar")));
        await(printers.upsert(printer("c", "Front")));
        PrinterConfig changed = printer("b", "Bar 2");
        changed.port = 9101;
        // The id decides what is replaced: "b" exists, so its entry takes the new name and port
        // and keeps its place between "a" and "c".
        await(printers.upsert(changed));
        const QList<PrinterConfig> all = await(printers.loadAll());
        QCOMPARE(ids(all), QStringList({"a", "b", "c"})); // replaced in place
        QCOMPARE(all.at(1).name, QStringLiteral("Bar 2"));
        QCOMPARE(all.at(1).port, 9101);

        // The stored form is the list of map forms, in order.
        const Json stored = Json::parse(sstr(*await(file.read(StoreKeys::printerConfigs))));
        QCOMPARE(stored.size(), size_t(3));
        QCOMPARE(qstr(stored[2].dump()), qstr(printer("c", "Front").toMap().dump()));

        await(file.write(StoreKeys::printerDefaultId, "b"));
        // Deleting "a" leaves the default on "b"; deleting "b" must clear the default too, or it
        // would name a printer that is no longer in the list.
        await(printers.deleteById("a"));
        QCOMPARE(await(printers.getDefaultId()), std::optional<QString>("b"));
        await(printers.deleteById("b"));
        QVERIFY(!await(printers.getDefaultId()));
        QCOMPARE(ids(await(printers.loadAll())), QStringList({"c"}));
    }

    void printerListErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "[{";
        QTest::newRow("not a list") << R"({"id":"a"})";
        QTest::newRow("not maps") << R"(["a"])";
        QTest::newRow("missing texts") << R"([{"port":9100}])";
    }

    void printerListErrors()
    {
        QFETCH(QString, text);
        FileSecureStore file(freshPath("secure.json"));
        await(file.write(StoreKeys::printerConfigs, text));
        // Every kind of bad content has to surface as the same JsonParseError, from text that does
        // not parse to a map that has a port but lacks its required texts. An empty list instead
        // would hide the damage.
        QVERIFY_THROWS_EXCEPTION(JsonParseError, await(PrinterSecureStore(&file).loadAll()));
    }

    void printerMigration()
    {
        FileSecureStore file(freshPath("secure.json"));
        const PrinterConfig legacy = printer("old", "Kitchen");
        await(file.write(StoreKeys::printerLegacy, legacy.toJson()));

        PrinterSecureStore printers(&file);
        await(printers.runMigrationIfNeeded());
        // The old single printer becomes a list of one, and its own key is then removed. That
        // removal is what lets the second run below find nothing to do.
        QCOMPARE(await(printers.loadAll()), QList<PrinterConfig>({legacy}));
        QVERIFY(!await(file.read(StoreKeys::printerLegacy)));

        // A second start finds nothing to move and changes nothing.
        await(printers.upsert(printer("new", "Bar")));
        await(printers.runMigrationIfNeeded());
        QCOMPARE(ids(await(printers.loadAll())), QStringList({"old", "new"}));
    }

    void printerMigrationKeepsWhatItCannotRead()
    {
        FileSecureStore file(freshPath("secure.json"));
        await(file.write(StoreKeys::printerLegacy, "{broken"));
        PrinterSecureStore printers(&file);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("printer migration failed"));
        await(printers.runMigrationIfNeeded());
        // The unreadable entry stays exactly as it was. The failure is logged and not thrown, so
        // the caller carries on with an empty list.
        QCOMPARE(await(file.read(StoreKeys::printerLegacy)), std::optional<QString>("{broken"));
        QVERIFY(await(printers.loadAll()).isEmpty());
    }

    void printerMigrationLeavesAnExistingList()
    {
        FileSecureStore file(freshPath("secure.json"));
        PrinterSecureStore printers(&file);
        await(printers.upsert(printer("now", "Front")));
        await(file.write(StoreKeys::printerLegacy, printer("old", "Kitchen").toJson()));
        await(printers.runMigrationIfNeeded());
        // A list that already exists wins: the old printer is neither added to it nor deleted.
        QCOMPARE(ids(await(printers.loadAll())), QStringList({"now"}));
        QVERIFY(await(file.read(StoreKeys::printerLegacy)));
    }

    void documentNumbers_data()
    {
        QTest::addColumn<QStringList>("times"); // local times of successive calls
        QTest::addColumn<QStringList>("numbers");

        QTest::newRow("same day") << QStringList{"2025-03-05T09:00:00", "2025-03-05T23:59:59"}
                                  << QStringList{"RUK-2025-03-05-0001", "RUK-2025-03-05-0002"};
        QTest::newRow("day change")
            << QStringList{"2025-03-05T23:59:00", "2025-03-05T23:59:30", "2025-03-06T00:00:01"}
            << QStringList{"RUK-2025-03-05-0001", "RUK-2025-03-05-0002", "RUK-2025-03-06-0001"};
        // The counter compares dates for equality, not for order: a clock set back from 6 March to
        // 5 March starts again at 0001.
        QTest::newRow("back to an older day restarts")
            << QStringList{"2025-03-06T08:00:00", "2025-03-05T08:00:00"}
            << QStringList{"RUK-2025-03-06-0001", "RUK-2025-03-05-0001"};
    }

    void documentNumbers()
    {
        QFETCH(QStringList, times);
        QFETCH(QStringList, numbers);
        PreferencesStore prefs(freshPath("prefs.ini"));
        QDateTime now;
        // The generator gets its clock as a function that reads now by reference, so each pass of
        // the loop must set now before it asks for a number.
        AutoIdGenerator gen(&prefs, [&] { return now; });
        QStringList got;
        for (const QString &t : times) {
            now = QDateTime::fromString(t, Qt::ISODate);
            got << gen.generateId();
        }
        QCOMPARE(got, numbers);
        // The stored date keeps its trailing dash: 11 characters from position 4 of
        // "RUK-2025-03-05-0002" give "2025-03-05-". The test below writes the same form by hand.
        QCOMPARE(prefs.text(StoreKeys::lastAutoIdTime),
                 std::optional<QString>(numbers.last().mid(4, 11)));
    }

    void documentNumberWidthGrows()
    {
        PreferencesStore prefs(freshPath("prefs.ini"));
        prefs.setText(StoreKeys::lastAutoIdTime, "2025-03-05-");
        prefs.setInteger(StoreKeys::lastAutoIdCount, 9999);
        AutoIdGenerator gen(&prefs, [] { return QDateTime(QDate(2025, 3, 5), QTime(12, 0)); });
        // Four digits are the minimum width and not a limit: 9999 + 1 gives 10000, uncut and
        // without a restart, because the stored date matches the clock's day.
        QCOMPARE(gen.generateId(), QStringLiteral("RUK-2025-03-05-10000"));
        // A counter kept by an older build under the same keys carries on.
        QCOMPARE(prefs.integer(StoreKeys::lastAutoIdCount), std::optional<int>(10000));
    }

    // The removal code: the back-end's own six digits unless the file or the environment
    // names another (an empty value in the file is taken as it is).
    void removalCodeSetting_data()
    {
        QTest::addColumn<QString>("inFile"); // "-": not in the file
        QTest::addColumn<QByteArray>("inEnv"); // empty: not set
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << "-" << QByteArray() << "583927";
        QTest::newRow("file") << "110022" << QByteArray() << "110022";
        QTest::newRow("emptied in the file") << "" << QByteArray() << "";
        QTest::newRow("environment wins") << "110022" << QByteArray("330044") << "330044";
    }

    void removalCodeSetting()
    {
        QFETCH(QString, inFile);
        QFETCH(QByteArray, inEnv);
        QFETCH(QString, expected);
        const QString path = freshPath("rukvad.ini");
        {
            // The inner block ends the life of this QSettings, which writes its changes to disk
            // when it is destroyed; load then reads the finished file.
            QSettings ini(path, QSettings::IniFormat);
            if (inFile != QLatin1String("-"))
                ini.setValue("account/removalCode", inFile);
        }
        if (!inEnv.isEmpty())
            qputenv("RUKVAD_REMOVAL_CODE", inEnv);
        const AppSettings settings = AppSettings::load(path);
        // Unset before the comparison, so that a failing row cannot leave its value to the rows
        // after it.
        qunsetenv("RUKVAD_REMOVAL_CODE");
        QCOMPARE(settings.removalCode, expected);
    }

    void secretsStoreSetting_data()
    {
        QTest::addColumn<QString>("inFile"); // empty: not in the file
        QTest::addColumn<QByteArray>("inEnv"); // empty: not set
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << "" << QByteArray() << "keyring";
        QTest::newRow("file") << "file" << QByteArray() << "file";
        QTest::newRow("keyring") << "keyring" << QByteArray() << "keyring";
        // Spaces and capitals do not count, so " File " means "file". A word that is neither
        // choice, such as "wallet" below, gives the keyring and not an error.
        QTest::newRow("spelled loosely") << " File " << QByteArray() << "file";
        QTest::newRow("environment wins") << "keyring" << QByteArray("file") << "file";
        QTest::newRow("unknown keeps the keyring") << "wallet" << QByteArray() << "keyring";
    }

    void secretsStoreSetting()
    {
        QFETCH(QString, inFile);
        QFETCH(QByteArray, inEnv);
        QFETCH(QString, expected);
        const QString path = freshPath("rukvad.ini");
        {
            QSettings ini(path, QSettings::IniFormat);
            // Here an empty cell leaves the key out of the file, unlike the removal code test,
            // where an empty value is written and has its own meaning.
            if (!inFile.isEmpty())
                ini.setValue("secrets/store", inFile);
        }
        if (!inEnv.isEmpty())
            qputenv("RUKVAD_SECRETS_STORE", inEnv);
        const AppSettings settings = AppSettings::load(path);
        qunsetenv("RUKVAD_SECRETS_STORE");
        QCOMPARE(settings.secretsStore, expected);
    }

    // A keyring that fails hands the session to the file at its first call, says so once on
    // screen and once in the log, and every later call goes straight to the file.
    void keyringFailureFallsBackToFile()
    {
        const QString file = freshPath("fallback.json");
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        StoreLog log;
        {
            FallbackSecureStore store(refusingKeyring(freshPath("keyring.json")),
                                      std::make_unique<FileSecureStore>(file));
            // Creating the store does not touch the keyring. The first write finds the failure,
            // and that same write must end up in the file, with no error to the caller.
            QVERIFY(!store.onFile());
            await(store.write(StoreKeys::token, QStringLiteral("t-1")));
            QVERIFY(store.onFile());
            await(store.write(StoreKeys::users, QStringLiteral("{}")));
            QCOMPARE(await(store.read(StoreKeys::token)), std::optional<QString>("t-1"));
            await(store.remove(StoreKeys::users));
            QVERIFY(!await(store.read(StoreKeys::users)));
        }
        // The store is gone by now, so these reads show what a later start would find in the file.
        QCOMPARE(peek(file, StoreKeys::token), std::optional<QString>("t-1"));
        QVERIFY(!peek(file, StoreKeys::users));
        // The keyring may still hold an older "users"; the removal waits for it.
        QCOMPARE(peek(file, FallbackSecureStore::removedKey),
                 std::optional<QString>(R"(["users"])"));

        QCOMPARE(shown.size(), 1);
        // The toast carries its kind, its text and its icon, in that order; the text depends on
        // the language and is checked in the next test.
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("topCustom"));
        QCOMPARE(shown.at(0).at(2).toString(), QStringLiteral("warning"));
        QCOMPARE(StoreLog::lines().size(), 1);
        QVERIFY(StoreLog::lines().first().endsWith(
            QStringLiteral("until the next start, secrets are kept in the private file ") + file));
    }

    void fallbackNoticeFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notice");
        QTest::newRow("Lao") << "lo"
                             << "ບ່ອນເກັບລະຫັດຂອງລະບົບບໍ່ຕອບສະໜອງ, "
                                "ຮອບນີ້ຈະເກັບຂໍ້ມູນໄວ້ໃນໄຟລ໌ສ່ວນຕົວຂອງເຄື່ອງນີ້";
        QTest::newRow("Thai") << "th"
                              << "พวงกุญแจของระบบไม่ตอบสนอง "
                                 "รอบนี้จะเก็บข้อมูลไว้ในไฟล์ส่วนตัวของเครื่องนี้";
        QTest::newRow("English") << "en"
                                 << "The system keyring did not answer; this session keeps its "
                                    "data in a private file on this till.";
    }

    void fallbackNoticeFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, notice);
        // Set up before the store is used, since the notice is given during the first call that
        // finds the keyring failing.
        ScreenTexts texts(locale);
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        StoreLog log;
        FallbackSecureStore store(refusingKeyring(freshPath("keyring.json")),
                                  std::make_unique<FileSecureStore>(freshPath("fallback.json")));
        // The keyring's error does not reach the caller: the empty file answers instead, and a key
        // it does not hold reads as absent.
        QVERIFY(!await(store.read(StoreKeys::languageCode)));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(1).toString(), notice);
    }

    // What the file took while the keyring was away moves into the keyring at the next start
    // whose keyring answers: values overwrite, removals delete, and the file is left empty.
    void fileEntriesMoveIntoAnsweringKeyring()
    {
        const QString file = freshPath("fallback.json");
        const QString keyringFile = freshPath("keyring.json");
        {
            // Each entry meets a different fate: token is overwritten, users removed, paymentId
            // removed and then set again, and evqrMcid left alone. languageCode is missing here,
            // so it must arrive as a new entry.
            FileSecureStore keyring(keyringFile);
            await(keyring.write(StoreKeys::token, QStringLiteral("old token")));
            await(keyring.write(StoreKeys::users, QStringLiteral("old user")));
            await(keyring.write(StoreKeys::paymentId, QStringLiteral("01")));
            await(keyring.write(StoreKeys::evqrMcid, QStringLiteral("kept")));
        }
        {
            // A session whose keyring refused: a new sign-in, a removal, a removal then a
            // new value.
            FallbackSecureStore away(refusingKeyring(freshPath("refusing.json")),
                                     std::make_unique<FileSecureStore>(file));
            await(away.write(StoreKeys::token, QStringLiteral("new token")));
            await(away.remove(StoreKeys::users));
            await(away.remove(StoreKeys::paymentId));
            await(away.write(StoreKeys::paymentId, QStringLiteral("06")));
            await(away.write(StoreKeys::languageCode, QStringLiteral("th")));
        }
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        StoreLog log;
        FallbackSecureStore next(std::make_unique<FileSecureStore>(keyringFile),
                                 std::make_unique<FileSecureStore>(file));
        // Calls wait for the move.
        QCOMPARE(await(next.read(StoreKeys::token)), std::optional<QString>("new token"));
        QVERIFY(!next.onFile());
        QCOMPARE(peek(keyringFile, StoreKeys::token), std::optional<QString>("new token"));
        QVERIFY(!peek(keyringFile, StoreKeys::users));
        QCOMPARE(peek(keyringFile, StoreKeys::paymentId), std::optional<QString>("06"));
        QCOMPARE(peek(keyringFile, StoreKeys::languageCode), std::optional<QString>("th"));
        QCOMPARE(peek(keyringFile, StoreKeys::evqrMcid), std::optional<QString>("kept"));
        // Empty also means that the list of waiting removals is gone; if it stayed, a later start
        // could delete entries written since.
        QVERIFY(FileSecureStore(file).keys().isEmpty());
        QCOMPARE(shown.size(), 0);
        // The four are token, paymentId and languageCode as values and users as a removal.
        // paymentId counts once, because its later write replaced the waiting removal.
        QCOMPARE(StoreLog::lines(),
                 QStringList{QStringLiteral("[Store] moved 4 entries from the private file %1 "
                                            "into the keyring")
                                 .arg(file)});

        // Later writes go to the keyring alone.
        await(next.write(StoreKeys::token, QStringLiteral("third token")));
        QCOMPARE(peek(keyringFile, StoreKeys::token), std::optional<QString>("third token"));
        QVERIFY(FileSecureStore(file).keys().isEmpty());
    }

    // A keyring still away at the next start: nothing moves, the file serves the session whole.
    void fileStaysWholeWhileKeyringIsAway()
    {
        const QString file = freshPath("fallback.json");
        {
            // Fills the file directly, as if an earlier session had fallen back to it, so the
            // store below starts with entries that wait to be moved.
            FileSecureStore pending(file);
            await(pending.write(StoreKeys::token, QStringLiteral("t-1")));
            await(pending.write(StoreKeys::languageCode, QStringLiteral("lo")));
        }
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        StoreLog log;
        FallbackSecureStore store(refusingKeyring(freshPath("keyring.json")),
                                  std::make_unique<FileSecureStore>(file));
        // The refusing keyring is met while these entries still wait. The read must be answered
        // from the file, and the file must keep both entries for a later start.
        QCOMPARE(await(store.read(StoreKeys::token)), std::optional<QString>("t-1"));
        QCOMPARE(await(store.read(StoreKeys::languageCode)), std::optional<QString>("lo"));
        QVERIFY(store.onFile());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(StoreLog::lines().size(), 1);
        QCOMPARE(peek(file, StoreKeys::token), std::optional<QString>("t-1"));
    }

    // Last: it leaves a private session bus behind for the rest of the run.
    void keyringStore()
    {
        const QString dbus = QStandardPaths::findExecutable("dbus-daemon");
        const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
        QVERIFY2(!dbus.isEmpty() && !keyring.isEmpty(),
                 "dbus-daemon and gnome-keyring-daemon must be installed");

        QTemporaryDir &home = m_keyringHome;
        QProcess &bus = m_bus;
        bus.start(dbus, {"--session", "--nofork", "--print-address=1"});
        // The daemon prints its address to standard output once it listens, so the first line to
        // arrive is both the sign that it is ready and the address the rest needs.
        QVERIFY2(bus.waitForStarted() && bus.waitForReadyRead(5000),
                 "a private session bus could not be started");
        const QByteArray address = bus.readLine().trimmed();

        // The keyring daemon keeps its files in the temporary home, never the user's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address));
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", home.path());
        QProcess &daemon = m_keyringDaemon;
        daemon.setProcessEnvironment(env);
        daemon.start(keyring, {"--foreground", "--unlock", "--components=secrets"});
        QVERIFY2(daemon.waitForStarted(), "gnome-keyring-daemon did not start");
        daemon.write("\n"); // the new login keyring's (empty) password
        // The daemon reads the password from standard input; closing the channel marks its end.
        daemon.closeWriteChannel();
        // The result is not checked, because output is no proof that the keyring answers. The
        // probe loop below decides that.
        daemon.waitForReadyRead(5000);

        // The probe and the stores run in this process and find the bus through its own
        // environment, not through the one given to the daemon.
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        bool answered = false;
        // The daemon may need a moment to join the bus: up to 20 probes with 100 ms after each
        // failed one, so about two seconds of waiting besides the probes themselves.
        for (int i = 0; i < 20 && !answered; ++i) {
            answered = await(KeychainSecureStore::probe("RukvadTest"));
            if (!answered)
                QTest::qWait(100);
        }
        // The bus and the daemon live until the suite ends: the keyring library keeps its
        // connection, and a bus that goes away under it ends the process.
        auto cleanUp = [&] {
            if (saved.isEmpty())
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            else
                qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        };
        if (!answered) {
            // QFAIL returns from the function, so the address has to be put back first.
            cleanUp();
            QFAIL("the keyring daemon did not answer on the private bus");
        }
        std::unique_ptr<SecureStore> picked = await(SecureStoreFactory::create("RukvadTest"));
        // Told to keep to the file, the factory leaves even an answering keyring alone.
        std::unique_ptr<SecureStore> fileOnly
            = await(SecureStoreFactory::create("RukvadTest", QStringLiteral("file")));
        KeychainSecureStore store("RukvadTest");
        exerciseStore(store);
        auto *guarded = dynamic_cast<FallbackSecureStore *>(picked.get());
        // A null pointer is passed over here and reported only after cleanUp, so that a wrong pick
        // does not leave the private address in the environment.
        if (guarded)
            exerciseStore(*guarded);
        cleanUp();
        QVERIFY(guarded);
        // Asked after the exercise, so it shows that the keyring served every one of those calls
        // and the store never went over to the file.
        QVERIFY(!guarded->onFile());
        QVERIFY(dynamic_cast<FileSecureStore *>(fileOnly.get()));
    }

    void cleanupTestCase()
    {
        // The keyring daemon is a client of the bus, so it is stopped first. If keyringStore never
        // started them, both are in the NotRunning state and are passed over.
        for (QProcess *p : {&m_keyringDaemon, &m_bus}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                // Waits at most two seconds for each process; one still running after that is
                // killed when its QProcess is destroyed.
                p->waitForFinished(2000);
            }
        }
    }
};

// Starts a QCoreApplication, so coroutines, timers and processes have an event loop while no
// display is needed. That fits the factory test, which empties DISPLAY.
QTEST_GUILESS_MAIN(TestStores)
#include "tst_stores.moc"
