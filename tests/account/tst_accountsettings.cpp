/*
 * Runs the account and settings controllers against a simulated back-end and checks what reaches
 * the server, the shared state and the stored data. A typical case signs in a SignedInTill, sets a
 * fault on the simulator if it needs one, notes the request count as a mark, awaits a controller's
 * task, and then searches the requests logged since that mark. The simulator is shared by all
 * cases and init() clears only its faults, so data changed on the server stays changed for later
 * cases; the case that removes the demo account therefore stands at the end.
 */
#include "account/accountcontroller.h"
#include "account/profileedits.h"
#include "account/receiptsettingscontroller.h"
#include "account/settingscontroller.h"
#include "account/systemsettingscontroller.h"
#include "account/updateusercontroller.h"
#include "api/imageaddress.h"
#include "api/picturefiles.h"
#include "db/configdatabase.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "payments/bankqrsheetcontroller.h"
#include "payments/receiptscreencontroller.h"
#include "sale/ordercontroller.h"
#include "scanner/camerastill.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/storekeys.h"
#include "utils/serveraddress.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One line of 2 at 100 each gives 200, and the document's amount and total repeat that sum so that
// the order is consistent in itself.
ModelOrderDoc openOrder()
{
    OrderModel line;
    line.id = QStringLiteral("P001");
    line.name = QStringLiteral("ເຂົ້າຜັດໄກ່");
    line.qty = 2;
    line.sale = 100;
    line.total = 200;
    ModelOrderDoc doc;
    doc.id = QStringLiteral("order-1");
    doc.table = QStringLiteral("3");
    doc.docno = QStringLiteral("ORD-0042");
    doc.productorders = {line};
    doc.amount = 200;
    doc.total = 200;
    doc.distext = QStringLiteral("0");
    return doc;
}

// Waits for the secure store to answer. A key that is missing gives empty text, so callers can
// test for removal with isEmpty(), but cannot tell it from a stored empty value.
QString storedText(SignedInTill &till, const QString &key)
{
    return syncAwait(till.session().secureStore()->read(key)).value_or(QString());
}

} // namespace

class TestAccountSettings : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_files;

    // Answers the next confirmation with the choice; the message asked is kept in asked.
    QMetaObject::Connection answerConfirm(ToastUi::ConfirmChoice choice, QString *asked)
    {
        // The connection has the test object as its context, so it outlasts the calling function.
        // The caller must disconnect it before its asked variable goes out of scope, or a later
        // confirmation would write through a dangling pointer.
        return connect(NavigatorKey::instance(), &NavigatorKey::confirmRequested, this,
                       [asked, choice](int id, const QString &, const QString &message) {
                           *asked = message;
                           // The answer is put off to a later turn of the event loop, so that the
                           // code that asked has returned from its signal and can be waiting when
                           // the choice arrives.
                           QTimer::singleShot(
                               0, [id, choice] { ToastUi::resolveConfirm(id, choice); });
                       });
    }

    // The first request to the path since mark, as the simulator logged it.
    std::optional<Json> requestSince(qsizetype mark, const QString &method,
                                     const QString &path) const
    {
        // mark is an index into this log, taken from requestCount() just before the action under
        // test, so requests of the sign-in and of earlier steps are left out.
        const QList<Json> all = m_sim.requests();
        for (qsizetype i = mark; i < all.size(); ++i) {
            // Callers pass the path without the base prefix: "/api/upload-profile" is compared as
            // "/apipos/api/upload-profile". The default given to value() covers a logged entry
            // without the key, for which at() would throw.
            if (all[i].value("method", "") == sstr(method)
                && all[i].value("path", "") == sstr(QStringLiteral("/apipos") + path))
                return all[i];
        }
        return std::nullopt;
    }
    // Its JSON body.
    std::optional<Json> bodySince(qsizetype mark, const QString &method, const QString &path) const
    {
        const auto request = requestSince(mark, method, path);
        if (!request)
            return std::nullopt;
        // Keeps two outcomes apart: nothing at all means no request was made, while an empty
        // object means one was made without a body. Turning null into an object matters because
        // value() throws on a JSON null.
        const Json body = request->value("body", Json::object());
        return body.is_null() ? Json::object() : body;
    }

    QString picture(const QString &name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_files.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Sends the paths of QStandardPaths to a test location, so that a run leaves the settings
        // and data of a real installation on this machine alone. It has to come before anything
        // asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // QFAIL leaves the function and makes Qt Test skip the cases, with the simulator's own
        // reason as the message.
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        QVERIFY(m_files.isValid());
    }

    // Runs before each case and each data row, so a fault whose count was not used up cannot reach
    // the next one.
    void init() { QVERIFY(m_sim.clearFaults()); }

    // Table mode and the Lao QR method follow the switches at once, and the table setting
    // is what a later start reads.
    void switchesReachTheScreens()
    {
        SignedInTill till({QStringLiteral("orders"), QStringLiteral("cashpayer")});
        QVERIFY(till.signIn());
        till.logic().add(onlineEventload{{}, PaymentMethod::paymentMethods(), {}});
        till.logic().add(OrderEventload{QStringLiteral("load"), {openOrder()}, {}, {}});
        SystemSettingsController system(till.session());
        OrderController order(till.session());
        ReceiptScreenController payment(till.session());
        QSignalSpy changed(&system, &SystemSettingsController::changed);

        // Never stored: every switch shows off, and one tap turns it on.
        QVERIFY(!system.tableMode());
        QVERIFY(!system.bankQr());
        QVERIFY(!system.confirmPrint());
        QCOMPARE(payment.methods()->rowCount(), 5);

        // The order controller is checked after each flip, not just the controller that was
        // tapped, because both must follow the same setting. Three flips leave table mode on,
        // which is the value expected from the database below.
        system.toggleTableMode();
        QVERIFY(system.tableMode());
        QVERIFY(order.tableMode());
        QVERIFY(!changed.isEmpty());
        system.toggleTableMode();
        QVERIFY(!system.tableMode());
        QVERIFY(!order.tableMode());
        system.toggleTableMode();
        QVERIFY(order.tableMode());

        system.toggleConfirmPrint();
        QVERIFY(system.confirmPrint());
        system.toggleConfirmPrint();
        QVERIFY(!system.confirmPrint());

        QSignalSpy asked(&system, &SystemSettingsController::bankQrSettingsRequested);
        QVERIFY(syncAwait(system.switchBankQr()));
        QVERIFY(system.bankQr());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(payment.methods()->rowCount(), 6);

        // What a later start reads from the database.
        QTRY_COMPARE(ConfigHelper::loadConfigs(till.session().database(),
                                               {QStringLiteral("configTableOpen"),
                                                QStringLiteral("confirmPrintorder"),
                                                QStringLiteral("laoqrcodepayer")}),
                     (QMap<QString, bool>{{QStringLiteral("configTableOpen"), true},
                                          {QStringLiteral("confirmPrintorder"), false},
                                          {QStringLiteral("laoqrcodepayer"), true}}));
    }

    // Switching on asks for the server's settings and sends nothing; switching off sends
    // "complete" "false" with what the server holds; a failed switch-off still leaves it off.
    void bankQrSwitch_data()
    {
        // sent is what the second switchBankQr() returns: true when the server took the change.
        // The request goes out in all three rows, so the body is checked in the failing ones too.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("sent");
        QTest::newRow("server takes it") << QString() << true;
        QTest::newRow("server fails") << QStringLiteral("status") << false;
        QTest::newRow("connection drops") << QStringLiteral("close") << false;
    }

    void bankQrSwitch()
    {
        QFETCH(QString, fault);
        QFETCH(bool, sent);
        SignedInTill till;
        QVERIFY(till.signIn());
        const Json config = {{"userid", sstr(SignedInTill::demoStore)},
                             {"mcid", "mch5d2e7d1f6b88"},
                             {"mcc", "5812"}};
        till.online().add(loadBankQRConfig{config});
        SystemSettingsController system(till.session());
        QSignalSpy asked(&system, &SystemSettingsController::bankQrSettingsRequested);

        qsizetype mark = m_sim.requestCount();
        QVERIFY(syncAwait(system.switchBankQr()));
        QVERIFY(system.bankQr());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("mch5d2e7d1f6b88"));
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("5812"));
        QCOMPARE(system.mcid(), QStringLiteral("mch5d2e7d1f6b88"));
        QVERIFY(
            !bodySince(mark, QStringLiteral("POST"), QStringLiteral("/api/notify/laoqrconfig")));

        // The fault is set after the first switch, so that only the switch-off meets it; mark is
        // then taken again to leave the earlier requests out.
        if (!fault.isEmpty()) {
            // Three in a row: a dropped connection is sent again once by the network stack.
            QVERIFY(m_sim.fault(Json{
                {"path", "/apipos/api/notify/laoqrconfig"}, {"mode", sstr(fault)}, {"count", 3}}));
        }
        mark = m_sim.requestCount();
        QCOMPARE(syncAwait(system.switchBankQr()), sent);
        QVERIFY(!system.bankQr());
        // Still the one from switching on, so switching off does not bring up the settings again.
        QCOMPARE(asked.size(), 1);
        const auto body
            = bodySince(mark, QStringLiteral("POST"), QStringLiteral("/api/notify/laoqrconfig"));
        QVERIFY(body);
        // The flag travels as the text "false", not as a JSON boolean; with a text default,
        // value() would throw on a boolean.
        QCOMPARE(body->value("complete", ""), "false");
        QCOMPARE(body->value("mcid", ""), "mch5d2e7d1f6b88");
        QCOMPARE(body->value("mcc", ""), "5812");
        QCOMPARE(body->value("userid", ""), sstr(SignedInTill::demoStore));
    }

    void settingItemsOpenTheirPages()
    {
        SignedInTill till({QStringLiteral("stystem"), QStringLiteral("setprinter")});
        QVERIFY(till.signIn());
        till.showScreens({QStringLiteral("setting")});
        SettingsController settings(till.session());
        QCOMPARE(SettingsController::settingItems().size(), 3);
        QCOMPARE(SettingsController::helpItems().size(), 6);
        // The rows are picked by index: 1 opens setprinter and 2 opens stystem, while help item 2
        // leads to stystem as well, so the expected list holds it twice.
        settings.activateSetting(1);
        settings.activateSetting(2);
        settings.activateHelp(2);
        QCOMPARE(till.pushed(),
                 (QStringList{QStringLiteral("setprinter"), QStringLiteral("stystem"),
                              QStringLiteral("stystem")}));
    }

    void helpItemThatCannotOpenSaysSo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        // The row without an address lets the opener succeed, which shows that the message comes
        // from the missing address and not from a failed call.
        QTest::newRow("browser refuses") << QStringLiteral("https://help.example.la/pos") << false;
        QTest::newRow("no address set") << QString() << true;
        QTest::newRow("opens") << QStringLiteral("https://help.example.la/pos") << true;
    }

    void helpItemThatCannotOpenSaysSo()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QList<QUrl> opened;
        Session::Options options;
        options.helpUrl = address;
        // Replaces the system browser: it records the address and reports the result the row asks
        // for. It captures opened and opens by reference, so both are declared before the till
        // that uses it.
        options.openUrl = [&](const QUrl &url) {
            opened << url;
            return opens;
        };
        SignedInTill till({}, options);
        QStringList toasts;
        auto c = connect(&till.navigator(), &NavigatorKey::toastRequested, this,
                         [&](const QString &, const QString &message) { toasts << message; });
        SettingsController settings(till.session());
        settings.activateHelp(1);
        disconnect(c);
        const bool shown = !address.isEmpty() && opens;
        QCOMPARE(opened.size(), address.isEmpty() ? 0 : 1);
        QCOMPARE(toasts.size(), shown ? 0 : 1);
        if (!shown)
            QCOMPARE(toasts.first(),
                     QCoreApplication::translate("SettingsController", "Could not launch %1")
                         .arg(address));
        QVERIFY(till.pushed().isEmpty());
    }

    // Bad input never leaves the till; the server's refusal keeps the text and the user. A
    // server that cannot be reached (no answer, or failing in itself) leaves the new value
    // shown and kept for the next try.
    void profileEdit_data()
    {
        // sent says whether a PUT must reach the server, shown whether the new value ends up in
        // the user and store() returns true, and kept whether the edit stays queued. A 404 gives
        // true, false, false; a 503 gives true, true, true.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("kept");
        QTest::newRow("address") << "address"
                                 << "ບ້ານ ໂພນໄຊ, ວຽງຈັນ" << QString() << 0 << true << true << false;
        QTest::newRow("e-mail") << "email"
                                << "shop@rukvad.la" << QString() << 0 << true << true << false;
        QTest::newRow("too long") << "lastname" << QString(101, QLatin1Char('x')) << QString() << 0
                                  << false << false << false;
        QTest::newRow("long phone") << "userphone" << QStringLiteral("020 1234 5678 9012 345")
                                    << QString() << 0 << false << false << false;
        QTest::newRow("not an e-mail")
            << "email"
            << "shop.rukvad.la" << QString() << 0 << false << false << false;
        QTest::newRow("server refuses") << "promotion"
                                        << "ຫຼຸດ 10%"
                                        << "status" << 404 << true << false << false;
        QTest::newRow("server unreachable") << "address"
                                            << "ບ້ານ ໃໝ່"
                                            << "close" << 0 << true << true << true;
        QTest::newRow("server failing") << "userphone"
                                        << "020 5555 1234"
                                        << "status" << 503 << true << true << true;
    }

    void profileEdit()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(bool, sent);
        QFETCH(bool, shown);
        QFETCH(bool, kept);
        SignedInTill till;
        QVERIFY(till.signIn());
        // A copy taken before the edit, not a reference into the state, so it can still be
        // compared after the state has changed.
        const UserModels before = till.logic().state().users.first();
        const QString storedBefore = storedText(till, StoreKeys::users);
        if (!fault.isEmpty()) {
            QVERIFY(
                m_sim.fault(Json{{"path", "/apipos/api/users/update-user"},
                                 {"mode", sstr(fault)},
                                 {"count", 3},
                                 {"status", status},
                                 {"body", {{"status", "error"}, {"message", "User not found"}}}}));
        }
        UpdateUserController edit(till.session());
        QSignalSpy saved(&edit, &UpdateUserController::saved);
        // Opened with an empty starting text, so that the row's text counts as a change; store()
        // sends nothing for text equal to the start, as saveLabelFollowsTheText shows.
        edit.open(before.id, column, QString(), AccountController::labelOf(column));
        edit.setText(text);
        const qsizetype mark = m_sim.requestCount();
        // The result is compared with shown and not with sent: an edit kept for later counts as
        // stored although the server did not take it.
        QCOMPARE(syncAwait(edit.store()), shown);
        QCOMPARE(saved.size(), shown ? 1 : 0);
        const auto body
            = bodySince(mark, QStringLiteral("PUT"), QStringLiteral("/api/users/update-user"));
        QCOMPARE(bool(body), sent);
        if (body) {
            QCOMPARE(body->value("column", ""), sstr(column));
            QCOMPARE(body->value("value", ""), sstr(text));
            QCOMPARE(body->value("userid", ""), sstr(before.id));
        }
        const Json user = till.logic().state().users.first().toJson();
        if (shown) {
            QCOMPARE(qstr(user.value(sstr(column), "")), text);
            // The state has changed by the time store() returns, while the write to the secure
            // store may finish later, hence the polling.
            QTRY_VERIFY(storedText(till, StoreKeys::users).contains(text));
            QVERIFY(edit.error().isEmpty());
        } else {
            QVERIFY(till.logic().state().users.first() == before);
            QCOMPARE(storedText(till, StoreKeys::users), storedBefore);
            QVERIFY(!edit.error().isEmpty());
            QCOMPARE(edit.text(), text); // the sheet keeps what was typed
        }
        // Read through a new ProfileEdits on the same preferences, so the check sees what was
        // written there and not what a controller remembers.
        const QList<ProfileEdits::Edit> waiting
            = ProfileEdits(till.session().preferences()).pending(before.id);
        const QList<ProfileEdits::Edit> expected
            = kept ? QList<ProfileEdits::Edit>{{column, text}} : QList<ProfileEdits::Edit>{};
        QCOMPARE(waiting, expected);
        // A 404 is an answer about the request, so its message reaches the user. A 503 carries the
        // same body, but that row expects an empty error.
        if (fault == QLatin1String("status") && status < 500)
            QVERIFY(edit.error().contains(QStringLiteral("User not found")));
    }

    // An edit kept while the server was away goes at the next try: the account screen opened
    // again shows it (even over a user read back from the server meanwhile) and sends it; once
    // taken, nothing waits any more.
    void keptEditIsSentAtTheNextTry()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        const UserModels before = till.logic().state().users.first();
        // Dropped each time (the network stack tries a dropped request once more itself).
        QVERIFY(m_sim.fault(
            Json{{"path", "/apipos/api/users/update-user"}, {"mode", "close"}, {"count", 5}}));
        UpdateUserController edit(till.session());
        edit.open(before.id, QStringLiteral("address"), before.address,
                  AccountController::labelOf(QStringLiteral("address")));
        edit.setText(QStringLiteral("ບ້ານ ສີສະຫວາດ"));
        // Succeeds although the attempts are dropped, because the edit is queued; the next line
        // proves it by its one entry.
        QVERIFY(syncAwait(edit.store()));
        QCOMPARE(ProfileEdits(till.session().preferences()).pending(before.id).size(), 1);
        QVERIFY(m_sim.clearFaults());
        // As a sign-in reads the user back from the server, which still has the old address.
        till.logic().add(LoginEventUpdate{QStringLiteral("address"), before.address});
        QCOMPARE(till.logic().state().users.first().address, before.address);

        // Taken before the account screen is built, because building it is what starts the waiting
        // edit on its way.
        const qsizetype mark = m_sim.requestCount();
        AccountController account(till.session());
        // Relies on the address being the second entry of fields(). The state held the old address
        // just before, so the new one has to come from the queued edit.
        QCOMPARE(account.fields().at(1).toMap().value("value").toString(),
                 QStringLiteral("ບ້ານ ສີສະຫວາດ"));
        // The send was not awaited here, so the queue is polled until the edit leaves it; after
        // that the request must be in the log.
        QTRY_VERIFY(ProfileEdits(till.session().preferences()).pending(before.id).isEmpty());
        const auto body
            = bodySince(mark, QStringLiteral("PUT"), QStringLiteral("/api/users/update-user"));
        QVERIFY(body);
        QCOMPARE(body->value("column", ""), "address");
        QCOMPARE(body->value("value", ""), sstr(QStringLiteral("ບ້ານ ສີສະຫວາດ")));
        // The server has it: a fresh sign-in reads it back.
        SignedInTill again;
        // A second till signs in to the same simulator, which shows that the address was kept on
        // the server and not just in the first till.
        QVERIFY(again.signIn());
        QCOMPARE(again.logic().state().users.first().address, QStringLiteral("ບ້ານ ສີສະຫວາດ"));
    }

    // The save label: white at first, grey (and inert) when the text is back to where it
    // started, dark otherwise.
    void saveLabelFollowsTheText()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        const UserModels user = till.logic().state().users.first();
        UpdateUserController edit(till.session());
        edit.open(user.id, QStringLiteral("address"), user.address,
                  AccountController::labelOf(QStringLiteral("address")));
        QCOMPARE(edit.saveTone(), QStringLiteral("white"));
        edit.setText(user.address + QStringLiteral(" 2"));
        QCOMPARE(edit.saveTone(), QStringLiteral("dark"));
        edit.setText(user.address);
        QCOMPARE(edit.saveTone(), QStringLiteral("grey"));
        const qsizetype mark = m_sim.requestCount();
        // store() refuses unchanged text by itself, so nothing goes out even if a caller ignores
        // the grey label.
        QVERIFY(!syncAwait(edit.store()));
        QVERIFY(!bodySince(mark, QStringLiteral("PUT"), QStringLiteral("/api/users/update-user")));
    }

    // What a picture view asks the server for: a stored address with "?w=300" added once; an
    // address naming no file (a user without that picture is stored as the folder alone) asks
    // for nothing.
    void pictureAddresses_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        // Taken from ServerAddress when the data is built and not written out, so the rows follow
        // the address in force. This folder and the one made from imageBase() come out as the same
        // text, reached by the two ways in which code may put it together.
        const QString folder = ServerAddress::baseUrl() + QStringLiteral("/uploads/profile/");
        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("blank") << QStringLiteral("  ") << QString();
        QTest::newRow("the folder alone") << folder << QString();
        QTest::newRow("the picture folder alone")
            << ServerAddress::imageBase() + QStringLiteral("uploads/profile/") << QString();
        QTest::newRow("a picture") << folder + "qr.png" << folder + "qr.png?w=300";
        QTest::newRow("already asked for a width")
            << folder + "qr.png?w=300" << folder + "qr.png?w=300";
    }
    void pictureAddresses()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QCOMPARE(ImageAddress::getImageUrl(stored), asked);
        // A view handed an address that was built for a request asks for the same one.
        QCOMPARE(ImageAddress::getImageUrl(ImageAddress::getImageUrl(stored)), asked);
    }

    // The shop's bank QR picture: none stored means no request; one stored is asked for with
    // one "?w=300" by the sheet, and so by its picture view too.
    void bankQrPictureAddress()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        till.logic().add(LoginEventUpdate{QStringLiteral("qrbank"), QString()});
        BankQrSheetController sheet(till.session());
        // The sheet stays the same object over both updates, so pictureUrl() has to follow the
        // shared state and not a value taken when it was built.
        QCOMPARE(sheet.pictureUrl(), QString());
        till.logic().add(LoginEventUpdate{QStringLiteral("qrbank"), QStringLiteral("bank.png")});
        const QString asked = sheet.pictureUrl();
        QVERIFY2(asked.endsWith(QStringLiteral("/uploads/profile/bank.png?w=300")),
                 qPrintable(asked));
        QCOMPARE(ImageAddress::getImageUrl(asked), asked);
    }

    // A new avatar goes up with the old one's bare file name; the header shows the new one.
    // A file that is not a picture, or a cancelled upload, changes nothing.
    // The account screen goes away while its picture uploads (a forced sign-out): the upload
    // ends on its own without touching the screen, and the picture is not replaced.
    void screenGoneDuringUploadIsNotTouched()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        const UserModels before = till.logic().state().users.first();
        auto account = std::make_unique<AccountController>(till.session());
        // The server holds its answer back for 1.5 seconds, which leaves time to destroy the
        // screen while the request is open.
        QVERIFY(m_sim.fault(
            Json{{"path", "/apipos/api/upload-profile"}, {"mode", "stall"}, {"ms", 1500}}));
        const qsizetype mark = m_sim.requestCount();
        auto upload = account->uploadPicture(QStringLiteral("profile"),
                                             QUrl::fromLocalFile(picture("gone.png")).toString());
        // Without this wait the screen could be gone before the upload had started, and the case
        // would test something else.
        QTRY_VERIFY(m_sim.requestCount() > mark);
        account.reset();
        QVERIFY(!syncAwait(std::move(upload)));
        QVERIFY(till.logic().state().users.first() == before);
    }

    void pictureUpload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("avatar") << "profile"
                                << "avatar.png" << true << false;
        QTest::newRow("cover") << "cover"
                               << "cover.png" << true << false;
        QTest::newRow("bank QR") << "qrbank"
                                 << "bank.png" << true << false;
        // Named like a picture but filled with text, so the name cannot give it away and the
        // content has to.
        QTest::newRow("not a picture") << "profile"
                                       << "notes.png" << false << false;
        // The request does reach the server, hence sent is true, but the upload must still report
        // failure.
        QTest::newRow("cancelled") << "profile"
                                   << "avatar.png" << true << true;
    }

    void pictureUpload()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(bool, sent);
        QFETCH(bool, cancel);
        QString path;
        if (file == QLatin1String("notes.png")) {
            path = m_files.filePath(file);
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture at all\n");
        } else {
            path = picture(file);
        }
        SignedInTill till;
        QVERIFY(till.signIn());
        // The shop starts with pictures of its own, so the replaced one has a name.
        till.logic().add(LoginEventUpdate{kind, QStringLiteral("old-") + kind + ".png"});
        const UserModels before = till.logic().state().users.first();
        AccountController account(till.session());
        QSignalSpy replaced(&account, &AccountController::pictureReplaced);
        if (cancel) {
            // Thirty seconds of silence, so that the answer cannot come before cancelUpload()
            // does.
            QVERIFY(m_sim.fault(
                Json{{"path", "/apipos/api/upload-profile"}, {"mode", "stall"}, {"ms", 30000}}));
        }
        const qsizetype mark = m_sim.requestCount();
        auto upload = account.uploadPicture(kind, QUrl::fromLocalFile(path).toString());
        if (cancel) {
            // Cancels once the request has arrived, since the row expects to find it in the log.
            QTRY_VERIFY(m_sim.requestCount() > mark);
            account.cancelUpload();
        }
        const bool done = syncAwait(std::move(upload));
        QCOMPARE(done, sent && !cancel);
        QCOMPARE(replaced.size(), done ? 1 : 0);
        const auto request
            = requestSince(mark, QStringLiteral("POST"), QStringLiteral("/api/upload-profile"));
        QCOMPARE(bool(request), sent);
        const UserModels after = till.logic().state().users.first();
        if (!done) {
            QVERIFY(after == before);
            QVERIFY(!account.uploadError().isEmpty());
            return;
        }
        QVERIFY(account.uploadError().isEmpty());
        const QString shown = kind == QLatin1String("profile") ? account.avatar()
            : kind == QLatin1String("cover")                   ? account.cover()
                                                               : account.bankQrPicture();
        QVERIFY(shown
                != (kind == QLatin1String("profile")     ? before.image
                        : kind == QLatin1String("cover") ? before.cover
                                                         : before.qrbank));
        QVERIFY(shown.contains(QStringLiteral("uploads/profile/") + kind + QLatin1Char('-')));
        // The multipart fields as the server read them.
        QMap<QString, QString> fields;
        QString filePart;
        // A part with a file name is the file itself, kept as "name/filename"; the others are
        // plain fields. The file part is named profile for all three kinds, so a cover gives
        // "profile/cover.png" and the type field is what tells them apart.
        for (const Json &part : request->value("parts", Json::array())) {
            if (part.contains("filename"))
                filePart = qstr(part.value("name", "")) + QLatin1Char('/')
                    + qstr(part.value("filename", ""));
            else
                fields.insert(qstr(part.value("name", "")), qstr(part.value("value", "")));
        }
        QCOMPARE(fields.value(QStringLiteral("userid")), before.id);
        QCOMPARE(fields.value(QStringLiteral("image")), QStringLiteral("old-") + kind + ".png");
        QCOMPARE(fields.value(QStringLiteral("type")), kind);
        QCOMPARE(filePart, QStringLiteral("profile/") + file);
    }

    // "Camera" on a till without one says so and sends nothing; a photo the camera took goes
    // up as the picture of its kind. A picture over 5 MB is refused with its reason before
    // anything is sent, from the camera or the album.
    void cameraPhotoAndPictureLimit()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        AccountController account(till.session());
        // Runs only where the machine has no camera; with one, takePhoto() would need the real
        // device, so that part is passed over and the rest still runs.
        if (!CameraStill::available()) {
            QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
            const qsizetype mark = m_sim.requestCount();
            account.takePhoto(QStringLiteral("profile"));
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().at(1).toString(),
                     QCoreApplication::translate("AccountController",
                                                 "No camera is available on this device"));
            QCOMPARE(m_sim.requestCount(), mark);
        }

        QImage shot(640, 480, QImage::Format_RGB32);
        shot.fill(QColor(30, 90, 160));
        const QString photo = m_files.filePath(QStringLiteral("photo_1.jpg"));
        QVERIFY(shot.save(photo, "JPEG", 85));
        qsizetype mark = m_sim.requestCount();
        QVERIFY(syncAwait(account.uploadPhoto(QStringLiteral("cover"), photo)));
        QVERIFY(requestSince(mark, QStringLiteral("POST"), QStringLiteral("/api/upload-profile")));
        QVERIFY(account.cover().contains(QStringLiteral("uploads/profile/cover-")));

        // A picture that reads, with more than 5 MB after it.
        const QString big = m_files.filePath(QStringLiteral("big.png"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QImage small(16, 16, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(&file, "PNG"));
        // The zeros alone are as long as the limit, so together with the PNG before them the file
        // is over it by the size of that small picture. The start still reads as a picture, which
        // leaves the size as the reason to refuse it.
        file.write(QByteArray(PictureFiles::maxBytes, '\0'));
        // Closed before the uploads so that the buffered bytes are written out and the file has
        // its full size.
        file.close();
        const QString before = account.avatar();
        // Both ways in must apply the limit: uploadPhoto() for the camera and uploadPicture() for
        // the album, here given a plain path and not a file URL.
        for (bool fromCamera : {true, false}) {
            mark = m_sim.requestCount();
            QVERIFY(!syncAwait(fromCamera ? account.uploadPhoto(QStringLiteral("profile"), big)
                                          : account.uploadPicture(QStringLiteral("profile"), big)));
            QCOMPARE(m_sim.requestCount(), mark);
            QCOMPARE(account.uploadError(),
                     QCoreApplication::translate("PictureFiles", "%1 is larger than 5 MB.")
                         .arg(QStringLiteral("big.png")));
            QCOMPARE(account.avatar(), before);
        }
    }

    // Checks the receipt header form, which edits the shop name and phone kept in the user's
    // lastname and userphone. The first store() must stop at the phone number, the second one
    // saves both.
    void receiptHeaderFields()
    {
        SignedInTill till;
        QVERIFY(till.signIn());
        ReceiptSettingsController receipt(till.session());
        QCOMPARE(receipt.mode(), QStringLiteral("add"));
        QCOMPARE(receipt.shopName(), till.logic().state().users.first().lastname);
        // 21 digits are refused; the 12 characters of the second number are accepted.
        receipt.setPhone(QString(21, QLatin1Char('9')));
        qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(receipt.store()));
        QVERIFY(!receipt.error().isEmpty());
        QVERIFY(!bodySince(mark, QStringLiteral("PUT"), QStringLiteral("/api/users/update-user")));

        receipt.setShopName(QStringLiteral("ຮ້ານ ຣຸກວາດ"));
        receipt.setPhone(QStringLiteral("020-555-1234"));
        QSignalSpy saved(&receipt, &ReceiptSettingsController::saved);
        mark = m_sim.requestCount();
        QVERIFY(syncAwait(receipt.store()));
        QCOMPARE(saved.size(), 1);
        const UserModels user = till.logic().state().users.first();
        QCOMPARE(user.lastname, QStringLiteral("ຮ້ານ ຣຸກວາດ"));
        QCOMPARE(user.userphone, QStringLiteral("020-555-1234"));
        // bodySince() stops at the first match, so this shows that an update went out, not how
        // many did.
        QVERIFY(bodySince(mark, QStringLiteral("PUT"), QStringLiteral("/api/users/update-user")));
    }

    // Cancelling keeps everything; confirming asks the server with the configured
    // placeholder and signs out whatever the answer. The last row removes the demo account,
    // so this case runs last.
    void accountRemoval_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("fault");
        QTest::newRow("cancelled") << int(ToastUi::ConfirmChoice::Cancel) << QString();
        QTest::newRow("server fails")
            << int(ToastUi::ConfirmChoice::Confirm) << QStringLiteral("status");
        QTest::newRow("connection drops")
            << int(ToastUi::ConfirmChoice::Confirm) << QStringLiteral("close");
        QTest::newRow("removed") << int(ToastUi::ConfirmChoice::Confirm) << QString();
    }

    // Each row signs in again, so the demo account must still exist until the last row has run.
    // The answer to the confirmation is arranged before removeAccount() is called, as the question
    // is asked while that task runs.
    void accountRemoval()
    {
        QFETCH(int, choice);
        QFETCH(QString, fault);
        // A till whose settings name no code sends the back-end's own.
        Session::Options options;
        QCOMPARE(options.removalCode, QStringLiteral("583927"));
        SignedInTill till({QStringLiteral("setting")}, options);
        QVERIFY(till.signIn());
        till.showScreens({QStringLiteral("setting")});
        if (!fault.isEmpty()) {
            QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/users/password-reset"},
                                     {"mode", sstr(fault)},
                                     {"count", 3}}));
        }
        SettingsController settings(till.session());
        QString asked;
        const auto answer = answerConfirm(ToastUi::ConfirmChoice(choice), &asked);
        const qsizetype mark = m_sim.requestCount();
        // True means the user agreed, not that the server did: the failing rows return true as
        // well and go on to the sign-out checks.
        const bool confirmed = syncAwait(settings.removeAccount());
        // The handler holds a pointer to asked, so it is cut off here, ahead of the checks that
        // can leave the function.
        disconnect(answer);
        QCOMPARE(asked, QStringLiteral("ທ່ານຕ້ອງການລົບບັນຊີອອກຈາກລະບົບ ຫຼື ບໍ?"));
        const auto body
            = bodySince(mark, QStringLiteral("POST"), QStringLiteral("/api/users/password-reset"));
        if (!confirmed) {
            QCOMPARE(choice, int(ToastUi::ConfirmChoice::Cancel));
            QVERIFY(!body);
            QCOMPARE(till.stack().last(), QStringLiteral("setting"));
            QVERIFY(!storedText(till, StoreKeys::token).isEmpty());
            return;
        }
        QVERIFY(body);
        const Json users = body->value("users", Json::object());
        QCOMPARE(users.value("username", ""), sstr(SignedInTill::demoAccount));
        QCOMPARE(users.value("acction", ""), "removeuser");
        QVERIFY(users.contains("password"));
        // Sign-out replaces the whole stack, so going back cannot lead to a page of the old
        // session.
        QCOMPARE(till.stack(), QStringList{QStringLiteral("login")});
        QVERIFY(storedText(till, StoreKeys::token).isEmpty());
        QVERIFY(storedText(till, StoreKeys::users).isEmpty());
        // Only a removal the server carried out makes the account unknown.
        SignedInTill again;
        // Among the confirmed rows fault is empty only in the one without an error, so there the
        // sign-in must fail; after a failed removal the account still works.
        QCOMPARE(again.signIn(), !fault.isEmpty());
    }

    void cleanupTestCase() { m_sim.stop(); }
};

QTEST_MAIN(TestAccountSettings)
#include "tst_accountsettings.moc"
