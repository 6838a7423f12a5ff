#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>

#include <functional>

class LogicBloc;
class QNetworkAccessManager;

// What the table chooser works with; the app hands in its own, a test its own.
struct TablesServices
{
    LogicBloc *logic = nullptr;
    QNetworkAccessManager *network = nullptr;
    // Pushes a route; false when the route has no screen.
    std::function<bool(const QString &)> navigate;
};

// The table chooser: the sale state's tables as cards, and the table menu's entries that
// open a table's order, take its payment or cancel it.
class TablesController : public QObject
{
    Q_OBJECT
    // One map per table, in state order: "id", "name", "status", "statusText", "peple",
    // "kind" ("free", "seated" or "bill").
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged)
    // The table menu's entries: "id", "title", "description", "icon", "ready".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries CONSTANT)

public:
    explicit TablesController(QObject *parent = nullptr);

    void setServices(TablesServices services);

    [[nodiscard]] QVariantList tables() const { return m_tables; }
    [[nodiscard]] static QVariantList menuEntries();

    // "ວ່າງ" for "1", "ນັ່ງທານ" for "2", "ເຊັກບິນ" for anything else.
    [[nodiscard]] static QString statusText(const QString &status);
    [[nodiscard]] static QString statusKind(const QString &status);

    // A table card was tapped: its menu opens.
    Q_INVOKABLE void openMenu(const QString &tableId);
    // A menu entry was tapped for a table.
    Q_INVOKABLE void runEntry(const QString &entryId, const QString &tableId);
    Q_INVOKABLE static void closeCue();
    // The back button: a click, and the chooser closes.
    Q_INVOKABLE void back();

    // Clears the open order, opens the table and loads its open order documents from the
    // server. False when the server's answer was not a list.
    QCoro::Task<bool> loadOrder(QString tableId);
    // Entry "1": the table's order, back on the sale screen.
    QCoro::Task<> openOrder(QString tableId);
    // Entry "5": the table's order, then the payment screen.
    QCoro::Task<> payTable(QString tableId);
    // Entry "6": after confirmation the server drops the table's order and the table is free.
    QCoro::Task<bool> cancelTable(QString tableId);

Q_SIGNALS:
    void tablesChanged();
    void menuRequested(const QString &tableId);
    void menuCloseRequested();
    // The menu and the chooser close, back to the sale screen.
    void closeRequested();

private:
    void refresh();
    [[nodiscard]] QString store() const;

    TablesServices m_services;
    QVariantList m_tables;
};
