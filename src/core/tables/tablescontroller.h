#pragma once

#include "models/tablemodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>

struct ModelOrderDoc;
struct ReceiptSaleModel;

// The table chooser: the sale state's tables as cards, and the table menu's entries that
// open a table's order, take its payment or cancel it.
class TablesController : public SessionController
{
    Q_OBJECT
    // One map per table, in state order: "id", "name", "status", "statusText" (in the active
    // language), "peple", "kind" ("free", "seated" or "bill").
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged)
    // The table menu's entries: "id", "title", "description" (in the active language), "icon",
    // "ready".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY menuEntriesChanged)
    // The table manager field's hint: the highest table id, "1" without tables.
    Q_PROPERTY(QString highestTableId READ highestTableId NOTIFY tablesChanged)

public:
    explicit TablesController(QObject *parent = nullptr);
    explicit TablesController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QVariantList tables() const { return m_tables; }
    [[nodiscard]] QString highestTableId() const;
    [[nodiscard]] static QVariantList menuEntries();

    // The chooser's grid for a window: a phone (shorter side under 600) has 4 columns of 2:3
    // cards; a larger screen 8 columns of square cards from 1024 wide, 5 of 0.8 from 768, else
    // 3 of 0.875.
    Q_INVOKABLE static int gridColumns(double width, double height);
    Q_INVOKABLE static double gridAspect(double width, double height);

    // Free ("ວ່າງ" in Lao) for "1", seated ("ນັ່ງທານ") for "2", bill asked ("ເຊັກບິນ") for
    // anything else, in the active language.
    [[nodiscard]] static QString statusText(const QString &status);
    [[nodiscard]] static QString statusKind(const QString &status);

    // A table card was tapped: its menu opens.
    Q_INVOKABLE void openMenu(const QString &tableId);
    // A menu entry was tapped for a table.
    Q_INVOKABLE void runEntry(const QString &entryId, const QString &tableId);
    Q_INVOKABLE static void closeCue();
    Q_INVOKABLE static void clickCue();
    // The back button: a click, and the chooser closes.
    Q_INVOKABLE void back();

    // Clears the open order, opens the table and loads its open order documents from the
    // server. False when the server's answer was not a list.
    QCoro::Task<bool> loadOrder(QString tableId);
    // Before another order is loaded over the open one: when the open order has lines not
    // saved yet, the cashier is asked to save them to their table first (the kitchen may
    // already be cooking them). True when the switch may go on: nothing was unsaved, or it
    // was saved; false when the cashier declined or the save failed (the order stays).
    QCoro::Task<bool> saveUnsavedFirst(QString tableId);
    // Entry "1": the table's order, back on the sale screen.
    QCoro::Task<> openOrder(QString tableId);
    // Entry "5": the table's order, then the payment screen.
    QCoro::Task<> payTable(QString tableId);
    // Entry "6": after confirmation the server drops the table's order and the table is free.
    QCoro::Task<bool> cancelTable(QString tableId);

    // Entry "2": the target picker opens for a seated table; a free or unknown one is refused.
    Q_INVOKABLE void startMove(const QString &tableId);
    // A target was picked: the server moves the order, then the two tables' guests, lines
    // and totals go to the target.
    Q_INVOKABLE void moveTo(const QString &sourceId, const QString &targetId);
    QCoro::Task<bool> movetable(QString sourceId, QString targetId);

    // Entry "4": the table's order, then the bill asked for and printed; a second request
    // while one prints does nothing.
    QCoro::Task<> billTable(QString tableId);
    // Marks the bill asked for on the server and the table, then prints the bill.
    QCoro::Task<bool> checkbill(QList<ModelOrderDoc> docs, QString tableId);
    // The bill's receipts: cash, paid in full, no change.
    [[nodiscard]] static QList<ReceiptSaleModel> billReceipts(const QList<ModelOrderDoc> &docs);
    // Prints the bill on the receipt printer; false when there is nothing to print.
    QCoro::Task<bool> receiptsconvert(QList<ModelOrderDoc> docs);
    [[nodiscard]] bool billPrinting() const { return m_billing; }

    // The manager's "+": a table with the typed id, or the next one after the highest.
    Q_INVOKABLE void addTableFromField(const QString &field);
    QCoro::Task<bool> addTable(QString field);
    // The manager's "−": the table with the typed id, or the highest one.
    Q_INVOKABLE void removeTableFromField(const QString &field);
    QCoro::Task<bool> removetable(QString field);

Q_SIGNALS:
    void tablesChanged();
    void menuEntriesChanged();
    void menuRequested(const QString &tableId);
    void movePickerRequested(const QString &tableId);
    void movePickerCloseRequested();
    // The manager's field is cleared after a table was added or removed.
    void fieldClearRequested();
    void menuCloseRequested();
    // The menu and the chooser close, back to the sale screen.
    void closeRequested();

protected:
    void sessionBound() override;

private:
    // Closes the menus, and the chooser when it is on top.
    void close();
    void refresh();
    [[nodiscard]] QString store() const;

    [[nodiscard]] const TableModel *findTable(const QString &id) const;

    QVariantList m_tables;
    bool m_billing = false;
};
