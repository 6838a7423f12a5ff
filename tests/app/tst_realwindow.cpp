#include "../common/apprun.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "qmlwarnings.h"
#include "state/logicbloc.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QStandardPaths>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The till in a real X window on a display of its own (CTest runs this suite under xvfb-run),
// driven by X input events from xdotool: the pointer moved to where an item shows and clicked,
// keys typed, the wheel turned. The events go through the X server and Qt's xcb platform as a
// person's mouse and keyboard do, which is where the language menus, the drawer and the file
// dialogs once failed while every offscreen test passed.
class TestRealWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    BackendSimulator m_sim;
    std::unique_ptr<EscPosSim> m_printer;
    std::unique_ptr<AppRun> m_run;
    std::unique_ptr<QmlWarnings> m_warnings;

    QQuickWindow *window() const { return m_run->window(); }

    // One xdotool command; the app's event loop runs while it does, so the X events it sends
    // are taken as they come.
    bool xdo(const QStringList &args)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), args);
        if (!xdotool.waitForStarted(5000))
            return false;
        const bool done = QTest::qWaitFor(
            [&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
        QTest::qWait(60);
        return done && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }

    // Where an item shows on the X screen: the centre of its visible part.
    QPoint onScreen(QQuickItem *item)
    {
        InputDriver look(*window());
        return window()->mapToGlobal(look.visibleRect(item).center().toPoint());
    }

    // A click where a person sees the item; fails when nothing of it shows.
    void clickOn(QQuickItem *item)
    {
        QVERIFY2(item, "no such item");
        InputDriver look(*window());
        QVERIFY2(look.whyUnreachable(item).isEmpty(), qPrintable(look.whyUnreachable(item)));
        const QPoint at = onScreen(item);
        QVERIFY(xdo({QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y())}));
        QVERIFY(xdo({QStringLiteral("click"), QStringLiteral("1")}));
        QTest::qWait(250);
    }

    // The named item once a person can see it whole and it has come to rest.
    QQuickItem *shown(const QString &name)
    {
        InputDriver look(*window());
        QQuickItem *item = nullptr;
        QRectF last;
        QTest::qWaitFor(
            [&] {
                item = look.find(name);
                if (!item || !look.whyUnreachable(item).isEmpty()
                    || InputDriver::effectiveOpacity(item) < 0.99)
                    return false;
                const QRectF now = look.visibleRect(item);
                const bool still = now == last;
                last = now;
                return still;
            },
            8000);
        return item && look.whyUnreachable(item).isEmpty() ? item : nullptr;
    }

    QQuickItem *shownText(const QString &text)
    {
        InputDriver look(*window());
        QQuickItem *item = nullptr;
        QTest::qWaitFor(
            [&] {
                item = look.findText(text);
                return item && InputDriver::effectiveOpacity(item) >= 0.99;
            },
            8000);
        return item;
    }

    void typeText(const QString &text)
    {
        QVERIFY(xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                     text}));
    }
    void key(const QString &keys) { QVERIFY(xdo({QStringLiteral("key"), keys})); }

    int orderLines() const
    {
        int lines = 0;
        for (const ModelOrderDoc &doc : m_run->session().logic().state().ordersdoc)
            lines += int(doc.productorders.size());
        return lines;
    }

    QString menuEntry(const QString &code) const
    {
        return m_run->app().menuFlag(code) + QStringLiteral("  ") + m_run->app().menuLabel(code);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb"),
                 "this suite runs in a real X window (QT_QPA_PLATFORM=xcb under xvfb-run)");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is not installed");
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_dir.filePath(QString::fromLatin1(name)).toUtf8());
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        AppRun::prepare(m_sim);
        m_printer = std::make_unique<EscPosSim>();
        AppSettings settings = AppSettings::current();
        settings.presetPrinters = QStringLiteral("Kitchen=127.0.0.1:%1").arg(m_printer->port());
        AppSettings::setCurrent(settings);
        m_warnings = std::make_unique<QmlWarnings>();
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")), false);
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        window()->setPosition(0, 0);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(QTest::qWaitFor([this] { return m_run->app().ready(); }, 8000));
    }

    void cleanupTestCase()
    {
        m_run.reset();
        QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->report()));
        m_warnings.reset();
    }

    // The sign-in screen's language menu: a click opens it, a click on a language applies it.
    void languageMenuOnSignIn()
    {
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("th"),
                                    QStringLiteral("lo")}) {
            clickOn(shown(QStringLiteral("languageMenu")));
            clickOn(shownText(menuEntry(code)));
            QTRY_COMPARE(m_run->app().locale(), code);
        }
        QCOMPARE(m_run->textOf(QStringLiteral("signInButton")), QStringLiteral("ເຂົ້າສູ່ລະບົບ"));
    }

    // Typed on the keyboard, the enter key in the password field signs in.
    void signInByKeyboard()
    {
        clickOn(shown(QStringLiteral("emailField")));
        typeText(QStringLiteral("demo@rukvad.la"));
        clickOn(shown(QStringLiteral("passwordField")));
        typeText(QStringLiteral("demo1234"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(m_run->currentScreen(), QStringLiteral("mainScreen"), 10000);
        LogicBloc &logic = m_run->session().logic();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 10000);
        QVERIFY(shown(QStringLiteral("productGrid")));
    }

    // The drawer and its button take their own clicks: nothing reaches the sale screen under
    // them (where each of these clicks once also added a dish to the open order).
    void drawerTakesItsClicks()
    {
        const int before = orderLines();
        clickOn(shown(QStringLiteral("menuButton")));
        auto *drawer = m_run->item(QStringLiteral("beautifulDrawer"));
        QVERIFY(drawer);
        QTRY_VERIFY(shown(QStringLiteral("drawerTile-home")));
        // A click on the drawer's empty lower part, over the product cards beneath it.
        const QRectF panel = InputDriver(*window()).visibleRect(
            m_run->item(QStringLiteral("drawerTile-help")));
        const QPoint empty = window()->mapToGlobal(QPoint(int(panel.center().x()),
                                                          int(panel.bottom()) + 120));
        QVERIFY(xdo({QStringLiteral("mousemove"), QString::number(empty.x()),
                     QString::number(empty.y())}));
        QVERIFY(xdo({QStringLiteral("click"), QStringLiteral("1")}));
        QTest::qWait(300);
        // The master data group opens, then its products page shows.
        clickOn(shown(QStringLiteral("drawerTile-berupload")));
        clickOn(shown(QStringLiteral("drawerTile-dataproduct")));
        QTRY_VERIFY(shown(QStringLiteral("productAdd")));
        QCOMPARE(orderLines(), before);
        QCOMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    // The wheel scrolls the drawer's entries when they do not fit.
    void wheelScrollsTheDrawer()
    {
        window()->resize(1024, 420);
        QTRY_COMPARE(window()->height(), 420);
        clickOn(shown(QStringLiteral("menuButton")));
        for (const char *group : {"drawerTile-reports", "drawerTile-proby1"}) {
            QQuickItem *tile = shown(QString::fromLatin1(group));
            QVERIFY2(tile, group);
            clickOn(tile);
        }
        QQuickItem *list = m_run->item(QStringLiteral("drawerEntries"));
        QVERIFY(list);
        QVERIFY2(list->property("contentHeight").toReal() > list->height(),
                 "the entries fit; the wheel has nothing to scroll");
        const qreal top = list->property("contentY").toReal();
        const QPoint at = onScreen(list);
        QVERIFY(xdo({QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y())}));
        QVERIFY(xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                     QStringLiteral("5")}));
        QTRY_VERIFY(list->property("contentY").toReal() > top);
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!m_run->item(QStringLiteral("beautifulDrawer"))->property("opened").toBool());
        window()->resize(1280, 800);
        QTRY_COMPARE(window()->height(), 800);
    }

    // The settings page's language menu switches every screen and leaves the till where it is.
    void languageMenuInSettings()
    {
        clickOn(shown(QStringLiteral("menuButton")));
        clickOn(shown(QStringLiteral("drawerTile-setting")));
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("lo")}) {
            clickOn(shown(QStringLiteral("settingsLanguageMenu")));
            clickOn(shownText(menuEntry(code)));
            QTRY_COMPARE(m_run->app().locale(), code);
            QCOMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
            QVERIFY(shown(QStringLiteral("settingScreen")));
        }
    }

    // The product editor's gallery: the file dialog opens, a picture is chosen in it with the
    // keyboard, and the form keeps what was typed before.
    void fileDialogPicksAPicture()
    {
        const QString picture = m_dir.filePath(QStringLiteral("pho.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(0xE6, 0x7E, 0x22));
        QVERIFY(image.save(picture));

        clickOn(shown(QStringLiteral("menuButton")));
        clickOn(shown(QStringLiteral("drawerTile-dataproduct")));
        clickOn(shown(QStringLiteral("productAdd")));
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("productAddScreen"));
        clickOn(shown(QStringLiteral("productName")));
        typeText(QStringLiteral("Khao piak"));
        clickOn(shown(QStringLiteral("pickPictures")));
        QVERIFY(shown(QStringLiteral("fileDialogListView")));
        key(QStringLiteral("ctrl+l"));
        typeText(picture);
        key(QStringLiteral("Return"));
        QObject *editor = m_run->controller();
        QVERIFY(editor);
        QTRY_COMPARE(editor->property("pictures").toList().size(), 1);
        QCOMPARE(editor->property("name").toString(), QStringLiteral("Khao piak"));
        QCOMPARE(m_run->currentScreen(), QStringLiteral("productAddScreen"));
    }
};

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
