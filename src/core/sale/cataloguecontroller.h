#pragma once

#include "cataloguemodel.h"
#include "models/groupitem.h"
#include "session/sessioncontroller.h"

#include <QTimer>
#include <QVariantList>

// The catalogue of the sale page: the product grid, the category chips, the search field and
// adding a product to the order.
class CatalogueController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(CatalogueModel *catalogue READ catalogue CONSTANT)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY categoriesChanged)
    Q_PROPERTY(int selectedCategory READ selectedCategory NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // False while table mode is on and no table is open: a tap then opens the table chooser.
    Q_PROPERTY(bool canAddToCart READ canAddToCart NOTIFY canAddToCartChanged)

public:
    explicit CatalogueController(QObject *parent = nullptr);
    explicit CatalogueController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] CatalogueModel *catalogue() { return &m_catalogue; }
    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] bool hasGroups() const { return !m_groups.isEmpty(); }
    [[nodiscard]] int selectedCategory() const { return m_selectedCategory; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] bool canAddToCart() const;

    // The chip highlight starts on the first category in the phone layout and on "ທັງໝົດ"
    // in the large-screen row.
    Q_INVOKABLE void startLayout(bool largeScreen);

    // A change of the search text filters by name at once; the grid follows 300 ms after the
    // last change, so a fast typist does not redraw it on every keystroke.
    Q_INVOKABLE void search(const QString &text);
    // Brings the grid to the current filter now instead of after the search pause.
    Q_INVOKABLE void settleSearch();
    // index -1 is the all-categories chip.
    Q_INVOKABLE void selectCategory(int index);

    // The tap on a card. With table mode on and no table open, the table chooser opens and
    // nothing is added (returns false).
    Q_INVOKABLE bool addToCart(const QString &productId);
    // A barcode scanned on the sale screen: the product with a unit of that id goes into the
    // order, whatever the catalogue shows. False when no product has it.
    Q_INVOKABLE bool addScanned(const QString &code);
    bool addToCart(const ProductModel &product);

Q_SIGNALS:
    void categoriesChanged();
    void selectedCategoryChanged();
    void searchTextChanged();
    void canAddToCartChanged();
    // The keyboard focus should leave the search field.
    void focusClearRequested();

protected:
    void sessionBound() override;

private:
    void onLogicState(int changed);
    void onOnlineState();

    CatalogueModel m_catalogue;
    QTimer m_searchPause;
    QList<GroupItem> m_groups;
    int m_selectedCategory = 0;
    QString m_searchText;
    bool m_canAdd = true;
};
