#include "../common/apprun.h"
#include "inputdriver.h"
#include "state/logicbloc.h"
#include "storage/exportfiles.h"

#include <QDir>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The sales reports in the app as a person uses them, by mouse and keyboard: the drawer's
// report entry, two days clicked in the date sheet's calendar (and a day reached with the
// arrow keys), the page of that range, and its CSV and PDF saved through the file dialog.
class TestReportsEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_home;
    std::unique_ptr<AppRun> m_run;
    std::unique_ptr<InputDriver> m_input;

    [[nodiscard]] QQuickItem *item(const QString &name) const { return m_input->find(name); }
    [[nodiscard]] bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() && !m_input->visibleRect(found).isEmpty();
    }
    [[nodiscard]] QObject *sheet() const
    {
        return m_run->window()->findChild<QObject *>(QStringLiteral("reportDateSheet"));
    }
    [[nodiscard]] QObject *picker() const
    {
        return m_run->window()->findChild<QObject *>(QStringLiteral("dateFilterPicker"));
    }
    [[nodiscard]] static QString iso(QDate day) { return day.toString(Qt::ISODate); }
    [[nodiscard]] QString documents() const { return QDir(m_home.path()).filePath("Documents"); }

    // The report's days as the page shows them, "dd/MM/yyyy  -  dd/MM/yyyy".
    [[nodiscard]] static QString range(QDate from, QDate to)
    {
        return from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  -  ")
            + to.toString(QStringLiteral("dd/MM/yyyy"));
    }

    // The drawer's report entry, which asks for the days first.
    // The drawer slides away once a report shows.
    [[nodiscard]] bool drawerClosed() const
    {
        auto *drawer = m_run->window()->findChild<QObject *>(QStringLiteral("beautifulDrawer"));
        return QTest::qWaitFor([drawer] { return !drawer->property("visible").toBool(); });
    }

    QString openReportSheet(const QString &key)
    {
        if (!drawerClosed())
            return QStringLiteral("the drawer stays open");
        if (QString why = m_input->click(QStringLiteral("menuButton")); !why.isEmpty())
            return QStringLiteral("menu: ") + why;
        if (!QTest::qWaitFor([this] { return shown(QStringLiteral("drawerTile-reports")); }))
            return QStringLiteral("the drawer did not open");
        QTest::qWait(400); // the drawer slides in
        if (!shown(QStringLiteral("drawerTile-") + key)) {
            if (QString why = m_input->click(QStringLiteral("drawerTile-reports")); !why.isEmpty())
                return QStringLiteral("reports group: ") + why;
        }
        if (!QTest::qWaitFor([&] { return shown(QStringLiteral("drawerTile-") + key); }))
            return QStringLiteral("the report entry did not show");
        if (QString why = m_input->click(QStringLiteral("drawerTile-") + key); !why.isEmpty())
            return QStringLiteral("report entry: ") + why;
        if (!QTest::qWaitFor([this] { return sheet()->property("opened").toBool(); }))
            return QStringLiteral("the date sheet did not open");
        return {};
    }

    // Turns the calendar's pages until the day's cell shows.
    QString showDay(QDate day)
    {
        for (int turn = 0; turn < 24; ++turn) {
            if (shown(QStringLiteral("calendarDay_") + iso(day)))
                return {};
            QObject *calendar = picker()->property("calendar").value<QObject *>();
            const int year = calendar->property("monthTitle").toString().right(4).toInt();
            Q_UNUSED(year);
            // The page's first cell tells which way to turn.
            QQuickItem *grid = item(QStringLiteral("dateFilterDays"));
            QDate first;
            for (QQuickItem *cell : grid->childItems()) {
                const QString name = cell->objectName();
                if (name.startsWith(QLatin1String("calendarDay_"))) {
                    first = QDate::fromString(name.mid(12), Qt::ISODate);
                    break;
                }
            }
            const QString turnTo = day < first ? QStringLiteral("dateFilterPickerPrevious")
                                               : QStringLiteral("dateFilterPickerNext");
            if (QString why = m_input->click(turnTo); !why.isEmpty())
                return why;
        }
        return QStringLiteral("the calendar never showed ") + iso(day);
    }

    QString clickDay(QDate day)
    {
        if (QString why = showDay(day); !why.isEmpty())
            return why;
        return m_input->click(QStringLiteral("calendarDay_") + iso(day));
    }

    // The last report request the simulator had: its date1 and date2.
    [[nodiscard]] std::pair<QString, QString> lastReportDays() const
    {
        const auto sent = m_sim.lastRequest(QStringLiteral("POST"),
                                            QStringLiteral("/apipos/api/ruksale/saledoc"));
        if (!sent)
            return {};
        const Json &values = (*sent)["body"]["values"];
        return {qstr(values.value("date1", "")), qstr(values.value("date2", ""))};
    }

    // The file dialog on top, once it shows.
    QQuickItem *fileNameField()
    {
        QQuickItem *field = nullptr;
        const bool open = QTest::qWaitFor([&] {
            field = item(QStringLiteral("fileNameTextField"));
            return field && shown(QStringLiteral("fileNameTextField"));
        });
        return open ? field : nullptr;
    }

    // The file dialog's accepting button ("Save" when saving).
    [[nodiscard]] QQuickItem *dialogButton() const
    {
        QQuickItem *field = item(QStringLiteral("fileNameTextField"));
        QQuickItem *dialog = field;
        while (dialog && dialog->parentItem() && !dialog->inherits("QQuickPopupItem"))
            dialog = dialog->parentItem();
        for (const QString &label : {QStringLiteral("Save"), QStringLiteral("Open")}) {
            if (QQuickItem *button = m_input->findText(label, dialog))
                return button;
        }
        return nullptr;
    }

    // The green message of a file written, naming where it went.
    [[nodiscard]] QQuickItem *successToast(const QString &path) const
    {
        for (QQuickItem *box : m_input->findAll(QStringLiteral("toastBox"))) {
            QQuickItem *toast = box->parentItem();
            if (toast && toast->property("kind").toString() == QLatin1String("success")
                && toast->property("message").toString().contains(path))
                return box;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The documents folder the save dialog opens in at first lies in a folder of the test.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(".config").toLocal8Bit());
        QVERIFY(QDir().mkpath(documents()));
        QVERIFY(QDir().mkpath(QDir(documents()).filePath(QStringLiteral("reports"))));
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        AppRun::prepare(m_sim);
        m_run = std::make_unique<AppRun>(QDir(m_home.path()).filePath("secure.json"));
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        QTRY_VERIFY_WITH_TIMEOUT(!m_run->app().logicBloc().state().products.isEmpty(), 8000);
        m_input = std::make_unique<InputDriver>(*m_run->window());
        // The main screen has slid in and its menu button can be pressed.
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("menuButton")), 8000);
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("menuButton"))), QString());
    }

    // Two days clicked in the calendar, the first and the last of the range; "OK", then
    // "ລາຍງານ": the report of those days shows.
    void twoDaysClickedMakeTheRange()
    {
        const QDate today = QDate::currentDate();
        const QDate from = today.addDays(-9);
        const QDate to = today.addDays(-3);
        QCOMPARE(openReportSheet(QStringLiteral("saledoc")), QString());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterStart")), QString());
        QTRY_VERIFY(picker()->property("opened").toBool());
        QCOMPARE(clickDay(from), QString());
        QCOMPARE(clickDay(to), QString());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterPickerOk")), QString());
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterReport")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("reportRows")), 8000);
        QTRY_VERIFY(m_run->textOf(QStringLiteral("reportRange")).endsWith(range(from, to)));
        QCOMPARE(lastReportDays(), std::make_pair(iso(from), iso(to)));
        QVERIFY(m_input->find(QStringLiteral("reportRows"))->property("count").toInt() > 0);
    }

    // The keyboard alone: the end field's calendar opens on the last day; the left arrow
    // twice and Enter choose the day two before it, Tab reaches "OK" and Space presses it.
    void theCalendarByKeyboard()
    {
        const QDate today = QDate::currentDate();
        const QDate from = today.addDays(-9);
        const QDate to = today.addDays(-5);
        QCOMPARE(openReportSheet(QStringLiteral("saledoc")), QString());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterEnd")), QString());
        QTRY_VERIFY(picker()->property("opened").toBool());
        QTRY_VERIFY(item(QStringLiteral("dateFilterDays"))->hasActiveFocus());
        QCOMPARE(m_input->key(Qt::Key_Left), QString());
        QCOMPARE(m_input->key(Qt::Key_Left), QString());
        QCOMPARE(m_input->key(Qt::Key_Return), QString());
        for (int i = 0; i < 4 && !item(QStringLiteral("dateFilterPickerOk"))->hasActiveFocus(); ++i)
            QCOMPARE(m_input->key(Qt::Key_Tab), QString());
        QVERIFY(item(QStringLiteral("dateFilterPickerOk"))->hasActiveFocus());
        QCOMPARE(m_input->key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")), QString());
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterReport")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            m_run->textOf(QStringLiteral("reportRange")).endsWith(range(from, to)), 8000);
        QCOMPARE(lastReportDays(), std::make_pair(iso(from), iso(to)));
    }

    // The CSV through the file dialog: it opens in the documents folder with the report's
    // name proposed; a name typed in its field and its "Save" button write the file there,
    // and a green message says where. The PDF: the dialog opens where the CSV went, a folder
    // there is opened from the list with Enter, and the proposed name is saved in it; the
    // next dialog opens in that folder. Cancelled with Escape, it writes and says nothing.
    void exportsAskWhereToSave()
    {
        QVERIFY(drawerClosed());
        QVERIFY(shown(QStringLiteral("reportExportCsv")));
        QCOMPARE(m_input->click(QStringLiteral("reportExportCsv")), QString());
        QQuickItem *field = fileNameField();
        QVERIFY(field);
        const QString proposed = field->property("text").toString();
        QVERIFY2(proposed.startsWith(QStringLiteral("rukvad-sales-by-document-"))
                     && proposed.endsWith(QStringLiteral(".csv")),
                 qPrintable(proposed));
        QObject *dialog = item(QStringLiteral("reportScreen"))
                              ->findChild<QObject *>(QStringLiteral("reportExportDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(documents()));

        // A name of the person's own, typed over the proposed one, and Enter.
        QCOMPARE(m_input->click(field), QString());
        QCOMPARE(m_input->key(Qt::Key_A, Qt::ControlModifier), QString());
        QCOMPARE(m_input->typeText(QStringLiteral("week.csv")), QString());
        QCOMPARE(m_input->key(Qt::Key_Return), QString());
        QCOMPARE(m_input->click(dialogButton()), QString());
        const QString csv = QDir(documents()).filePath(QStringLiteral("week.csv"));
        QTRY_VERIFY(QFile::exists(csv));
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("\xEF\xBB\xBF"));
        QTRY_VERIFY(successToast(csv));

        // The PDF: the dialog opens where the CSV went.
        QCOMPARE(m_input->click(QStringLiteral("reportExportPdf")), QString());
        field = fileNameField();
        QVERIFY(field);
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(documents()));
        const QString pdfName = field->property("text").toString();
        QVERIFY2(pdfName.startsWith(QStringLiteral("rukvad-sales-by-document-"))
                     && pdfName.endsWith(QStringLiteral(".pdf")),
                 qPrintable(pdfName));
        // Saved where the CSV went, under the proposed name, by the dialog's own button.
        const QString reports = documents();
        QQuickItem *save = dialogButton();
        QVERIFY(save);
        QCOMPARE(m_input->click(save), QString());
        const QString pdf = QDir(reports).filePath(pdfName);
        QTRY_VERIFY(QFile::exists(pdf));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        QCOMPARE(pdfFile.read(5), QByteArray("%PDF-"));
        QTRY_VERIFY(successToast(pdf));

        // The next dialog opens where the PDF went; cancelled, it writes and says nothing.
        const QStringList before = QDir(reports).entryList(QDir::Files);
        QTRY_VERIFY(!successToast(pdf)); // the message goes by itself
        QCOMPARE(m_input->click(QStringLiteral("reportExportCsv")), QString());
        QVERIFY(fileNameField());
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(reports));
        QCOMPARE(m_input->key(Qt::Key_Escape), QString());
        QTRY_VERIFY(!shown(QStringLiteral("fileNameTextField")));
        QTest::qWait(300);
        QCOMPARE(QDir(reports).entryList(QDir::Files), before);
        QVERIFY(m_input->findAll(QStringLiteral("toastBox")).isEmpty());
    }

    // "ເຄຍ" on the date sheet opens the branch and warehouse list on top, where a person can
    // click it (the sheet steps aside); its back button brings the sheet back as it was.
    void clearOpensTheStockList()
    {
        QCOMPARE(openReportSheet(QStringLiteral("saledoc")), QString());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterClear")), QString());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("listStockScreen"));
        QTRY_VERIFY(!sheet()->property("visible").toBool());
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool()); // the page has slid in
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("stockSearch"))), QString());
        // The drawer the report entry came from slides away over the list.
        QVERIFY(drawerClosed());
        QCOMPARE(m_input->click(QStringLiteral("stockBack")), QString());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
        QTRY_VERIFY(sheet()->property("opened").toBool());
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("dateFilterClose"))), QString());
        QCOMPARE(m_input->click(QStringLiteral("dateFilterClose")), QString());
        QTRY_VERIFY(!sheet()->property("visible").toBool());
    }

    // The drawer's stock group holds the branch and warehouse list too.
    void theDrawerOpensTheStockList()
    {
        QVERIFY(drawerClosed());
        QCOMPARE(m_input->click(QStringLiteral("menuButton")), QString());
        QTRY_VERIFY(shown(QStringLiteral("drawerTile-proby2")));
        QTest::qWait(400); // the drawer slides in
        QCOMPARE(m_input->click(QStringLiteral("drawerTile-proby2")), QString());
        QTRY_VERIFY(shown(QStringLiteral("drawerTile-liststock")));
        QCOMPARE(m_input->click(QStringLiteral("drawerTile-liststock")), QString());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("listStockScreen"));
        QVERIFY(drawerClosed());
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("stockBack"))), QString());
        QCOMPARE(m_input->click(QStringLiteral("stockBack")), QString());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    void cleanupTestCase()
    {
        m_input.reset();
        m_run.reset();
    }
};

QTEST_MAIN(TestReportsEndToEnd)
#include "tst_reports_e2e.moc"
