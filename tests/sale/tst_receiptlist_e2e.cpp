#include "../common/apprun.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "reports/reportsummary.h"
#include "state/logicbloc.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The paid receipts in the app as a person reaches them: from the phone layout's tools sheet
// and from the large layout's side bar, the list shows the last days' receipts with the
// newest at the top, in the screen's language, and a receipt printed again comes out of the
// virtual printer.
class TestReceiptListEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;
    std::unique_ptr<InputDriver> m_input;
    EscPosSim m_printer;

    [[nodiscard]] QQuickItem *item(const QString &name) const { return m_input->find(name); }
    [[nodiscard]] bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() && !m_input->visibleRect(found).isEmpty();
    }
    [[nodiscard]] QString screen() const { return m_run->currentScreen(); }

    // The list's rows as they show, top first: the receipt's id, title and subtitle.
    [[nodiscard]] QVariantList rows() const
    {
        QObject *list = m_run->controller();
        return list ? list->property("receipts").toList() : QVariantList{};
    }

    // The list is open with rows the person can see and act on.
    void checkTheList()
    {
        QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("receiptListScreen"), 8000);
        // Shown, and reachable once the screen has slid in.
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("receiptReprint0")), 8000);
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("receiptReprint0"))), QString());
        const QVariantList shownRows = rows();
        QVERIFY(shownRows.size() >= 4);
        QCOMPARE(item(QStringLiteral("receiptList"))->property("count").toInt(), shownRows.size());
        // The newest at the top, by the receipts' own dates.
        const auto &docs = m_run->app().logicBloc().state().receiptdoc;
        QDateTime newest;
        for (const SaleDocModel &d : docs)
            newest = std::max(newest, reportsummary::documentTime(d.date));
        const QString topId = shownRows.first().toMap().value("id").toString();
        const auto top = std::find_if(docs.cbegin(), docs.cend(),
                                      [&](const SaleDocModel &d) { return d.id == topId; });
        QVERIFY(top != docs.cend());
        QCOMPARE(reportsummary::documentTime(top->date), newest);
        // The line under the receipt in Lao words, as the screen is in Lao.
        QQuickItem *firstRow = item(QStringLiteral("receiptReprint0"))->parentItem();
        QVERIFY(m_input->findText(shownRows.first().toMap().value("subtitle").toString(),
                                  firstRow->parentItem()));
        QVERIFY2(shownRows.first()
                     .toMap()
                     .value("subtitle")
                     .toString()
                     .contains(QStringLiteral("ລູກຄ້າ: ")),
                 qPrintable(shownRows.first().toMap().value("subtitle").toString()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        QVERIFY(m_printer.port() != 0);
        AppRun::prepare(m_sim);
    }

    // On a phone the tools sheet holds the paid receipts; a receipt printed again reaches
    // the paper.
    void fromTheToolsSheet()
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure-phone.json")));
        QString why;
        QVERIFY2(m_run->start(QSize(390, 844), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        m_input = std::make_unique<InputDriver>(*m_run->window());
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        logic.add(addPrinterEvent{QStringLiteral("load"), {m_printer.receiptPrinter(true)}});

        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("personButton")), 8000);
        QCOMPARE(m_input->click(QStringLiteral("personButton")), QString());
        QTRY_VERIFY(shown(QStringLiteral("toolsReceipts")));
        QTest::qWait(300); // the sheet slides up
        QCOMPARE(m_input->click(QStringLiteral("toolsReceipts")), QString());
        checkTheList();
        if (QTest::currentTestFailed())
            return;

        const int jobs = m_printer.jobCount();
        QCOMPARE(m_input->click(QStringLiteral("receiptReprint0")), QString());
        QVERIFY(m_printer.waitForJob(jobs + 1, 20000));
        QVERIFY(m_printer.jobLog(jobs + 1).value("cut", false));
        const auto asked = m_sim.lastRequest(QStringLiteral("POST"),
                                             QStringLiteral("/apipos/api/ruksale/reprint"));
        QVERIFY(asked.has_value());
        QCOMPARE(qstr((*asked)["body"]["values"].value("id", "")),
                 rows().first().toMap().value("id").toString());

        // The printing dialog goes once the receipt is out; then back to the sale screen.
        QTRY_VERIFY(!m_run->controller()->property("reprinting").toBool());
        auto *printing = m_run->window()->findChild<QObject *>(QStringLiteral("printingDialog"));
        QVERIFY(printing);
        QTRY_VERIFY(!printing->property("visible").toBool());
        QTRY_COMPARE(m_input->whyUnreachable(item(QStringLiteral("receiptListBack"))), QString());
        QCOMPARE(m_input->click(QStringLiteral("receiptListBack")), QString());
        QTRY_COMPARE(screen(), QStringLiteral("mainScreen"));
        m_input.reset();
        m_run.reset();
    }

    // On the large screen the side bar's receipts icon opens the same list.
    void fromTheSideBar()
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure-large.json")));
        QString why;
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        m_input = std::make_unique<InputDriver>(*m_run->window());
        QTRY_VERIFY_WITH_TIMEOUT(!m_run->app().logicBloc().state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("sideReceipts")), 8000);
        QCOMPARE(m_input->click(QStringLiteral("sideReceipts")), QString());
        checkTheList();
    }

    void cleanupTestCase()
    {
        m_input.reset();
        m_run.reset();
    }
};

QTEST_MAIN(TestReceiptListEndToEnd)
#include "tst_receiptlist_e2e.moc"
