/*
 * Checks the number, date, code, colour, text and payment helpers by comparing what they return
 * with literal expected values. Most slots are data-driven: QtTest calls the slot ending in _data
 * first, then runs the slot of the matching name once per row, and QFETCH reads that row's
 * columns. initTestCase runs before them and fixes the time zone and locale, so the expected texts
 * hold on any machine.
 */
#include "models/paymentmethod.h"
#include "utils/dateformat.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QSet>
#include <QTest>

#include <limits>

// Several slots share their name with the helper they test, and inside the class the slot hides
// the global function. The leading :: reaches the helper; without it the slot would name itself.
class TestHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the first local time conversion, because the zone may be read once and
        // cached. The toLocalDateTime and convertintotime expectations count on UTC+7.
        qputenv("TZ", "Asia/Vientiane");
        // Keeps separators and digits independent of the language of the machine running the
        // tests.
        QLocale::setDefault(QLocale::c());
    }

    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Half-to-even rounding would give the same text here, since 1,234,568 is even; the -2.5
        // row tells the two rules apart.
        QTest::newRow("half rounds away from zero") << 1234567.5 << "1,234,568";
        QTest::newRow("below half rounds down") << 999.4 << "999";
        QTest::newRow("negative") << -1500.0 << "-1,500";
        // Half-to-even rounding would give -2.
        QTest::newRow("negative half") << -2.5 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
        // -0.4 rounds to a negative zero, which must not be shown as "-0".
        QTest::newRow("tiny negative is zero") << -0.4 << "0";
        QTest::newRow("exact thousand") << 1000.0 << "1,000";
        QTest::newRow("six digits") << 123456.0 << "123,456";
        // Would overflow if the value passed through a 32-bit integer on its way to text.
        QTest::newRow("beyond 32 bits") << 12345678901.0 << "12,345,678,901";
    }
    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::formatNumber(value), text);
    }

    // Quantities keep their fraction, and a whole one is written without a decimal point, unlike
    // doubleText, which writes "10.0".
    void formatNumberQty_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("quarter") << 0.25 << "0.25";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("negative whole") << -4.0 << "-4";
        QTest::newRow("shortest, not 0.30000000000000004") << 0.1 + 0.2 << "0.30000000000000004";
    }
    void formatNumberQty()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::formatNumberQty(value), text);
    }

    // Spaces around the text are ignored, but the rest must be a number as a whole; otherwise the
    // result is 0. A caller therefore can't tell bad input from a typed zero.
    void formatStringtoNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("spaces around") << "  42.5 " << 42.5;
        // Grouped text is not read back, so the output of formatNumber for 1000 and above can't be
        // fed into this helper.
        QTest::newRow("thousands comma") << "1,000" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << "   " << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("currency sign") << "₭500" << 0.0;
        QTest::newRow("negative") << "-12" << -12.0;
        QTest::newRow("leading plus") << "+7" << 7.0;
        QTest::newRow("two signs") << "+-7" << 0.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("two points") << "1.2.3" << 0.0;
        // Many number parsers accept this word; here it must not turn into an infinite amount.
        QTest::newRow("infinity word") << "inf" << 0.0;
        QTest::newRow("hex") << "0x10" << 0.0;
    }
    void formatStringtoNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE allows doubles a small relative difference, which shrinks to nothing at zero,
        // so the 0.0 rows need an exact zero.
        QCOMPARE(::formatStringtoNumber(text), value);
    }

    void doubleText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole keeps one decimal") << 10.0 << "10.0";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("third") << 100.0 / 3 << "33.333333333333336";
        // Large whole values are written out in full up to here; from 1e21 on, in the next row,
        // the exponent form takes over.
        QTest::newRow("big whole") << 1e20 << "100000000000000000000.0";
        QTest::newRow("huge") << 1e21 << "1e+21";
        // The exponent has no padding zero, where C's printf would write e-07.
        QTest::newRow("tiny") << 1.5e-7 << "1.5e-7";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }
    void doubleText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::doubleText(value), text);
    }

    void dates()
    {
        QCOMPARE(formatDateLA(QDateTime(QDate(2025, 3, 5), QTime(23, 59))),
                 QStringLiteral("05/03/2025"));
        QCOMPARE(formatDateLA(QDateTime(QDate(2024, 6, 1), QTime(0, 0))),
                 QStringLiteral("01/06/2024"));
        // Day and month are padded to two digits, but the year is not padded to four.
        QCOMPARE(formatDateLA(QDateTime(QDate(987, 12, 31), QTime(0, 0))),
                 QStringLiteral("31/12/987"));
    }

    // toLocalTime and toLocalDate take the clock digits as the text has them, without converting
    // between zones.
    void asWritten_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // This row proves that nothing is converted: in the test's zone, a conversion would give
        // 19:00:00.
        QTest::newRow("utc noon") << "2024-06-01T12:00:00.000Z"
                                  << "12:00:00"
                                  << "2024-06-01";
        QTest::newRow("offset kept as written") << "2024-06-01T23:30:05+07:00"
                                                << "23:30:05"
                                                << "2024-06-01";
        QTest::newRow("no zone") << "2024-01-09T08:07:06"
                                 << "08:07:06"
                                 << "2024-01-09";
        QTest::newRow("space separator, micros") << "2024-01-09 08:07:06.123456"
                                                 << "08:07:06"
                                                 << "2024-01-09";
        // Unreadable text gives empty strings, not an error.
        QTest::newRow("garbage") << "yesterday"
                                 << ""
                                 << "";
    }
    void asWritten()
    {
        QFETCH(QString, iso);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QCOMPARE(convertdate::toLocalTime(iso), time);
        QCOMPARE(convertdate::toLocalDate(iso), date);
    }

    // Unlike the two helpers above, this one does shift the time into the local zone.
    void toLocalDateTime_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("local");
        // Vientiane is UTC+7 all year.
        QTest::newRow("utc to local") << "2024-06-01T12:00:00.000Z"
                                      << "2024-06-01 19:00:00.000";
        // 20:15 plus seven hours is 27:15, so the date moves on to the next day at 03:15.
        QTest::newRow("crosses midnight") << "2024-06-01T20:15:30.250Z"
                                          << "2024-06-02 03:15:30.250";
        // Six decimals appear only when the last three are not all zero; otherwise the text stops
        // at milliseconds.
        QTest::newRow("microseconds shown") << "2024-06-01T12:00:00.123456Z"
                                            << "2024-06-01 19:00:00.123456";
        QTest::newRow("zero micros hidden") << "2024-06-01T12:00:00.123000Z"
                                            << "2024-06-01 19:00:00.123";
        QTest::newRow("garbage") << "not a date"
                                 << "";
    }
    void toLocalDateTime()
    {
        QFETCH(QString, iso);
        QFETCH(QString, local);
        QCOMPARE(::toLocalDateTime(iso), local);
    }

    // The argument counts milliseconds, not seconds, since 1970, and needs 64 bits.
    void convertintotime()
    {
        // 2024-06-01T12:00:00Z is 19:00 in Vientiane.
        QCOMPARE(::convertintotime(1717243200000LL), QStringLiteral("19:00:00"));
    }

    void codes()
    {
        // The clock is read before and after the call, so the time inside the code can be checked
        // without knowing it exactly.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString code = generateCode();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        // A code is 13 digits of epoch milliseconds followed by a suffix of one to five digits
        // without padding, so its length varies.
        QVERIFY(code.size() >= 13 + 1 && code.size() <= 13 + 5);
        const qint64 millis = code.left(13).toLongLong();
        QVERIFY(millis >= before && millis <= after);
        bool ok = false;
        // toInt sets ok before && reads it, so a suffix that is not a number fails here too.
        QVERIFY(code.mid(13).toInt(&ok) < 99999 && ok);

        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString pin = generateRandomNumberCode();
            // The length is fixed at six, so a number below 100000 has to arrive with leading
            // zeros.
            QCOMPARE(pin.size(), 6);
            for (QChar c : pin)
                QVERIFY(c.isDigit());
            seen.insert(pin);
        }
        // Among a million possible pins, 200 draws repeat about 0.02 times on average, so a good
        // source practically can't fail this.
        QVERIFY(seen.size() > 190); // a fixed or low-entropy source would repeat
    }

    void hexToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("hash, opaque") << "#4CAF50" << QColor(0x4C, 0xAF, 0x50, 0xFF);
        // With eight digits the first pair is the alpha: 80 is 128 of 255, about half opaque. Six
        // digits mean fully opaque.
        QTest::newRow("alpha first") << "804CAF50" << QColor(0x4C, 0xAF, 0x50, 0x80);
        QTest::newRow("white default") << "FFFFFF" << QColor(255, 255, 255, 255);
        QTest::newRow("several hashes") << "##ff0000" << QColor(255, 0, 0, 255);
    }
    void hexToColor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(::hexToColor(text), color);
    }
    // Bad or empty text throws instead of giving a default colour, so callers with unchecked text
    // must catch it.
    void hexToColorRejectsNonHex()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ::hexToColor(QStringLiteral("#GG0000")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ::hexToColor(QString()));
    }

    void stringsplit()
    {
        QCOMPARE(::stringsplit(QStringLiteral("owner-table3")),
                 QStringList({QStringLiteral("owner"), QStringLiteral("table3")}));
        // The empty part between two dashes is kept: "a", "", "b".
        QCOMPARE(::stringsplit(QStringLiteral("a--b")).size(), 3);
        QCOMPARE(::stringsplit(QStringLiteral("nodash")), QStringList{QStringLiteral("nodash")});
    }

    void logapp()
    {
        // Must be registered before the call. QtTest fails the test if this exact message, at info
        // level, does not arrive.
        QTest::ignoreMessage(QtInfoMsg, "[Printlog] job 42 sent");
        ::logapp(QStringLiteral("job 42 sent"));
    }

    void getPaymentMethod()
    {
        QList<PaymentMethod> methods = PaymentMethod::paymentMethods();
        methods.append({QStringLiteral("qr"), QStringLiteral("QR"), QStringLiteral("QR"),
                        QStringLiteral("assets/iconupdated.png"), true});
        // The lookup text is in capitals while the appended method's id is "qr", and it is still
        // found.
        QCOMPARE(::getPaymentMethod(methods, QStringLiteral("QR")).name, QStringLiteral("QR"));
        QCOMPARE(::getPaymentMethod(methods, QStringLiteral("04")).description,
                 QStringLiteral("Bank Transfer"));
        // An unknown code falls back to cash, so the caller gets a usable method in any case.
        const PaymentMethod fallback = ::getPaymentMethod(methods, QStringLiteral("99"));
        QCOMPARE(fallback, PaymentMethod::cash());
        QCOMPARE(fallback.name, QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));
        // The fallback does not come from the given list: an empty one still yields cash, "01".
        QCOMPARE(::getPaymentMethod({}, QStringLiteral("06")).id, QStringLiteral("01"));

        // The append above changed a local copy; the built-in list still has its six entries.
        QCOMPARE(PaymentMethod::paymentMethods().size(), 6);
        QCOMPARE(PaymentMethod::paymentMethods().last().id, QStringLiteral("06"));
        // Compares the dumped text, so the order of the keys counts as well as their values.
        QCOMPARE(qstr(PaymentMethod::paymentMethods().first().toMap().dump()),
                 QStringLiteral(R"({"id":"01","name":"ຈ່າຍດ້ວຍເງິນສົດ","description":"Cash",)"
                                R"("image":"assets/iconupdated.png","support":true})"));
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
