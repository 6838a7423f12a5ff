/*
 * Sits between the sale page and the session: what the user does goes to the logic bloc as events,
 * and the bloc's state changes come back through onLogicState into the catalogue model and the
 * category list. While the search pause runs, new products are held back from the grid, and
 * settleSearch fetches them from the state at the end. Taps and scans both finish in
 * addToCart(product), which checks that a table is open when table mode needs one.
 */
#include "cataloguecontroller.h"

#include "feedback/possound.h"
#include "session/session.h"

CatalogueController::CatalogueController(QObject *parent)
    : SessionController(parent)
{
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(300);
    connect(&m_searchPause, &QTimer::timeout, this, &CatalogueController::settleSearch);
}

CatalogueController::CatalogueController(Session &session, QObject *parent)
    : CatalogueController(parent)
{
    setSession(&session);
}

void CatalogueController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this,
            [this](LogicBloc::Slices changed) { onLogicState(int(changed)); });
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &CatalogueController::onOnlineState);
    // -1 has every bit set, so this first call takes over every slice of the present state; the
    // signals only tell of later changes.
    onLogicState(-1);
    onOnlineState();
}

void CatalogueController::onLogicState(int changed)
{
    const LogicState &s = session()->logic().state();
    if (changed & LogicBloc::Catalogue) {
        // Nothing is lost by skipping this during the pause, as settleSearch reads the products
        // from the state again.
        if (!m_searchPause.isActive())
            m_catalogue.setProducts(s.products);
        if (s.groupmodel != m_groups) {
            m_groups = s.groupmodel;
            Q_EMIT categoriesChanged();
        }
    }
    // canAddToCart also depends on the open table, which is in the logic state, so it can change
    // without any news from the online bloc.
    if (changed & LogicBloc::Orders)
        onOnlineState();
}

void CatalogueController::onOnlineState()
{
    const bool can = canAddToCart();
    if (can == m_canAdd)
        return;
    m_canAdd = can;
    Q_EMIT canAddToCartChanged();
}

QVariantList CatalogueController::categories() const
{
    QVariantList out;
    if (m_groups.isEmpty())
        return out;
    // Only the first group's categories become chips.
    for (const CategoryItem &c : m_groups.first().categories) {
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("name"), c.name},
                               {QStringLiteral("color"), c.color}});
    }
    return out;
}

bool CatalogueController::canAddToCart() const
{
    if (!session())
        return false;
    const bool tableMode = session()->online().state().configTableOpen();
    return !(tableMode && session()->logic().state().tableopen.isEmpty());
}

void CatalogueController::startLayout(bool largeScreen)
{
    const int initial = largeScreen ? -1 : 0;
    if (m_selectedCategory == initial)
        return;
    m_selectedCategory = initial;
    Q_EMIT selectedCategoryChanged();
}

void CatalogueController::search(const QString &text)
{
    if (m_searchText != text) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
    // Starting a running timer begins its 300 ms again. It starts before the event is sent, so a
    // state change that follows at once already finds the pause active.
    m_searchPause.start();
    if (session())
        session()->logic().add(Filterproduct{QStringLiteral("name"), text});
}

void CatalogueController::settleSearch()
{
    // When called before the timer has run out, this ends the pause, so later state changes reach
    // the grid directly again.
    m_searchPause.stop();
    if (session())
        m_catalogue.setProducts(session()->logic().state().products);
}

void CatalogueController::selectCategory(int index)
{
    PosSound::playClickNotify();
    const QVariantList all = categories();
    // An index past the last category is ignored, while anything below -1 counts as -1.
    if (index >= all.size())
        return;
    if (index < -1)
        index = -1;
    if (m_selectedCategory != index) {
        m_selectedCategory = index;
        Q_EMIT selectedCategoryChanged();
    }
    // The filter is sent even if the chip was already selected, because a search may have replaced
    // it in the meantime.
    if (!session())
        return;
    if (index < 0) {
        session()->logic().add(Filterproduct{QStringLiteral("name"), QString()});
    } else {
        const QString id = all.at(index).toMap().value(QStringLiteral("id")).toString();
        session()->logic().add(Filterproduct{QStringLiteral("category"), id});
    }
}

bool CatalogueController::addToCart(const QString &productId)
{
    for (const ProductModel &p : m_catalogue.products()) {
        // The code is compared only for products without an id, so a code that happens to equal
        // another product's id picks the right one by id.
        if (p.id == productId || (p.id.isEmpty() && p.sku == productId))
            return addToCart(p);
    }
    return false;
}

bool CatalogueController::addScanned(const QString &code)
{
    if (code.isEmpty() || !session())
        return false;
    for (const ProductModel &p : session()->logic().state().products) {
        for (const PriceUnit &u : p.prices) {
            if (u.unitid == code)
                return addToCart(p);
        }
    }
    return false;
}

bool CatalogueController::addToCart(const ProductModel &product)
{
    if (!session())
        return false;
    if (!canAddToCart()) {
        Q_EMIT focusClearRequested();
        session()->navigator().push(QStringLiteral("table"));
        return false;
    }
    // True means that the event was handed to the logic bloc; the order itself changes through its
    // state.
    session()->logic().add(OrderEventload{QStringLiteral("add"), {}, {product}, {}});
    return true;
}
