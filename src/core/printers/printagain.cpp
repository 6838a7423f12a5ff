/*
 * Runs a print job in a loop that ends either with a printed outcome or with the cashier declining
 * another try. After a failed attempt the outcome becomes a message, shown as a plain notice or as
 * a question, and the answer decides whether the same pages are queued once more.
 */
#include "printagain.h"

#include "feedback/toastui.h"
#include "printfailuretext.h"

#include <memory>

QString PrintAgain::title(Job job)
{
    switch (job) {
    case Job::Bill:
        //: English original; faithful translation
        return tr("The bill did not print");
    case Job::QrCard:
        //: English original; faithful translation
        return tr("The QR code did not print");
    case Job::Receipt:
        break;
    }
    //: English original; faithful translation
    return tr("The receipt did not print");
}

QString PrintAgain::message(const PrintOutcome &outcome)
{
    QString text = (outcome.printer.isEmpty() ? QString() : outcome.printer + QStringLiteral(": "))
        + PrintFailureText::of(outcome.reason);
    if (outcome.held)
        //: English original; faithful translation
        return text + QLatin1Char('\n')
            + tr("The printer keeps it and prints it once it is ready again.");
    //: English original; faithful translation
    return text + QLatin1Char('\n') + tr("Print it again?");
}

QCoro::Task<bool> PrintAgain::ask(Job job, PrintOutcome outcome)
{
    // False means "do not print again", so success and refusal look alike here; print() tells them
    // apart by testing the outcome itself.
    if (outcome.printed)
        co_return false;
    const QString text = message(outcome);
    if (outcome.held) {
        ToastUi::showGlassPopup(text, QStringLiteral("error_outline"));
        co_return false;
    }
    // Stays false unless the confirm action runs. It is shared so that the flag lives as long as
    // the action that writes it.
    auto again = std::make_shared<bool>(false);
    // Named before the wait: a lambda built inside the co_await's arguments is destroyed
    // twice by GCC 12.
    const ToastUi::Action confirm = [again] { *again = true; };
    const ToastUi::Action cancel = [] {};
    const QString heading = title(job);
    co_await ToastUi::showAnimatedConfirmDialogglass(text, cancel, confirm, heading);
    co_return *again;
}

QCoro::Task<PrintOutcome> PrintAgain::print(Job job, QList<QByteArray> pages,
                                            QList<PrinterConfig> printers)
{
    // An exception from enqueuePrint leaves the loop without asking.
    while (true) {
        const PrintOutcome outcome = co_await PrintJobDomain::I().enqueuePrint(pages, printers);
        if (outcome.printed)
            co_return outcome;
        const bool again = co_await ask(job, outcome);
        if (!again)
            co_return outcome;
    }
}
