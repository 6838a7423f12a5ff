/*
 * Checks how a PrinterConfig is written to JSON text and read back: exact key order, defaults for
 * absent or null fields, and refusal of records whose required fields are absent or of the wrong
 * type. It also checks the shape of generated ids and the values of the "unknown" placeholder.
 */
#include "models/jsonfields.h"
#include "models/printerconfig.h"

#include <QRegularExpression>
#include <QTest>

class TestPrinterConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapFormKeepsKeyOrderAndTypes()
    {
        PrinterConfig c;
        c.id = QStringLiteral("pc_1");
        c.name = QStringLiteral("Kitchen");
        c.model = QStringLiteral("Ethernet");
        c.ipAddress = QStringLiteral("127.0.0.1");
        c.port = 9101;
        c.paperWidth = QStringLiteral("80 mm");
        c.printkitchen = true;
        // Fields not set above show their defaults here, such as printReceipts true. The text is
        // compared as a whole, so a change in key order fails too.
        QCOMPARE(c.toJson(),
                 QStringLiteral(R"({"id":"pc_1","name":"Kitchen","model":"Ethernet",)"
                                R"("ipAddress":"127.0.0.1","port":9101,"paperWidth":"80 mm",)"
                                R"("printkitchen":true,"printReceipts":true,"autoPrint":false,)"
                                R"("bluename":"","productId":"","vendorId":""})"));
        QCOMPARE(PrinterConfig::fromJson(c.toJson()), c);
    }

    void defaultsForMissingAndNull()
    {
        // The port is absent and two flags are null. Both cases must give the default: 9100, and
        // true for printReceipts.
        const auto c = PrinterConfig::fromMap(Json::parse(
            R"({"id":"a","name":"Bar","model":"USB","ipAddress":"USB001","paperWidth":"58 mm",)"
            R"("printReceipts":null,"autoPrint":null})"));
        QCOMPARE(c.port, 9100);
        QCOMPARE(c.printReceipts, true);
        QCOMPARE(c.printkitchen, false);
        QCOMPARE(c.autoPrint, false);
        QCOMPARE(c.bluename, QString());
    }

    void requiredFieldsAreChecked_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("missing name")
            << R"({"id":"a","model":"USB","ipAddress":"x","paperWidth":"58 mm"})";
        QTest::newRow("numeric id")
            << R"({"id":5,"name":"n","model":"USB","ipAddress":"x","paperWidth":"58 mm"})";
        QTest::newRow("null width")
            << R"({"id":"a","name":"n","model":"USB","ipAddress":"x","paperWidth":null})";
        QTest::newRow("text port")
            << R"({"id":"a","name":"n","model":"USB","ipAddress":"x","paperWidth":"58 mm","port":"9100"})";
        QTest::newRow("not an object") << R"([1,2])";
        // Text that is cut off must raise the same JsonParseError as a bad field, so callers need
        // one handler.
        QTest::newRow("not json") << R"({"id":)";
    }
    void requiredFieldsAreChecked()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonParseError, PrinterConfig::fromJson(json));
    }

    void newConfigIdShape()
    {
        const QString id = newConfigId();
        static const QRegularExpression shape(QStringLiteral("^pc_\\d{13}\\d{6}$"));
        QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
        // The last six digits lie between 100000 and 999998, so the tail has six digits without
        // padding.
        const int tail = id.right(6).toInt();
        QVERIFY(tail >= 100000 && tail <= 999998);
    }

    void unknownFallback()
    {
        const PrinterConfig u = PrinterConfig::unknown();
        QCOMPARE(u.name, QStringLiteral("Unknown"));
        QCOMPARE(u.model, QString());
        QCOMPARE(u.port, 9100);
        // printReceipts is false here, unlike the true that a record without the key gets.
        QVERIFY(!u.printReceipts && !u.printkitchen && !u.autoPrint);
    }
};

QTEST_GUILESS_MAIN(TestPrinterConfig)
#include "tst_printerconfig.moc"
