#pragma once

#include "models/printerconfig.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class NetworkPrinterFinder;

// The printer editor (add or edit one printer): its fields and switches, SAVE with its
// checks, PRINT TEST for each model, the device chosen in the search sheet, and "find on the
// network" for the Ethernet model. Every change goes to the sale state (addPrinterEvent, so
// the print worker uses it at once) and, on SAVE, to the secure store.
class PrinterEditController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // The edited printer's id (mode "edit").
    Q_PROPERTY(QString configId READ configId WRITE setConfigId NOTIFY modeChanged)
    Q_PROPERTY(QString paperWidth READ paperWidth WRITE setPaperWidth NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList paperWidths READ paperWidths CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY fieldsChanged)
    // The model choices in order: "model" (stored) and "label" (shown).
    Q_PROPERTY(QVariantList models READ models CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY fieldsChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY fieldsChanged)
    Q_PROPERTY(bool printReceipts READ printReceipts WRITE setPrintReceipts NOTIFY fieldsChanged)
    Q_PROPERTY(bool autoPrint READ autoPrint WRITE setAutoPrint NOTIFY fieldsChanged)
    Q_PROPERTY(bool printkitchen READ printkitchen WRITE setPrintkitchen NOTIFY fieldsChanged)
    // From the search sheet: "macAdress", "name", "vendorId", "productId".
    Q_PROPERTY(QVariantMap chosenDevice READ chosenDevice NOTIFY fieldsChanged)
    Q_PROPERTY(QString chosenDeviceText READ chosenDeviceText NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsAddress READ showsAddress NOTIFY fieldsChanged)
    Q_PROPERTY(bool searchesDevices READ searchesDevices NOTIFY fieldsChanged)
    // "name", "ipAddress", "port": the message under the field after SAVE was tried.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool testRunning READ testRunning NOTIFY testRunningChanged)
    // The network search: running, how far (done of total), the addresses that answered.
    Q_PROPERTY(bool finding READ finding NOTIFY findChanged)
    Q_PROPERTY(int findDone READ findDone NOTIFY findChanged)
    Q_PROPERTY(int findTotal READ findTotal NOTIFY findChanged)
    Q_PROPERTY(QStringList found READ found NOTIFY findChanged)
    Q_PROPERTY(QString findStatus READ findStatus NOTIFY findChanged)
    // The addresses "find on the network" probes, as "first-last" (for example
    // "192.168.1.1-192.168.1.254"), shown and edited on the screen: it starts as the network
    // of this till's shop interface (its real prefix, at most a /22), and the search covers
    // exactly this range, nothing else. Empty or unreadable: nothing is searched.
    Q_PROPERTY(QString probeRange READ probeRange WRITE setProbeRange NOTIFY findChanged)
    Q_PROPERTY(int probePort READ probePort WRITE setProbePort NOTIFY findChanged)

public:
    explicit PrinterEditController(QObject *parent = nullptr);
    explicit PrinterEditController(Session &session, QObject *parent = nullptr);
    ~PrinterEditController() override;

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    [[nodiscard]] QString configId() const { return m_configId; }
    void setConfigId(const QString &id);
    [[nodiscard]] QString paperWidth() const { return m_paperWidth; }
    void setPaperWidth(const QString &v);
    [[nodiscard]] static QStringList paperWidths();
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &v);
    [[nodiscard]] QString model() const { return m_model; }
    void setModel(const QString &v);
    [[nodiscard]] static QVariantList models();
    [[nodiscard]] QString ipAddress() const { return m_ip; }
    void setIpAddress(const QString &v);
    [[nodiscard]] QString port() const { return m_port; }
    void setPort(const QString &v);
    [[nodiscard]] bool printReceipts() const { return m_printReceipts; }
    void setPrintReceipts(bool v);
    [[nodiscard]] bool autoPrint() const { return m_autoPrint; }
    void setAutoPrint(bool v);
    [[nodiscard]] bool printkitchen() const { return m_printkitchen; }
    void setPrintkitchen(bool v);
    [[nodiscard]] QVariantMap chosenDevice() const { return m_device; }
    [[nodiscard]] QString chosenDeviceText() const;
    [[nodiscard]] bool showsAddress() const { return m_model == QLatin1String("Ethernet"); }
    [[nodiscard]] bool searchesDevices() const;
    [[nodiscard]] QVariantMap errors() const { return m_errors; }
    [[nodiscard]] bool testRunning() const { return m_testRunning; }
    [[nodiscard]] bool finding() const { return m_finding; }
    [[nodiscard]] int findDone() const { return m_findDone; }
    [[nodiscard]] int findTotal() const { return m_findTotal; }
    [[nodiscard]] QStringList found() const { return m_found; }
    [[nodiscard]] QString findStatus() const;
    [[nodiscard]] QString probeRange() const { return m_probeRange; }
    void setProbeRange(const QString &range);
    [[nodiscard]] int probePort() const { return m_probePort; }
    void setProbePort(int port);

    // The device the search sheet returned.
    Q_INVOKABLE void chooseDevice(const QVariantMap &device);
    // Opens the device search sheet for the current model (Bluetooth and USB).
    Q_INVOKABLE void openDeviceSearch();
    Q_INVOKABLE void save();
    Q_INVOKABLE void testPrint();
    Q_INVOKABLE void back();
    Q_INVOKABLE void findOnNetwork();
    Q_INVOKABLE void cancelFind();
    // An address the network search found goes into the IP field (and 9100 into the port).
    Q_INVOKABLE void useFound(const QString &address);

    // The configuration the page describes; posts addPrinterEvent with the page's mode.
    PrinterConfig _updateconfig();
    // SAVE after the checks: the secure store, then the page closes. False when a check
    // stopped it.
    QCoro::Task<bool> savePrinterConfig();
    // PRINT TEST: the example kitchen ticket through the queue (Ethernet, Bluetooth, SUNMI),
    // or the text page and the example ticket straight to the spooler (USB).
    QCoro::Task<> testprint();
    QCoro::Task<QStringList> find();

    // Whether a text can be a printer's address: an IPv4 or IPv6 address or a host name.
    static bool isAddress(const QString &text);

    // How long the test waits for the sale state to hold the printer.
    std::chrono::milliseconds stateWait{5000};
    // How long the page follows the test ticket before it says it is still waiting.
    std::chrono::milliseconds ticketWait{20000};

    // What became of the test ticket in the kitchen queue.
    struct TestTicket
    {
        enum Result { Printed, Failed, Waiting } result = Waiting;
        QString reason;
    };
    QCoro::Task<TestTicket> followTestTicket(QString ids);
    // Follows the test ticket and says on the page whether it printed.
    QCoro::Task<> reportTestTicket(QString ids, QString printer);

Q_SIGNALS:
    void modeChanged();
    void fieldsChanged();
    void errorsChanged();
    void testRunningChanged();
    void findChanged();
    // A 4-second snack bar; error: red.
    void messageShown(const QString &message, bool error);
    // The page asks for the device sheet of this model.
    void deviceSearchRequested(const QString &model);

protected:
    void sessionBound() override;

private:
    void load();
    bool validate();
    void show(const QString &message, bool error = true);
    void setTestRunning(bool running);
    // The port field as a number: 9100 when it is not a whole number.
    [[nodiscard]] int portNumber() const;

    QString m_mode = QStringLiteral("add");
    QString m_configId;
    QString m_newId; // the id an added printer gets, made once per page
    QString m_paperWidth = QStringLiteral("80 mm");
    QString m_name;
    QString m_model = QStringLiteral("Ethernet");
    QString m_ip;
    QString m_port;
    QString m_bluename;
    bool m_printReceipts = true;
    bool m_autoPrint = false;
    bool m_printkitchen = false;
    QVariantMap m_device;
    QVariantMap m_errors;
    bool m_testRunning = false;
    // The test's printing dialog may still be up (the test has not ended yet).
    bool m_testDialog = false;
    bool m_saving = false;
    bool m_finding = false;
    int m_findDone = 0;
    int m_findTotal = 0;
    QStringList m_found;
    QString m_probeRange;
    bool m_rangeRefused = false; // the last search's range was empty, unreadable or too large
    int m_probePort = 9100;
    QPointer<NetworkPrinterFinder> m_finder;
};
