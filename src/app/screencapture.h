#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class App;
class QObject;
class QQuickWindow;

// --capture DIR: shoots the start screen, every registered route and the feedback dialogs
// in their states, at a phone and a tablet size, in Lao as DIR/<name>-<w>x<h>.png and again
// in Thai and English as DIR/<name>-th-<w>x<h>.png and DIR/<name>-en-<w>x<h>.png, so that a
// reviewer pages through each language. Each written path is printed; the result is the
// process exit code.
class ScreenCapture
{
    Q_DECLARE_TR_FUNCTIONS(ScreenCapture)

public:
    ScreenCapture(App &app, QQuickWindow &window, QString dir);

    static const QList<QSize> &sizes();
    // Whether the shots at that size are checked for things to click that overlap or lie
    // outside the window (see LayoutCheck); a fault fails the capture.
    static bool checksLayout(QSize size);
    [[nodiscard]] const QStringList &layoutFaults() const { return m_layoutFaults; }
    // The languages shot, the first without a suffix in the file names.
    static const QStringList &languages();

    QCoro::Task<int> run();

    // Called with each shot's name and language once the screen has settled, before the
    // picture is written (a test reads the texts shown).
    using Inspect = std::function<void(const QString &name, const QString &language)>;
    void setInspect(Inspect inspect) { m_inspect = std::move(inspect); }

private:
    // Makes a language active for the shots that follow.
    void useLanguage(const QString &code);
    QCoro::Task<bool> shoot(QString name, QSize size);
    // The start screen, every registered route and the feedback dialogs.
    QCoro::Task<bool> shootScreens(QSize size);
    // The signed-in screens at one size.
    QCoro::Task<bool> shootSignedIn(QSize size);
    // The main screen's Lao QR page, its two settings popups and its date sheet.
    QCoro::Task<bool> shootLaoQrPage(QSize size);
    // Signs in with the capture account and shoots the main screen with its drawer shut and open.
    QCoro::Task<bool> shootMainScreen();
    // The back office at one size: its pages, editors, sheets and dialogs.
    QCoro::Task<bool> shootBackOffice(QSize size);
    // The account screen and its sheets, the settings screens and the removal question.
    QCoro::Task<bool> shootAccountAndSettings(QSize size);
    // The printer list, the editor of each model, a refused save and the device sheet.
    QCoro::Task<bool> shootPrinterSetup(QSize size);
    // The reports of a day and of a month with their date sheet, the sale screen's tools
    // sheet and the paid receipts list with a receipt's preview.
    QCoro::Task<bool> shootReports(QSize size);
    QCoro::Task<> settle(int ms = 350);
    // The controller of the screen on top of the stack, or null.
    [[nodiscard]] QObject *screenController() const;
    bool callRoot(const char *function, const QVariant &arg = {}, const QVariant &second = {});
    // Back to the first screen of the stack.
    void popToStart();

    App &m_app;
    QQuickWindow &m_window;
    QString m_dir;
    QString m_suffix;
    QString m_language;
    QStringList m_layoutFaults;
    Inspect m_inspect;
};
