/*
 * Feeds keypad keys one at a time through AmountEntry and reads the resulting text back as a
 * number, then fills a PaymentMethodsModel with and without the Lao QR method and in three
 * languages. The amount checks keep no state beyond the text being typed, and both sheet tests
 * build a fresh model for each data row. The active language is the one thing shared between
 * tests, through the member ScreenTexts, so a test that changes it has to set it back.
 */
#include "payments/amountentry.h"
#include "payments/paymentmethodsmodel.h"

#include "catalogue.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestPaymentEntry : public QObject
{
    Q_OBJECT

    ScreenTexts m_texts; // the method names in Lao, as a till starts

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("value"); // -1: not a number

        QTest::newRow("digits") << QStringList{"8", "0", "0"} << "800" << 800.0;
        // Thirteen keys go in and the last "3" is dropped. Splitting on an empty separator gives
        // one key per character plus an empty part at each end, which SkipEmptyParts removes.
        QTest::newRow("cut at twelve")
            << QString("1234567890123").split(QString(), Qt::SkipEmptyParts) << "123456789012"
            << 123456789012.0;
        // Eleven digits and the point make twelve characters, so the "5" no longer fits and the
        // entry ends in a bare point that still reads as a whole number.
        QTest::newRow("point at the cut")
            << QString("12345678901.5").split(QString(), Qt::SkipEmptyParts) << "12345678901."
            << 12345678901.0;
        QTest::newRow("decimal") << QStringList{"1", "2", ".", "5"} << "12.5" << 12.5;
        // Only the repeated point is refused, and the digit after it still lands: "1.2" becomes
        // "1.23".
        QTest::newRow("second point ignored")
            << QStringList{"1", ".", "2", ".", "3"} << "1.23" << 1.23;
        QTest::newRow("lone point") << QStringList{"."} << "." << -1.0;
        QTest::newRow("two points") << QStringList{".", "."} << "." << -1.0;
        QTest::newRow("leading point") << QStringList{".", "5"} << ".5" << 0.5;
        QTest::newRow("trailing point") << QStringList{"7", "."} << "7." << 7.0;
        QTest::newRow("backspace") << QStringList{"9", "8", "back"} << "9" << 9.0;
        QTest::newRow("backspace on empty") << QStringList{"back", "back"} << "" << -1.0;
        // The last key is an Arabic-Indic three: being a Unicode digit is not enough, the key must
        // be one of 0 to 9.
        QTest::newRow("other keys ignored") << QStringList{"5", "x", "-", "e", "٣"} << "5" << 5.0;
    }

    void keys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, entry);
        QFETCH(double, value);
        QString typed;
        for (const QString &key : keys)
            typed = AmountEntry::press(typed, key);
        QCOMPARE(typed, entry);
        QVERIFY(typed.size() <= AmountEntry::kMaxLength);
        const std::optional<double> read = AmountEntry::value(typed);
        // A negative expected value marks text that is no number: value() must be empty there,
        // while valueOrZero() falls back to 0.
        if (value < 0) {
            QVERIFY(!read.has_value());
            QCOMPARE(AmountEntry::valueOrZero(typed), 0.0);
        } else {
            QVERIFY(read.has_value());
            QCOMPARE(*read, value);
        }
    }

    void sheetRowsByFlag_data()
    {
        QTest::addColumn<bool>("laoQr");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("off") << false << QStringList{"01", "02", "03", "04", "05"};
        QTest::newRow("on") << true << QStringList{"01", "02", "03", "04", "05", "06"};
    }

    void sheetRowsByFlag()
    {
        QFETCH(bool, laoQr);
        QFETCH(QStringList, ids);
        PaymentMethodsModel model;
        // Attached before the model is filled, so the resets or row changes made by setMethods are
        // checked as well.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setMethods(PaymentMethod::paymentMethods(), laoQr);
        model.setSelectedId(QStringLiteral("03"));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex i = model.index(row);
            shown << i.data(PaymentMethodsModel::IdRole).toString();
            QCOMPARE(i.data(PaymentMethodsModel::SelectedRole).toBool(),
                     shown.last() == QLatin1String("03"));
            // Names are matched by row number, which works with the flag off because the hidden
            // method "06" comes last in the list.
            QCOMPARE(i.data(PaymentMethodsModel::NameRole).toString(),
                     PaymentMethod::paymentMethods().at(row).name);
        }
        QCOMPARE(shown, ids);
        // Switching the flag back and forth changes only the Lao QR row.
        model.setMethods(PaymentMethod::paymentMethods(), !laoQr);
        QCOMPARE(model.rowCount(), laoQr ? 5 : 6);
    }

    void sheetNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cash");
        QTest::newRow("lo") << "lo"
                            << "ຈ່າຍດ້ວຍເງິນສົດ";
        QTest::newRow("th") << "th"
                            << "จ่ายด้วยเงินสด";
        QTest::newRow("en") << "en"
                            << "Pay in cash";
    }

    // The sheet shows the names in the active language; what is stored with the sale and
    // printed stays the Lao name, and a name outside the fixed list shows as it is.
    void sheetNamesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cash);
        PaymentMethodsModel model;
        model.setMethods(PaymentMethod::paymentMethods(), true);
        QVERIFY(m_texts.use(language));
        // The spy starts after the fill and the language switch, so it counts only what
        // retranslate() emits: one signal for the whole list, even when the language stays Lao.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.retranslate();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(0).data(PaymentMethodsModel::NameRole).toString(), cash);
        QCOMPARE(PaymentMethod::paymentMethods().first().name, QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));
        QCOMPARE(PaymentMethod::shownName(QStringLiteral("ບັດ ຂອງຮ້ານ")),
                 QStringLiteral("ບັດ ຂອງຮ້ານ"));
        // m_texts outlives this function, so Lao is restored for whatever runs next.
        QVERIFY(m_texts.use(QStringLiteral("lo")));
    }
};

QTEST_GUILESS_MAIN(TestPaymentEntry)
#include "tst_paymententry.moc"
