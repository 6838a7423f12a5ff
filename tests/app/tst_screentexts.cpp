#include "../common/apprun.h"
#include "../common/syncawait.h"
#include "screencapture.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QJSValue>
#include <QQmlExtensionPlugin>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

// Every string of a record's JSON form: the shop's own data, which stays as the shop wrote it.
void collectStrings(const Json &value, QSet<QString> &out)
{
    if (value.is_string()) {
        const QString text = qstr(value.get<std::string>()).trimmed();
        if (text.size() > 1)
            out.insert(text);
    } else if (value.is_array() || value.is_object()) {
        for (const auto &item : value)
            collectStrings(item, out);
    }
}

// The strings of a QML value, such as the kitchen board's sample orders.
void collectVariantStrings(const QVariant &value, QSet<QString> &out)
{
    if (value.typeId() == qMetaTypeId<QJSValue>()) {
        collectVariantStrings(value.value<QJSValue>().toVariant(), out);
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.size() > 1)
            out.insert(text);
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : value.toList())
            collectVariantStrings(item, out);
    } else if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant &item : value.toMap())
            collectVariantStrings(item, out);
    }
}

template<typename Record> void collectRecords(const QList<Record> &records, QSet<QString> &out)
{
    for (const Record &record : records)
        collectStrings(record.toJson(), out);
}

bool hasScript(const QString &text, char16_t first, char16_t last)
{
    return std::any_of(text.begin(), text.end(),
                       [=](QChar c) { return c.unicode() >= first && c.unicode() <= last; });
}

bool hasLao(const QString &text)
{
    return hasScript(text, 0x0E80, 0x0EFF);
}

bool hasThai(const QString &text)
{
    return hasScript(text, 0x0E00, 0x0E7F);
}

// The kitchen board shows sample orders written as a Lao kitchen would write them.
void collectBoardOrders(QQuickItem *item, QSet<QString> &out)
{
    if (item->objectName() == QLatin1String("kitchenDashboard"))
        collectVariantStrings(item->property("orders"), out);
    for (QQuickItem *child : item->childItems())
        collectBoardOrders(child, out);
}

void collectTexts(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    for (const char *property : {"text", "placeholderText"}) {
        const QVariant value = item->property(property);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            out << value.toString();
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

} // namespace

// Every screen the capture shows, in Thai and in English, against the simulator's demo shop:
// no Lao text of the app is left on screen, only the shop's own data (names of products,
// categories, tables) and the two texts that are Lao in every language. And a catalogue that
// does not load leaves the English texts, and the app starts all the same.
class TestScreenTexts : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;

    // Lao in every language on purpose: the remember-e-mail box, and the search hint of the
    // large sale screen (the phone's follows the language).
    static bool alwaysLao(const QString &text, const QQuickWindow &window)
    {
        if (text == QStringLiteral("ຈົດຈຳອີເມວ"))
            return true;
        const bool large = std::min(window.width(), window.height()) >= 600;
        return large && text == QStringLiteral("ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
    }

    void damagedCatalogueLeavesTheSourceTexts()
    {
        QTemporaryDir catalogues;
        QVERIFY(catalogues.isValid());
        QFile damaged(QDir(catalogues.path()).filePath(QStringLiteral("rukvad_lo.qm")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a catalogue");
        damaged.close();

        Session::Options options = App::sessionOptions(AppSettings::current());
        options.catalogueFolder = catalogues.path();
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("[Locale] catalogue missing or damaged, "
                                                       "the English texts show: ")
                                        + damaged.fileName()));
        Session session(options);
        App app(session);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        app.setEngine(&engine);
        engine.load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(app.locale(), QStringLiteral("lo"));
        auto *title = window->findChild<QQuickItem *>(QStringLiteral("loginTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Welcome back"));
        auto *signIn = window->findChild<QQuickItem *>(QStringLiteral("signInButton"));
        QVERIFY(signIn);
        QCOMPARE(signIn->property("text").toString(), QStringLiteral("Sign in"));
    }

    void everyScreenInThaiAndEnglish()
    {
        qputenv("RUKVAD_CAPTURE_ACCOUNT", "demo@rukvad.la");
        qputenv("RUKVAD_CAPTURE_PASSWORD", "demo1234");
        // The printer screens' device sheet lists the spooler's printers: a CUPS address where
        // nothing listens keeps the machine's own CUPS out of it.
        qputenv("CUPS_SERVER", "127.0.0.1:1");
        AppRun run(m_dir.filePath(QStringLiteral("secure.json")), false);
        QString why;
        QVERIFY2(run.start({}, &why), qPrintable(why));
        QVERIFY(QTest::qWaitFor([&run] { return run.app().ready(); }, 8000));

        QStringList problems;
        QSet<QString> shots;
        ScreenCapture capture(run.app(), *run.window(), m_dir.filePath(QStringLiteral("shots")));
        // Only what shows is read here; the pictures are the demo's and app_capture's.
        capture.setWritePictures(false);
        capture.setInspect([&](const QString &name, const QString &language) {
            shots.insert(name + QLatin1Char('-') + language);
            if (language == QLatin1String("lo"))
                return;
            const LogicState &state = run.app().logicBloc().state();
            QSet<QString> data;
            collectRecords(state.products, data);
            collectRecords(state.groupmodel, data);
            collectRecords(state.users, data);
            collectRecords(state.tables, data);
            collectRecords(state.ordersdoc, data);
            collectRecords(state.customers, data);
            collectRecords(state.saledoc, data);
            collectRecords(state.receiptdoc, data);
            collectRecords(state.salebyitem, data);
            const OnlineState &online = run.app().onlineBloc().state();
            collectRecords(online.notify, data);
            collectRecords(online.orderoflineitem, data);
            QQuickItem *root = run.window()->contentItem();
            while (root->parentItem())
                root = root->parentItem();
            collectBoardOrders(root, data);
            QStringList pieces(data.begin(), data.end());
            std::sort(pieces.begin(), pieces.end(),
                      [](const QString &a, const QString &b) { return a.size() > b.size(); });
            QStringList texts;
            collectTexts(root, texts);
            for (const QString &shown : texts) {
                if (alwaysLao(shown, *run.window()))
                    continue;
                // Longest first: a group named "ອາຫານ" must not eat into its category
                // "ອາຫານຈານດຽວ" before that is taken out whole.
                QString rest = shown;
                for (const QString &piece : pieces)
                    rest.remove(piece);
                if (hasLao(rest) || (language == QLatin1String("en") && hasThai(rest)))
                    problems << name + QStringLiteral(" [") + language + QStringLiteral("]: ")
                            + shown;
            }
        });
        QCOMPARE(syncAwait(capture.run()), 0);
        // The signed-in screens were seen in every language.
        for (const QString &language : ScreenCapture::languages()) {
            for (const char *name :
                 {"start", "main-drawer", "sale-order", "payment-methods", "table-menu",
                  "dialog-saving", "toast-failed", "report-day", "report-month", "report-products",
                  "report-sheet-stock", "stock-list", "tools", "receipts"})
                QVERIFY2(shots.contains(QString::fromLatin1(name) + QLatin1Char('-') + language),
                         name);
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestScreenTexts)

#include "tst_screentexts.moc"
