#pragma once

#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "db/ordersavestore.h"
#include "feedback/navigatorkey.h"
#include "models/printerconfig.h"
#include "notify/notifylocalstorage.h"
#include "payments/laoqrpayment.h"
#include "payments/settlement.h"
#include "printing/lanprinter.h"
#include "printing/printjobdomain.h"
#include "realtime/socketservice.h"
#include "settings/appsettings.h"
#include "shell/approuter.h"
#include "shell/translations.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "storage/preferencesstore.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class PrintWorker;
class SecureStore;
class ServiceLogin;

// The composition root: every service of one till, made once in main() (and once per test)
// and handed to each controller by its constructor or its "session" property. It owns the two
// state holders, the network access, the database and its kitchen-line store, the stores, the
// navigator, the busy flag, the settlement, the printers and the socket session. The
// process-wide names the rest of the code uses (NavigatorKey::instance(), LanPrinter::I(),
// PrintJobDomain::I(), OrderMessageDao::I(), ConfigDatabase::instance()) return this
// session's objects while it lives.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NavigatorKey *navigator READ navigatorObject CONSTANT)
    Q_PROPERTY(SaleBusy *busy READ busyObject CONSTANT)
    Q_PROPERTY(LaoQrPayment *laoQr READ laoQrObject CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)

public:
    struct Options
    {
        // Where "config.db" and the preferences live; empty: the app data folder.
        QString dataFolder;
        // "Now" for everything that stamps a time; empty: the system clock.
        std::function<QDateTime()> clock;
        // Printers stored for a till that has none yet (the deployment's preset).
        QList<PrinterConfig> presetPrinters;
        QString helpUrl;
        // The text sent as the password of an account-removal request ([account] removalCode).
        QString removalCode = AppSettings::defaultRemovalCode();
        // Opens an address in the browser; false when nothing could. Empty: nothing opens.
        std::function<bool(const QUrl &)> openUrl;
        // The main screen holds the desktop's screen saver off while it shows.
        bool keepDisplayAwake = true;
        // Where secrets go: "keyring" (the desktop's, falling back to the private file when
        // it does not answer) or "file" (the private file only).
        QString secretsStore = QStringLiteral("keyring");
        // Where the compiled catalogues rukvad_lo.qm and rukvad_th.qm are read from.
        QString catalogueFolder = QStringLiteral(":/i18n");
    };

    explicit Session(QObject *parent = nullptr);
    explicit Session(Options options, QObject *parent = nullptr);
    ~Session() override;
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    [[nodiscard]] LogicBloc &logic() { return m_logic; }
    [[nodiscard]] OnlineBloc &online() { return m_online; }
    [[nodiscard]] QNetworkAccessManager *network() { return &m_network; }
    [[nodiscard]] ConfigDatabase &database() { return m_database; }
    [[nodiscard]] OrderMessageDao &kitchenLines() { return m_kitchenLines; }
    [[nodiscard]] OrderSaveStore &saves() { return m_saves; }
    [[nodiscard]] NotifyLocalStorage &notifications() { return m_notifications; }
    [[nodiscard]] PreferencesStore &preferences() { return m_preferences; }
    [[nodiscard]] Approuter &router() { return m_router; }
    [[nodiscard]] NavigatorKey &navigator() { return m_navigator; }
    [[nodiscard]] SaleBusy &busy() { return m_busy; }
    [[nodiscard]] Settlement &settlement() { return m_settlement; }
    [[nodiscard]] SocketService &socket() { return m_socket; }
    [[nodiscard]] LaoQrPayment &laoQr() { return m_laoQr; }
    [[nodiscard]] LanPrinter &lanPrinter() { return m_lanPrinter; }
    // Null until startPrinting().
    [[nodiscard]] PrintWorker *printWorker() const { return m_worker.get(); }
    // Null until openSecureStore() has finished.
    [[nodiscard]] SecureStore *secureStore() const { return m_secureStore.get(); }
    [[nodiscard]] ServiceLogin *account() const { return m_account.get(); }
    [[nodiscard]] bool ready() const { return m_account != nullptr; }
    [[nodiscard]] const Options &options() const { return m_options; }

    [[nodiscard]] QDateTime now() const;
    // The signed-in user's id, which scopes every request; empty before sign-in.
    [[nodiscard]] QString storeId() const;

    // The active language ("lo", "th", "en"): every text tr() and qsTr() give comes from its
    // catalogue. A session starts in Lao.
    [[nodiscard]] QString locale() const { return m_locale; }
    // Makes a language active: its catalogue is installed, then localeChanged() tells the
    // controllers to hand out their texts again. A code the app does not speak is refused with
    // a log line and changes nothing. The app's language switch calls it.
    bool applyLocale(const QString &code);
    // Asks for a switch (the main screen's logout goes back to Lao): through the app, which
    // also retranslates its screens, else applyLocale().
    void setLocale(const QString &code);
    void setLocaleHandler(std::function<void(const QString &)> handler)
    {
        m_localeHandler = std::move(handler);
    }

    // Opens the secure store (the keyring, else the private file; a test hands in its own)
    // and makes the account service. readyChanged() follows.
    QCoro::Task<> openSecureStore(std::unique_ptr<SecureStore> store = {});

    // Creates and starts the kitchen print worker and readies the configured printers; once
    // per sign-in, later calls do nothing until the user signs out.
    QCoro::Task<> startPrinting();
    // The account's sign-out: the socket closes, the print worker stops, the stored session
    // is forgotten and the sign-in screen returns.
    QCoro::Task<> logout();

Q_SIGNALS:
    void readyChanged();
    void localeChanged();

private:
    NavigatorKey *navigatorObject() { return &m_navigator; }
    SaleBusy *busyObject() { return &m_busy; }
    LaoQrPayment *laoQrObject() { return &m_laoQr; }
    void stopPrinting();

    Options m_options;
    QNetworkAccessManager m_network;
    PreferencesStore m_preferences;
    ConfigDatabase m_database;
    OrderMessageDao m_kitchenLines;
    OrderSaveStore m_saves;
    NotifyLocalStorage m_notifications;
    Approuter m_router;
    NavigatorKey m_navigator;
    SaleBusy m_busy;
    LanPrinter m_lanPrinter;
    PrintJobDomain m_printJobs;
    LogicBloc m_logic;
    SocketService m_socket;
    OnlineBloc m_online;
    Settlement m_settlement;
    LaoQrPayment m_laoQr;
    std::unique_ptr<SecureStore> m_secureStore;
    std::unique_ptr<ServiceLogin> m_account;
    std::unique_ptr<PrintWorker> m_worker;
    Translations m_translations;
    QString m_locale = QStringLiteral("lo");
    std::function<void(const QString &)> m_localeHandler;
};
