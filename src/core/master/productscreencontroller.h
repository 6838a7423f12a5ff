#pragma once

#include "productlistmodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QVariantList>

// The products page: the catalogue as cards, the category chips and the search of its
// header (on the sale screen's filter rules), opening the editor, and deleting a product.
class ProductScreenController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)
    // The first group's categories: "id", "name".
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // -1: the all-categories chip.
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY selectedChipChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // What the last import or export did, or why it stopped; empty before any.
    Q_PROPERTY(QString csvMessage READ csvMessage NOTIFY csvMessageChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)

public:
    explicit ProductScreenController(QObject *parent = nullptr);
    explicit ProductScreenController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] ProductListModel *products() { return &m_model; }
    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] int selectedChip() const { return m_selectedChip; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] QString csvMessage() const { return m_csvMessage; }
    [[nodiscard]] bool importing() const { return m_importing; }

    // The whole catalogue as CSV (one row per price unit), whole or not at all; a message says
    // where it went. False when the file cannot be written.
    Q_INVOKABLE bool exportCsv(const QUrl &file);
    // The name the export's save dialog proposes.
    Q_INVOKABLE QString exportName() const;
    Q_INVOKABLE void importCsv(const QUrl &file);
    // Reads and checks the whole file first: a bad line stops it before anything is sent.
    // Then saves each product, one after the other: a code the catalogue has updates that
    // product (its pictures stay), a new code adds one. The number saved, or -1 when the file
    // was refused or a save failed (those before it stay saved).
    QCoro::Task<int> importFile(QString path);

    // Filters by name, code or unit id as the sale screen does; the list follows at once.
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void selectChip(int index);
    // A card was tapped: the editor opens on it.
    Q_INVOKABLE void openProduct(int row);
    // The "+" button: the editor opens on a new product.
    Q_INVOKABLE void addProduct();
    // The card's delete action: asks first, then deletes on the server.
    Q_INVOKABLE void requestDelete(int row);

    // Deletes without asking; true when the server deleted it.
    QCoro::Task<bool> deleteProduct(ProductModel product);
    // Asks, then deletes; false when the cashier declined or the delete failed.
    QCoro::Task<bool> confirmAndDelete(ProductModel product);

Q_SIGNALS:
    void chipsChanged();
    void selectedChipChanged();
    void selectedIndexChanged();
    void searchTextChanged();
    void csvMessageChanged();
    void importingChanged();

protected:
    void sessionBound() override;

private:
    void refresh(int changed);
    void setCsvMessage(const QString &text);

    ProductListModel m_model;
    QVariantList m_chips;
    int m_selectedChip = -1;
    int m_selectedIndex = -1;
    QString m_searchText;
    QString m_csvMessage;
    bool m_importing = false;
};
