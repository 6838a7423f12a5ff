/*
 * Checks that the router knows a fixed list of route names and takes a screen address only for a
 * name spelled as in that list. The list comes from a static call; the tests that register screens
 * build their own router, so nothing registered carries over from one row or test to the next.
 */
#include "shell/approuter.h"

#include <QTest>

class TestApprouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreTheFixedTable()
    {
        // The lists are compared element by element, so a route added, renamed or moved fails here
        // as well.
        const QList<QString> expected{
            "home",       "acount",      "register", "orders",      "table",          "keyboard",
            "setprinter", "setreceipt",  "setsport", "kitchen",     "filtercustomer", "cashpayer",
            "notifylist", "notifyorder", "stystem",  "salereceipt", "setting"};
        QCOMPARE(Approuter::routeNames(), expected);
    }

    void registration_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("acount as spelled") << "acount" << true;
        QTest::newRow("setsport as spelled") << "setsport" << true;
        QTest::newRow("stystem as spelled") << "stystem" << true;
        QTest::newRow("account corrected") << "account" << false;
        QTest::newRow("setsupport corrected") << "setsupport" << false;
        QTest::newRow("system corrected") << "system" << false;
        QTest::newRow("case differs") << "Kitchen" << false;
        QTest::newRow("empty") << "" << false;
    }

    // The three answers must agree: for "Kitchen" registration is refused, hasRoute() is false and
    // screen() gives an empty address.
    void registration()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Approuter router;
        const QUrl screen(QStringLiteral("qrc:/Rukvad/qml/Screen.qml"));
        QCOMPARE(router.registerScreen(name, screen), accepted);
        QCOMPARE(router.hasRoute(name), accepted);
        QCOMPARE(router.screen(name), accepted ? screen : QUrl());
    }

    // A name in the table is no route until it has a screen, and an empty address is refused even
    // for a valid name.
    void routeWithoutScreenIsAbsent()
    {
        Approuter router;
        QVERIFY(router.routes().isEmpty());
        QVERIFY(!router.hasRoute(QStringLiteral("home")));
        QVERIFY(router.screen(QStringLiteral("home")).isEmpty());
        QVERIFY(!router.registerScreen(QStringLiteral("kitchen"), QUrl()));
    }

    // Registered as setting, home, kitchen; returned by table position: 1, 10 and 17.
    void routesKeepTableOrder()
    {
        Approuter router;
        QVERIFY(
            router.registerScreen(QStringLiteral("setting"), QUrl(QStringLiteral("qrc:/s.qml"))));
        QVERIFY(router.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/h.qml"))));
        QVERIFY(
            router.registerScreen(QStringLiteral("kitchen"), QUrl(QStringLiteral("qrc:/k.qml"))));
        QCOMPARE(router.routes(), QList<QString>({"home", "kitchen", "setting"}));
    }
};

QTEST_GUILESS_MAIN(TestApprouter)
#include "tst_approuter.moc"
