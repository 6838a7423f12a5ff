/*
 * Calls the feedback helpers directly and watches the signals they raise on the shared
 * NavigatorKey object, so no window has to exist. The open-dialog flags, the mounted switch and
 * the progress value live outside the test class and outlast a test function, which is why init()
 * puts them back. A spy records only what is emitted after it is built, so the tests create it
 * before the call they check. They then compare the number of signals and their arguments by
 * position.
 */
#include "feedback/navigatorkey.h"
#include "feedback/printprogressux.h"
#include "feedback/progressnotifier.h"
#include "feedback/saveux.h"
#include "feedback/toastui.h"

#include "catalogue.h"

#include <QSignalSpy>
#include <QTest>

using Value = std::optional<double>;
// QtTest needs a metatype for the type of a data column, and progressView_data() has a column of
// this optional.
Q_DECLARE_METATYPE(Value)

// The feedback primitives' rules, checked on the requests they send to the shell.
class TestFeedback : public QObject
{
    Q_OBJECT

    ScreenTexts m_texts; // in Lao, as a till starts

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row. Two of the tests
    // below end with the screen unmounted, and without the reset the next test would find its
    // dialogs refused.
    void init()
    {
        // Every test starts with no dialog open and a screen up.
        NavigatorKey::instance()->setMounted(true);
        // A test may end with its dialog open, and a failed QCOMPARE returns from the function
        // early, so the flags can still be set here. Closing a dialog that is not open sends no
        // request, so the calls need no check first.
        SaveUX::closeSavingDialog();
        PrintProgressUX::closeSavingDialog();
        ToastUi::closeProgressDialog();
        // No value means unknown progress. The cancel test leaves 0.5 behind, which would change
        // what the notifier test counts.
        progressNotifier()->setValue(std::nullopt);
    }

    // The open flag is set by the first call and swallows the second, so two calls give one
    // request.
    void savingDialogNeverStacks()
    {
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::busyDialogRequested);
        QSignalSpy closed(NavigatorKey::instance(), &NavigatorKey::busyDialogCloseRequested);
        SaveUX::showSavingDialog();
        SaveUX::showSavingDialog();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("saving"));
        QCOMPARE(shown.first().at(1).toString(), QStringLiteral("กำลังบันทึก..."));
        QCOMPARE(shown.first().at(2).toString(), QStringLiteral("กำลังบันทึกข้อมูลไปยังเซิร์ฟเวอร์"));
        QVERIFY(SaveUX::isSavingDialogOpen());

        SaveUX::closeSavingDialog();
        // The close request goes out and the flag drops together. If the flag stayed set, the next
        // show would be taken for a duplicate.
        QCOMPARE(closed.size(), 1);
        QVERIFY(!SaveUX::isSavingDialogOpen());
        // Open again after a close: the flag cycles.
        SaveUX::showSavingDialog();
        // The spy keeps counting over the whole test: one request from the first pair of calls and
        // one from this call.
        QCOMPARE(shown.size(), 2);
    }

    void closingWithoutDialogPopsNothing()
    {
        QSignalSpy closed(NavigatorKey::instance(), &NavigatorKey::busyDialogCloseRequested);
        SaveUX::closeSavingDialog();
        SaveUX::closeSavingDialogSafe();
        PrintProgressUX::closeSavingDialog();
        // The free function works on the printing dialog, as printingAndSavingFlagsAreSeparate()
        // shows, so both dialogs are covered here, each by its plain and its guarded close.
        closeSavingDialogSafe();
        QCOMPARE(closed.size(), 0);
    }

    void noScreenShowsNothingAndLeavesNoFlag()
    {
        NavigatorKey::instance()->setMounted(false);
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::busyDialogRequested);
        // Must be registered before the call that logs. It also acts as a check, since QtTest
        // fails the test when an expected message does not arrive.
        QTest::ignoreMessage(QtDebugMsg, "[Dialog] no screen for the saving dialog");
        SaveUX::showSavingDialog();
        QCOMPARE(shown.size(), 0);
        // A flag set without a dialog would make later calls look like duplicates, and the saving
        // dialog would not come up once a screen is back.
        QVERIFY(!SaveUX::isSavingDialogOpen());
    }

    // The guarded close does nothing while no screen is mounted and leaves the flag set. The
    // dialog is therefore still known to be open, and the same call closes it after the screen
    // returns.
    void safeCloseWithoutScreenKeepsFlag()
    {
        QSignalSpy closed(NavigatorKey::instance(), &NavigatorKey::busyDialogCloseRequested);
        PrintProgressUX::showSavingDialog(QStringLiteral("โปรดรอสักครู่..."),
                                          QStringLiteral("กำลังพีม..."));
        NavigatorKey::instance()->setMounted(false);
        closeSavingDialogSafe();
        QCOMPARE(closed.size(), 0);
        QVERIFY(PrintProgressUX::isSavingDialogOpen());

        NavigatorKey::instance()->setMounted(true);
        closeSavingDialogSafe();
        QCOMPARE(closed.size(), 1);
        // The close request carries the kind of dialog, so the receiver can tell a printing dialog
        // from a saving one.
        QCOMPARE(closed.first().at(0).toString(), QStringLiteral("printing"));
        QVERIFY(!PrintProgressUX::isSavingDialogOpen());
    }

    void printingAndSavingFlagsAreSeparate()
    {
        QSignalSpy shown(NavigatorKey::instance(), &NavigatorKey::busyDialogRequested);
        SaveUX::showSavingDialog();
        PrintProgressUX::showSavingDialog(QStringLiteral("โปรดรอสักครู่"),
                                          QStringLiteral("กำลังพิมพ์ใบเสร็จใหม่"));
        PrintProgressUX::showSavingDialog(QStringLiteral("x"), QStringLiteral("y"));
        // Three calls, two requests: saving at index 0 and printing at index 1. The call with "x"
        // and "y" is dropped because the printing dialog is already open, though its texts differ.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("printing"));
        // The texts change places on the way: the second argument of showSavingDialog() arrives at
        // index 1 and the first at index 2.
        QCOMPARE(shown.at(1).at(1).toString(), QStringLiteral("กำลังพิมพ์ใบเสร็จใหม่"));
        QCOMPARE(shown.at(1).at(2).toString(), QStringLiteral("โปรดรอสักครู่"));

        // Closes the printing dialog and leaves the saving flag alone, although both were open.
        closeSavingDialogSafe();
        QVERIFY(!PrintProgressUX::isSavingDialogOpen());
        QVERIFY(SaveUX::isSavingDialogOpen());
    }

    void resultSnack_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::newRow("saved") << true << QStringLiteral("บันทึกสำเร็จ");
        QTest::newRow("failed") << false << QStringLiteral("บันทึกไม่สำเร็จ");
    }

    void resultSnack()
    {
        QFETCH(bool, success);
        QFETCH(QString, text);
        QSignalSpy snacks(NavigatorKey::instance(), &NavigatorKey::resultSnackRequested);
        SaveUX::showResultSnack(success);
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().at(0).toBool(), success);
        QCOMPARE(snacks.first().at(1).toString(), text);
        // The request carries a bool, while the lifetime is looked up under a kind name, so the
        // result is mapped to "saved" or "notSaved" here.
        QCOMPARE(
            ToastUi::lifetimeMs(success ? QStringLiteral("saved") : QStringLiteral("notSaved")),
            2000);
    }

    void toasts_data()
    {
        // Selects the function that toasts() calls for the row; the other columns are what that
        // call must produce.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("lifetime");
        // QtTest turns plain literals into QString from UTF-8, so they fit the QString columns
        // without a wrapper.
        QTest::newRow("custom") << 0 << "custom"
                                << "ກະລຸນາເລືອກ"
                                << "warning" << 1000;
        // This row's call passes no arguments, so the message and icon are the function's own
        // defaults and differ from the text given in the other rows.
        QTest::newRow("top") << 1 << "top"
                             << "ບໍ່ພົບຂໍ້ມູນ"
                             << "error" << 3000;
        QTest::newRow("top custom") << 2 << "topCustom"
                                    << "ກະລຸນາເລືອກ"
                                    << "success" << 3000;
        QTest::newRow("global") << 3 << "global"
                                << "ກະລຸນາເລືອກ"
                                << "" << 2000;
    }

    void toasts()
    {
        QFETCH(int, which);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        QFETCH(int, lifetime);
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        const QString given = QStringLiteral("ກະລຸນາເລືອກ");
        switch (which) {
        case 0:
            ToastUi::showCustomToast(given);
            break;
        case 1:
            ToastUi::showTopCustomToast();
            break;
        case 2:
            showTopCustomToast(given, QStringLiteral("success"));
            break;
        default:
            ToastUi::showGlobalPopup(given);
            break;
        }
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), kind);
        QCOMPARE(toasts.first().at(1).toString(), message);
        QCOMPARE(toasts.first().at(2).toString(), icon);
        // The kind sent in the request is also the key for the display time, so the two must keep
        // the same spelling.
        QCOMPARE(ToastUi::lifetimeMs(kind), lifetime);
    }

    // Without a screen the popup is dropped with a log line; no toast request is sent.
    void globalPopupBeforeFirstScreen()
    {
        NavigatorKey::instance()->setMounted(false);
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        QTest::ignoreMessage(QtDebugMsg, "⚠️ Overlay ยังไม่พร้อม");
        ToastUi::showGlobalPopup(QStringLiteral("x"));
        QCOMPARE(toasts.size(), 0);
    }

    void progressView_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("indeterminate");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("toastText");
        QTest::addColumn<QString>("loadingText");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("unknown") << Value{} << true << 0.0 << "ກຳລັງ..."
                                 << "ກຳລັງໂຫລດຂໍ້ມູນ..." << false;
        // 42.6 % rounds to 43; cutting off the decimals would give 42.
        QTest::newRow("rounded") << Value{0.426} << false << 0.426 << "43%"
                                 << "43%" << true;
        // 0.125 is exact in binary, so this is a true tie: 12.5 goes up to 13, where rounding half
        // to even would give 12.
        QTest::newRow("half up") << Value{0.125} << false << 0.125 << "13%"
                                 << "13%" << true;
        // Zero is a known value, unlike the empty optional: the bar is determinate, shows a
        // percentage and can be cancelled.
        QTest::newRow("zero") << Value{0.0} << false << 0.0 << "0%"
                              << "0%" << true;
        QTest::newRow("done") << Value{1.0} << false << 1.0 << "100%"
                              << "100%" << false;
        // Values outside 0 to 1 are clamped before use: -0.3 behaves as 0 and can be cancelled,
        // and 1.7 in the next row behaves as 1 and cannot.
        QTest::newRow("below 0") << Value{-0.3} << false << 0.0 << "0%"
                                 << "0%" << true;
        QTest::newRow("above 1") << Value{1.7} << false << 1.0 << "100%"
                                 << "100%" << false;
    }

    void progressView()
    {
        QFETCH(Value, value);
        QFETCH(bool, indeterminate);
        QFETCH(double, fraction);
        QFETCH(QString, toastText);
        QFETCH(QString, loadingText);
        QFETCH(bool, cancel);
        QCOMPARE(ProgressView::isIndeterminate(value), indeterminate);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at 0.0, so the
        // clamped rows must give exactly zero.
        QCOMPARE(ProgressView::fraction(value), fraction);
        QCOMPARE(ProgressView::text(value, ProgressView::Style::Toast), toastText);
        QCOMPARE(ProgressView::text(value, ProgressView::Style::Loading), loadingText);
        QCOMPARE(ProgressView::cancelEnabled(value, true), cancel);
        // With false as second argument cancelling is off whatever the progress is.
        QCOMPARE(ProgressView::cancelEnabled(value, false), false);
    }

    void progressCancelRunsOnlyWhenEnabled()
    {
        int cancels = 0;
        QSignalSpy opened(NavigatorKey::instance(), &NavigatorKey::progressDialogRequested);
        ToastUi::showProgressDialog([&] { ++cancels; });
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), QStringLiteral("toast"));

        QVERIFY(!ToastUi::pressProgressCancel()); // unknown progress
        progressNotifier()->setValue(0.5);
        QVERIFY(ToastUi::pressProgressCancel());
        progressNotifier()->setValue(1.0);
        QVERIFY(!ToastUi::pressProgressCancel());
        // Three presses, one run: unknown and finished progress both refuse the press, and only
        // the one at 0.5 reached the action.
        QCOMPARE(cancels, 1);

        ToastUi::closeProgressDialog();
        // Progress is put back to a value that allows cancelling, so the refusal below can come
        // only from the missing action.
        progressNotifier()->setValue(0.5);
        QVERIFY(!ToastUi::pressProgressCancel()); // the action went with the dialog
        QCOMPARE(cancels, 1);
    }

    void notifierSignalsOnlyChanges()
    {
        QSignalSpy changed(progressNotifier(), &ProgressNotifier::valueChanged);
        progressNotifier()->setValue(0.2);
        progressNotifier()->setValue(0.2);
        progressNotifier()->setValue(std::nullopt);
        // From the empty start, 0.2 is one change, the repeated 0.2 is none, and going back to
        // empty is the second.
        QCOMPARE(changed.size(), 2);
    }

    void confirm_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<int>("confirms");
        // Choices travel as int so that the column needs no metatype; confirm() casts them back.
        // Dismissing runs neither callback.
        QTest::newRow("tapped outside") << int(ToastUi::ConfirmChoice::Dismissed) << 0 << 0;
        QTest::newRow("cancel") << int(ToastUi::ConfirmChoice::Cancel) << 1 << 0;
        QTest::newRow("confirm") << int(ToastUi::ConfirmChoice::Confirm) << 0 << 1;
    }

    void confirm()
    {
        QFETCH(int, choice);
        QFETCH(int, cancels);
        QFETCH(int, confirms);
        int cancelled = 0;
        int confirmed = 0;
        QSignalSpy asked(NavigatorKey::instance(), &NavigatorKey::confirmRequested);
        auto task = ToastUi::showAnimatedConfirmDialogglass(
            QStringLiteral("ລຶບ?"), [&] { ++cancelled; }, [&] { ++confirmed; },
            QStringLiteral("ຢືນຢັນ"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("ຢືນຢັນ"));
        QVERIFY(!task.isReady());
        // The request carries an id at index 0, and the answer must bring it back to reach this
        // dialog.
        const int id = asked.first().at(0).toInt();

        // An answer with a foreign id is ignored, so the task stays pending and no callback runs.
        ToastUi::resolveConfirm(id + 1000, ToastUi::ConfirmChoice::Confirm); // not ours
        QVERIFY(!task.isReady());
        ToastUi::resolveConfirm(id, static_cast<ToastUi::ConfirmChoice>(choice));
        // Runs the event loop until the task finishes, so the check holds whether the answer
        // resumes it at once or later.
        QTRY_VERIFY(task.isReady());
        QCOMPARE(cancelled, cancels);
        QCOMPARE(confirmed, confirms);
        // A second answer (a double tap) runs nothing more.
        ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Confirm);
        // The repeated answer is Confirm in each row, so the count must stay at 0 after a
        // dismissal or a cancel and at 1 after a confirm.
        QCOMPARE(confirmed, confirms);
    }
};

// Builds a QCoreApplication without a GUI, which is enough because the tests look at signals and
// need no display.
QTEST_GUILESS_MAIN(TestFeedback)
#include "tst_feedback.moc"
