/*
 * Loads the app's QML root once and drives that one window through navigation, language switching,
 * dialogs and single kit elements. The cases share the session, the app object, the engine and the
 * window, and Qt Test runs them in declaration order, so state carries over: a case that pushes a
 * route pops it again, and the language switch ends in Lao. Results that arrive through the event
 * loop are polled with the QTRY macros, while direct return values are checked at once. The
 * private helpers read the scene by object name and property, so they depend on the names given in
 * the QML.
 */
#include "app.h"
#include "feedback/navigatorkey.h"
#include "feedback/progressnotifier.h"
#include "feedback/saveux.h"
#include "feedback/toastui.h"
#include "screens.h"
#include "session/session.h"
#include "shellfonts.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The QML module is linked statically; without this reference its types would not be registered
// and the import of Rukvad would fail.
Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

// The id doubles as the sku, so products with different ids differ in both; fields not set here
// keep their defaults.
ProductModel product(const QString &id, double price)
{
    ProductModel p;
    p.id = id;
    p.sku = id;
    p.name = QStringLiteral("Product ") + id;
    p.salePrice = price;
    return p;
}

} // namespace

// The real root and overlay, offscreen, as main() builds them.
class TestAppShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the session is built, so that paths taken from QStandardPaths point at the
        // test locations and not at the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        // Number and date formatting through the default QLocale no longer depends on the machine
        // running the test.
        QLocale::setDefault(QLocale::c());
        registerShellFonts();
        // The app takes the session by reference, so the session is built first and must outlive
        // it.
        m_session = std::make_unique<Session>();
        m_app = std::make_unique<App>(*m_session);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->setEngine(m_engine.get());
        m_engine->load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
        // load() returns nothing: a Main.qml that fails to compile shows up only as an empty list
        // of root objects.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_session->navigator().setMounted(true);
    }

    // Has to run before any case changes the locale or pushes a route, since it checks the
    // starting values.
    void rootStartsInLaoOnTheSignInScreen()
    {
        QCOMPARE(m_window->title(), QStringLiteral("Rukvad"));
        QCOMPARE(m_app->locale(), QStringLiteral("lo"));
        QCOMPARE(m_app->supportedLocales(),
                 QStringList({QStringLiteral("lo"), QStringLiteral("th"), QStringLiteral("en")}));
        QCOMPARE(stackDepth(), 1);
        const auto titles = m_window->findChildren<QQuickItem *>(QStringLiteral("loginTitle"));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first()->property("text").toString(), QStringLiteral("ຍິນດີຕ້ອນຮັບກັບມາ"));
    }

    // "stystem" opens the system settings; the name spelled the usual way is no route.
    void systemSettingsRoutePushes()
    {
        registerScreens(m_session->router());
        // An unknown route is refused through the return value, and the stack must stay at the
        // sign-in screen alone.
        QVERIFY(!m_session->navigator().push(QStringLiteral("system")));
        QCOMPARE(stackDepth(), 1);
        QVERIFY(m_session->navigator().push(QStringLiteral("stystem")));
        QTRY_COMPARE(stackDepth(), 2);
        auto *stack = m_window->findChild<QQuickItem *>(QStringLiteral("stack"));
        auto *top = stack->property("currentItem").value<QObject *>();
        QVERIFY(top);
        QCOMPARE(top->objectName(), QStringLiteral("setSystemPage"));
        QVERIFY(m_session->navigator().pop());
        QTRY_COMPARE(stackDepth(), 1);
    }

    void languageSwitchKeepsStackAndOrder()
    {
        // Two separate add events with the same other arguments must gather in one order: 15000 +
        // 8000 gives the 23,000 expected on screen below.
        m_app->logicBloc().add(
            OrderEventload{QStringLiteral("add"), {}, {product(QStringLiteral("A1"), 15000)}, {}});
        m_app->logicBloc().add(
            OrderEventload{QStringLiteral("add"), {}, {product(QStringLiteral("B2"), 8000)}, {}});
        QTRY_COMPARE(m_app->logicBloc().state().ordersdoc.size(), 1);
        // Held by value, so the comparison after the switches is against the state as it was here.
        const LogicState before = m_app->logicBloc().state();
        QCOMPARE(before.ordersdoc.first().productorders.size(), 2);

        // The order screen over the sign-in screen; the stack must keep both through the switch.
        QVERIFY(m_session->router().registerScreen(
            QStringLiteral("orders"),
            QUrl(QStringLiteral("qrc:/Rukvad/qml/sale/OrderScreen.qml"))));
        QVERIFY(m_session->navigator().push(QStringLiteral("orders")));
        QTRY_COMPARE(stackDepth(), 2);
        // Taken with both screens on the stack, so the final comparison also covers the covered
        // sign-in screen.
        const QStringList lao = shownTexts();
        QCOMPARE(textOf(QStringLiteral("loginTitle")), QStringLiteral("ຍິນດີຕ້ອນຮັບກັບມາ"));
        QCOMPARE(textOf(QStringLiteral("saveButton")), QStringLiteral("ບັນທຶກ"));
        // This item carries its amount in "value" and not in "text". The string must be identical
        // in all three languages.
        const QString total = textOf(QStringLiteral("orderScreenTotal"), "value");
        QCOMPARE(total, QStringLiteral("23,000 ₭"));

        QVERIFY(m_app->setLocale(QStringLiteral("th")));
        QCOMPARE(textOf(QStringLiteral("loginTitle")), QStringLiteral("ยินดีต้อนรับกลับมา"));
        QCOMPARE(textOf(QStringLiteral("saveButton")), QStringLiteral("บันทึก"));
        QCOMPARE(textOf(QStringLiteral("orderScreenTotal"), "value"), total);
        QVERIFY(m_app->setLocale(QStringLiteral("en")));
        QCOMPARE(textOf(QStringLiteral("loginTitle")), QStringLiteral("Welcome back"));
        QCOMPARE(textOf(QStringLiteral("saveButton")), QStringLiteral("Save"));
        QCOMPARE(textOf(QStringLiteral("orderScreenTotal"), "value"), total);

        QCOMPARE(stackDepth(), 2);
        QVERIFY(m_app->logicBloc().state() == before);

        // An unsupported language is refused and the current one stays in force.
        QVERIFY(!m_app->setLocale(QStringLiteral("fr")));
        QCOMPARE(m_app->locale(), QStringLiteral("en"));
        // Back in Lao every text is the one shown before the switch, to the letter.
        QVERIFY(m_app->setLocale(QStringLiteral("lo")));
        QCOMPARE(shownTexts(), lao);
        QVERIFY(m_session->navigator().pop());
        QTRY_COMPARE(stackDepth(), 1);
    }

    void savingDialogOpensOnceAndCloses()
    {
        // Looked up as a plain QObject because Qt Quick popups are not items.
        auto *dialog = m_window->findChild<QObject *>(QStringLiteral("savingDialog"));
        QVERIFY(dialog);
        // Shown twice and closed once: the single close must be enough to hide it.
        SaveUX::showSavingDialog();
        SaveUX::showSavingDialog();
        // A popup's "opened" turns true once its enter transition is done, and "visible" turns
        // false only after the exit transition, hence the polling on both.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("กำลังบันทึก..."));
        SaveUX::closeSavingDialog();
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(stackDepth(), 1);
    }

    void confirmOutsideTapRunsNeither()
    {
        int cancelled = 0;
        int confirmed = 0;
        // The callbacks hold references to the two local counters, so the case waits for the task
        // before it returns.
        auto task = ToastUi::showAnimatedConfirmDialogglass(
            QStringLiteral("m"), [&] { ++cancelled; }, [&] { ++confirmed; }, QStringLiteral("t"));
        auto *dialog = m_window->findChild<QObject *>(QStringLiteral("confirmDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "dismiss"));
        // The task must finish even though neither callback ran; otherwise a caller waiting on it
        // would hang after a dismissal.
        QTRY_VERIFY(task.isReady());
        QCOMPARE(cancelled, 0);
        QCOMPARE(confirmed, 0);
    }

    void progressDialogShowsNotifierValue()
    {
        auto *dialog = m_window->findChild<QObject *>(QStringLiteral("progressDialog"));
        QVERIFY(dialog);
        ToastUi::showProgressDialog([] {});
        QTRY_VERIFY(dialog->property("opened").toBool());
        // 0.426 is 42.6 percent, so the label must round to 43; cutting off the decimals would
        // give 42.
        progressNotifier()->setValue(0.426);
        QTRY_VERIFY(textShown(dialog, QStringLiteral("43%")));
        // With no value there is no percentage to show, and the label falls back to its waiting
        // text.
        progressNotifier()->setValue(std::nullopt);
        QTRY_VERIFY(textShown(dialog, QStringLiteral("ກຳລັງ...")));
        ToastUi::closeProgressDialog();
        progressNotifier()->setValue(std::nullopt);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void kitElementsLoad_data()
    {
        QTest::addColumn<QString>("element");
        // One row per element, so a failure names the element. A new kit element is covered only
        // once its name is added here.
        for (const char *name :
             {"GlassPanel", "Glass", "GlassCard", "GlassTile", "GlassBackground", "GlassBar",
              "GlassAppBar", "GlassIconButton", "GlassButton", "GradientButton", "GradientText",
              "GlowCircle", "DottedLine", "SearchField", "SafeNetworkImage", "ProductsLoadingView"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void kitElementsLoad()
    {
        QFETCH(QString, element);
        // Created with no properties set, so an element that has a required property would fail
        // here.
        std::unique_ptr<QQuickItem> item(
            create(QStringLiteral("import Rukvad\n%1 {}").arg(element)));
        QVERIFY(item);
    }

    // No address, no request: the placeholder. An address is asked for with "?w=300"; a
    // failed load shows the error icon instead of the picture.
    void safeNetworkImageRequests()
    {
        QTcpServer server;
        // No port is given, so the system picks a free one; the address below reads it back.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QStringList requested;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            // One signal may stand for several waiting connections, so the queue is drained.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&requested, socket] {
                    const QByteArray head = socket->readAll();
                    // The request line reads "GET /uploads/p1.png?w=300 HTTP/1.1"; split at
                    // spaces, index 1 is the path with its query. value() gives an empty array if
                    // there is no such part.
                    requested.append(QString::fromLatin1(head.split(' ').value(1)));
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                  "Connection: close\r\n\r\n");
                    // Closes only after the pending reply has been written.
                    socket->disconnectFromHost();
                });
            }
        });

        // A url of two spaces must count as no address. The item lives until the end of the case,
        // so a late request from it would still be recorded.
        std::unique_ptr<QQuickItem> blank(create(QStringLiteral(
            "import Rukvad\nSafeNetworkImage { width: 100; height: 100; url: '  ' }")));
        QVERIFY(blank);
        auto *blankPicture = blank->findChild<QObject *>(QStringLiteral("picture"));
        QVERIFY(blankPicture);
        QVERIFY(blankPicture->property("source").toUrl().isEmpty());

        const QString address
            = QStringLiteral("http://127.0.0.1:%1/uploads/p1.png").arg(server.serverPort());
        // The one failed load this case asks for: expected here, so not a defect in the output.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "Error transferring .*/uploads/p1\\.png\\?w=300 - server replied: Not Found")));
        std::unique_ptr<QQuickItem> image(create(
            QStringLiteral("import Rukvad\nSafeNetworkImage { width: 100; height: 100; url: '%1' }")
                .arg(address)));
        QVERIFY(image);
        auto *picture = image->findChild<QObject *>(QStringLiteral("picture"));
        QVERIFY(picture);
        // A 100 by 100 item asks for its picture at twice that size in each direction.
        QCOMPARE(picture->property("sourceSize").toSize(), QSize(200, 200));
        QTRY_COMPARE(requested, QStringList{QStringLiteral("/uploads/p1.png?w=300")});
        QTRY_COMPARE(picture->property("status").toInt(), 3); // Image.Error
        QVERIFY(image->findChild<QObject *>(QStringLiteral("brokenIcon"))
                    ->property("visible")
                    .toBool());
        QCOMPARE(requested.size(), 1); // the blank one never asked
    }

    void cleanupTestCase()
    {
        // Teardown runs in reverse of the setup: the engine goes first, taking the QML objects
        // with it, then the app, then the session it refers to. m_window dangles once the engine
        // is gone.
        m_session->navigator().setMounted(false);
        m_engine.reset();
        m_app.reset();
        m_session.reset();
    }

private:
    // Builds an item from QML source and puts it in the window's scene. The caller owns the
    // result, as setParentItem() sets the visual parent only. Returns null, with the errors
    // printed, if the source does not compile or its root is not an item.
    QQuickItem *create(const QString &qml)
    {
        QQmlComponent component(m_engine.get());
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/Rukvad/test.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errors();
        else
            item->setParentItem(m_window->contentItem());
        return item;
    }

    int stackDepth() const
    {
        auto *stack = m_window->findChild<QQuickItem *>(QStringLiteral("stack"));
        // -1 is no possible depth, so a missing stack fails the comparison instead of crashing.
        return stack ? stack->property("depth").toInt() : -1;
    }

    // If several items share the name, the last one found is read; with none the result is an
    // empty string, which fails the comparison at the caller.
    QString textOf(const QString &name, const char *property = "text") const
    {
        const auto items = m_window->findChildren<QQuickItem *>(name);
        return items.isEmpty() ? QString() : items.last()->property(property).toString();
    }

    // Every text and hint of the scene, the screens under the top one included, in order.
    QStringList shownTexts() const
    {
        QStringList texts;
        const auto items = m_window->contentItem()->findChildren<QQuickItem *>();
        for (QQuickItem *item : items) {
            for (const char *property : {"text", "placeholderText", "label"}) {
                const QVariant value = item->property(property);
                // Items lacking the property give an invalid variant, and some types hold an
                // object under such a name; only non-empty strings are kept.
                if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
                    texts << value.toString();
            }
        }
        return texts;
    }

    // Looks for an exact match among the popup's descendants; hidden items count too.
    static bool textShown(QObject *popup, const QString &text)
    {
        const auto items = popup->findChildren<QQuickItem *>();
        return std::any_of(items.begin(), items.end(), [&](QQuickItem *item) {
            return item->property("text").toString() == text;
        });
    }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine as its root object.
    QQuickWindow *m_window = nullptr;
};

int main(int argc, char *argv[])
{
    // Software rendering needs no GPU. It must be chosen before the first window exists, just as
    // the style must be set before any Controls are loaded, so this main() replaces QTEST_MAIN.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestAppShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appshell.moc"
