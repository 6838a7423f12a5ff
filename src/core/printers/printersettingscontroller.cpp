/*
 * Turns the sale state's printers into a list of maps and row actions into page changes or a
 * deletion. Data flows one way: refresh() copies from the state when the session is bound and
 * again when the Printers slice changes. Row indexes refer to that copy, and deletePrinter()
 * leaves it alone, so only refresh() ever changes it.
 */
#include "printersettingscontroller.h"

#include "feedback/possound.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "storage/printersecurestore.h"

#include <QDebug>
#include <QPointer>

PrinterSettingsController::PrinterSettingsController(QObject *parent)
    : SessionController(parent)
{
}

PrinterSettingsController::PrinterSettingsController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void PrinterSettingsController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices c) {
        if (c & LogicBloc::Printers)
            refresh();
    });
    // The signal reports later changes only, so printers already in the state are read here.
    refresh();
}

void PrinterSettingsController::refresh()
{
    QVariantList printers;
    for (const PrinterConfig &p : session()->logic().state().printers) {
        printers.append(QVariantMap{{QStringLiteral("id"), p.id},
                                    {QStringLiteral("name"), p.name},
                                    {QStringLiteral("model"), p.model},
                                    {QStringLiteral("receipt"), p.printReceipts},
                                    {QStringLiteral("autoPrint"), p.autoPrint}});
    }
    // A change to a field outside these five keys gives an equal list, so no signal is sent.
    if (printers == m_printers)
        return;
    m_printers = printers;
    Q_EMIT printersChanged();
}

void PrinterSettingsController::openPrinter(int index)
{
    // With two printers, 0 and 1 pass; -1 and 2 do nothing.
    if (index < 0 || index >= m_printers.size())
        return;
    session()->navigator().push(
        QStringLiteral("printeredit"),
        {{QStringLiteral("mode"), QStringLiteral("edit")},
         {QStringLiteral("configId"), m_printers.at(index).toMap().value(QStringLiteral("id"))}});
}

void PrinterSettingsController::addPrinter()
{
    session()->navigator().push(QStringLiteral("printeredit"),
                                {{QStringLiteral("mode"), QStringLiteral("add")}});
}

void PrinterSettingsController::remove(int index)
{
    if (index < 0 || index >= m_printers.size())
        return;
    // The task is not awaited: the deletion runs on after this returns, and its result is dropped.
    deletePrinter(m_printers.at(index).toMap().value(QStringLiteral("id")).toString());
}

void PrinterSettingsController::back()
{
    PosSound::playClose();
    session()->navigator().popIf(QStringLiteral("setprinter"));
}

QCoro::Task<bool> PrinterSettingsController::deletePrinter(QString id)
{
    QPointer<PrinterSettingsController> self(this);
    QPointer<Session> owner(session());
    // A full copy, because the remove event needs the printer after the wait, when the state's
    // list may have changed.
    PrinterConfig gone;
    bool known = false;
    for (const PrinterConfig &p : owner->logic().state().printers) {
        if (p.id == id) {
            gone = p;
            known = true;
            break;
        }
    }
    if (!known)
        co_return false;
    if (SecureStore *store = owner->secureStore()) {
        try {
            co_await PrinterSecureStore(store).deleteById(id);
        } catch (const std::exception &e) {
            // A damaged stored list: the printer still leaves the screen; a later save
            // writes a sound list.
            qDebug().noquote() << QStringLiteral("[Printlog] printer delete: ")
                    + QString::fromUtf8(e.what());
        }
    }
    // The session may have been destroyed during the wait; the guarded pointer is then null.
    if (!owner)
        co_return false;
    owner->logic().add(addPrinterEvent{QStringLiteral("remove"), {gone}});
    co_return true;
}
