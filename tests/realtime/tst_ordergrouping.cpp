/*
 * Checks how kitchen lines are folded into groups by sender or by toUser, what the sample line
 * holds, and which route a counter tap pushes. Grouping rows are written as pipe-separated text:
 * line() builds the input from it and describe() turns each resulting group back into the same
 * form. One list comparison thus covers membership, header fields, times and order. The tap test
 * records sounds and pushed routes instead of playing or navigating.
 */
#include "../common/cuelog.h"
#include "feedback/possound.h"
#include "notify/notifyfood.h"
#include "notify/ordergrouping.h"
#include "shell/approuter.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// "toUser|sender|createdAt|ids" -> a kitchen line whose other fields derive from ids.
NotiOrderOneItem line(const QString &text)
{
    // There is no escaping, so a field cannot hold a pipe itself. value() gives an empty string
    // for a missing field, so a short row fails as a wrong group and not as an out-of-range
    // access.
    const QStringList f = text.split(QLatin1Char('|'));
    NotiOrderOneItem l;
    l.toUser = f.value(0);
    l.sender = f.value(1);
    l.createdAt = f.value(2);
    l.ids = f.value(3);
    // item, name and remark are built from ids, so an item copied from another line differs in
    // more than its ids when describe() compares it.
    l.item = l.ids + QStringLiteral("-item");
    l.name = l.ids + QStringLiteral("-name");
    l.qty = QStringLiteral("1");
    l.total = QStringLiteral("100");
    l.printer = QStringLiteral("Kitchen");
    l.remark = l.ids + QStringLiteral("-remark");
    return l;
}

// A group as "toUser|sender|createdAt|ids,ids,…", after checking that every item is a copy of
// its line.
QString describe(const OrderMessageOfine &g, const QList<NotiOrderOneItem> &lines)
{
    QStringList ids;
    for (const msgOflineQrModel &m : g.items) {
        // Looks the source up by ids, so ids must be unique within a row: with duplicates, a copy
        // of the second line would be compared with the first.
        const auto source = std::find_if(lines.begin(), lines.end(),
                                         [&](const NotiOrderOneItem &l) { return l.ids == m.ids; });
        // The test for end() must come first, before the iterator is dereferenced. On a mismatch
        // this sentence stands in for the group text, so the comparison in grouping() shows which
        // item is off.
        if (source == lines.end() || m != msgOflineQrModel::fromLine(*source))
            return QStringLiteral("item %1 is not a copy of its line").arg(m.ids);
        ids << m.ids;
    }
    return QStringList{g.toUser, g.sender, g.createdAt, ids.join(QLatin1Char(','))}.join(
        QLatin1Char('|'));
}

} // namespace

class TestOrderGrouping : public QObject
{
    Q_OBJECT

    QStringList m_played;

private Q_SLOTS:
    void grouping_data()
    {
        // bySender picks the function that grouping() calls. Expected groups are listed in output
        // order, so a row also fixes the sorting.
        QTest::addColumn<bool>("bySender");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("groups");

        // One minute apart, equally long and without a zone, so t0 < t1 < t2 holds both as
        // instants and as text.
        const QString t0 = QStringLiteral("2024-06-01T12:00:00.000");
        const QString t1 = QStringLiteral("2024-06-01T12:01:00.000");
        const QString t2 = QStringLiteral("2024-06-01T12:02:00.000");

        QTest::newRow("empty, by sender") << true << QStringList{} << QStringList{};
        QTest::newRow("empty, by toUser") << false << QStringList{} << QStringList{};
        // a and c share T1 although their toUser differs. The group keeps g1 from a, takes t2 from
        // c, and so stays ahead of T2 at t1.
        QTest::newRow("tables T1 T2 T1: T1 holds two items and is newest")
            << true << QStringList{"g1|T1|" + t0 + "|a", "g2|T2|" + t1 + "|b", "g3|T1|" + t2 + "|c"}
            << QStringList{"g1|T1|" + t2 + "|a,c", "g2|T2|" + t1 + "|b"};
        // Here c lifts T1 only to t1, below T2's t2, so the group met first comes out second.
        QTest::newRow("tables T1 T2 T1: T2 is newest")
            << true << QStringList{"g1|T1|" + t0 + "|a", "g2|T2|" + t2 + "|b", "g3|T1|" + t1 + "|c"}
            << QStringList{"g2|T2|" + t2 + "|b", "g1|T1|" + t1 + "|a,c"};
        // a and c share g1. The sender T3 comes from c, the later line in the list, while the time
        // stays at a's t2: the two header fields can come from different lines.
        QTest::newRow("by toUser: the table of the most recent line, not the newest")
            << false
            << QStringList{"g1|T1|" + t2 + "|a", "g2|T2|" + t0 + "|b", "g1|T3|" + t1 + "|c"}
            << QStringList{"g1|T3|" + t2 + "|a,c", "g2|T2|" + t0 + "|b"};
        // g1 gathers a, c and f although other orders lie between them. The groups come out as t2,
        // t1, t0, the reverse of the order in which they were met.
        QTest::newRow("by toUser: three orders keep their items in arrival order")
            << false
            << QStringList{"g1|T1|" + t0 + "|a", "g2|T2|" + t1 + "|b", "g1|T1|" + t0 + "|c",
                           "g3|T4|" + t2 + "|d", "g2|T2|" + t1 + "|e", "g1|T1|" + t0 + "|f"}
            << QStringList{"g3|T4|" + t2 + "|d", "g2|T2|" + t1 + "|b,e", "g1|T1|" + t0 + "|a,c,f"};
        QTest::newRow("an earlier later line keeps the latest time")
            << false << QStringList{"g1|T1|" + t2 + "|a", "g1|T1|" + t0 + "|b"}
            << QStringList{"g1|T1|" + t2 + "|a,b"};
        // 18:30 at +07:00 is 11:30 UTC: earlier, though greater as text.
        QTest::newRow("dates compare as instants")
            << true
            << QStringList{"g1|T1|2024-06-01T12:00:00Z|a", "g1|T1|2024-06-01T18:30:00+07:00|b"}
            << QStringList{"g1|T1|2024-06-01T12:00:00Z|a,b"};
        // As text, "soon" sorts above anything starting with the digit 2. It therefore replaces t0
        // as the group's time and also puts the group ahead of T2 at t1.
        QTest::newRow("a time that does not parse compares as text")
            << true << QStringList{"g1|T1|" + t0 + "|a", "g1|T1|soon|b", "g2|T2|" + t1 + "|c"}
            << QStringList{"g1|T1|soon|a,b", "g2|T2|" + t1 + "|c"};
        QTest::newRow("by sender: the toUser of the first line")
            << true << QStringList{"g1|T1|" + t0 + "|a", "g2|T1|" + t1 + "|b"}
            << QStringList{"g1|T1|" + t1 + "|a,b"};
        // Ties must not be reordered, so the sort has to be stable. T2, T1, T3 is not
        // alphabetical, so breaking ties by table name would fail here.
        QTest::newRow("equal times keep first-met order")
            << true << QStringList{"g1|T2|" + t0 + "|a", "g1|T1|" + t0 + "|b", "g1|T3|" + t0 + "|c"}
            << QStringList{"g1|T2|" + t0 + "|a", "g1|T1|" + t0 + "|b", "g1|T3|" + t0 + "|c"};
    }
    void grouping()
    {
        QFETCH(bool, bySender);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, groups);
        QList<NotiOrderOneItem> input;
        for (const QString &text : std::as_const(lines))
            input << line(text);
        const QList<OrderMessageOfine> out
            = bySender ? groupOrdersBySender(input) : groupOrdersByToUser(input);
        QStringList described;
        for (const OrderMessageOfine &g : out)
            described << describe(g, input);
        QCOMPARE(described, groups);
    }

    void sampleLine()
    {
        const QList<NotiOrderOneItem> sample = createexamplenoti(QStringLiteral("Bar 2"));
        QCOMPARE(sample.size(), 1);
        const NotiOrderOneItem &l = sample.first();
        // Just the shape of ids can be fixed, 14 to 18 digits, since two calls must give different
        // values. The printer is the argument passed in.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14,18}$")).match(l.ids).hasMatch(),
                 qPrintable(l.ids));
        QCOMPARE(l.toUser, QStringLiteral("user123"));
        QCOMPARE(l.sender, QStringLiteral("RUK VAD"));
        QCOMPARE(l.createdAt, QStringLiteral("2024-06-01T12:00:00Z"));
        QCOMPARE(l.item, QStringLiteral("item789"));
        QCOMPARE(l.name, QStringLiteral("Example Item"));
        QCOMPARE(l.qty, QStringLiteral("1"));
        QCOMPARE(l.total, QStringLiteral("100.00"));
        QCOMPARE(l.printer, QStringLiteral("Bar 2"));
        QCOMPARE(l.remark, QStringLiteral("No onions"));
        // Every sample is a line of its own in the queue.
        QVERIFY(createexamplenoti(QStringLiteral("Bar 2")).first().ids != l.ids);
    }

    void counterTap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("pushed");

        const QStringList all{"notifylist", "notifyorder", "filtercustomer"};
        QTest::newRow("notify") << "notify" << all << "notifylist";
        QTest::newRow("orders") << "orders" << all << "notifyorder";
        QTest::newRow("person") << "person" << all << "filtercustomer";
        // The kind is known but its screen is not registered, so nothing may be pushed. An empty
        // third column means no navigation.
        QTest::newRow("orders before its screen exists")
            << "orders" << QStringList{"notifylist", "filtercustomer"} << "";
        QTest::newRow("another kind") << "table" << all << "";
        QTest::newRow("no kind") << "" << all << "";
        QTest::newRow("kinds are exact") << "Orders" << all << "";
    }
    void counterTap()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, screens);
        QFETCH(QString, pushed);
        // The member keeps its content from one data row to the next, so without this the clicks
        // of earlier rows would be counted in the last comparison.
        m_played.clear();
        PosSound::init(std::make_unique<CueLog>(m_played));
        Approuter router;
        for (const QString &name : std::as_const(screens))
            QVERIFY(router.registerScreen(name, QUrl(QStringLiteral("qrc:/") + name + ".qml")));
        // Collecting the routes in a list also catches a second push, or a push that differs from
        // the returned route.
        QStringList pushes;
        const QString result
            = notifyfood(kind, router, [&](const QString &route) { pushes << route; });
        QCOMPARE(result, pushed);
        QCOMPARE(pushes, pushed.isEmpty() ? QStringList{} : QStringList{pushed});
        // The click is expected in every row, including those where the kind is unknown or the
        // screen is absent: it does not depend on a push.
        QCOMPARE(m_played, QStringList{QStringLiteral("clickapp.wav")});
    }
};

QTEST_GUILESS_MAIN(TestOrderGrouping)
#include "tst_ordergrouping.moc"
