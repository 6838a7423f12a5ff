#pragma once

#include "models/printerconfig.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

// The printer settings page (route "setprinter"): the till's printers in the order of the
// sale state; a card opens the editor, swiping it away deletes the printer at once, "+" adds
// one.
class PrinterSettingsController : public SessionController
{
    Q_OBJECT
    // One map per printer: "id", "name", "model", "receipt" (prints receipts), "autoPrint".
    Q_PROPERTY(QVariantList printers READ printers NOTIFY printersChanged)
    Q_PROPERTY(int count READ count NOTIFY printersChanged)

public:
    explicit PrinterSettingsController(QObject *parent = nullptr);
    explicit PrinterSettingsController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QVariantList printers() const { return m_printers; }
    [[nodiscard]] int count() const { return int(m_printers.size()); }

    Q_INVOKABLE void openPrinter(int index);
    Q_INVOKABLE void addPrinter();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void back();
    // Out of the secure store first, then out of the sale state, so a till that stops between
    // the two still has the printer gone after its next start.
    QCoro::Task<bool> deletePrinter(QString id);

Q_SIGNALS:
    void printersChanged();

protected:
    void sessionBound() override;

private:
    void refresh();

    QVariantList m_printers;
};
