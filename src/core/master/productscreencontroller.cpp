#include "productscreencontroller.h"

#include "api/apirukclient.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QPointer>

#include <exception>
#include <memory>

ProductScreenController::ProductScreenController(QObject *parent)
    : SessionController(parent)
{
}

ProductScreenController::ProductScreenController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void ProductScreenController::sessionBound()
{
    qDebug().noquote() << QStringLiteral("Product Screen Loaded");
    connect(&session()->logic(), &LogicBloc::stateChanged, this,
            [this](LogicBloc::Slices changed) { refresh(int(changed)); });
    refresh(LogicBloc::Catalogue);
}

void ProductScreenController::refresh(int changed)
{
    if (!(changed & LogicBloc::Catalogue))
        return;
    const LogicState &state = session()->logic().state();
    m_model.setProducts(state.products);
    QVariantList chips;
    if (!state.groupmodel.isEmpty()) {
        for (const CategoryItem &c : state.groupmodel.first().categories) {
            chips.append(QVariantMap{{QStringLiteral("id"), c.id},
                                     {QStringLiteral("name"), c.name},
                                     {QStringLiteral("color"), hexToColor(c.color)}});
        }
    }
    if (chips != m_chips) {
        m_chips = std::move(chips);
        Q_EMIT chipsChanged();
    }
}

QVariantList ProductScreenController::chips() const
{
    return m_chips;
}

void ProductScreenController::search(const QString &text)
{
    if (text != m_searchText) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
    if (m_selectedChip != -1) {
        m_selectedChip = -1;
        Q_EMIT selectedChipChanged();
    }
    session()->logic().add(Filterproduct{QStringLiteral("name"), text.trimmed()});
}

void ProductScreenController::selectChip(int index)
{
    PosSound::playClickNotify();
    if (index < 0 || index >= m_chips.size()) {
        m_selectedChip = -1;
        session()->logic().add(Filterproduct{QStringLiteral("name"), QString()});
    } else {
        m_selectedChip = index;
        session()->logic().add(Filterproduct{QStringLiteral("category"),
                                             m_chips.at(index).toMap().value("id").toString()});
    }
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        Q_EMIT searchTextChanged();
    }
    Q_EMIT selectedChipChanged();
}

void ProductScreenController::openProduct(int row)
{
    const ProductModel *p = m_model.productAt(row);
    if (!p)
        return;
    m_selectedIndex = row;
    Q_EMIT selectedIndexChanged();
    session()->navigator().push(
        QStringLiteral("productadd"),
        {{QStringLiteral("mode"), QStringLiteral("edit")}, {QStringLiteral("productId"), p->id}});
    PosSound::playClickNotify();
}

void ProductScreenController::addProduct()
{
    PosSound::playClickNotify();
    session()->navigator().push(QStringLiteral("productadd"),
                                {{QStringLiteral("mode"), QStringLiteral("add")}});
}

void ProductScreenController::requestDelete(int row)
{
    if (const ProductModel *p = m_model.productAt(row))
        confirmAndDelete(*p);
}

QCoro::Task<bool> ProductScreenController::confirmAndDelete(ProductModel product)
{
    auto confirmed = std::make_shared<bool>(false);
    QPointer<ProductScreenController> self(this);
    //: English original; faithful translation. %1: the product's name
    const QString question = tr("Delete the product %1?").arg(product.name);
    //: English original; faithful translation
    const QString title = tr("Delete product");
    co_await ToastUi::showAnimatedConfirmDialogglass(
        question, {}, [confirmed] { *confirmed = true; }, title);
    if (!self || !*confirmed)
        co_return false;
    co_return co_await deleteProduct(std::move(product));
}

QCoro::Task<bool> ProductScreenController::deleteProduct(ProductModel product)
{
    QPointer<LogicBloc> logic(&session()->logic());
    Json answer;
    try {
        answer = co_await ApiRukClient(session()->network()).deletesku(product.id);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("product delete: ") + QString::fromUtf8(e.what());
    }
    const Json *ack = jsonField(answer, "acknowledged");
    if (ack && ack->is_boolean() && ack->get<bool>()) {
        if (logic)
            logic->add(addProductEvent{QStringLiteral("remove"), {product}, {}});
        co_return true;
    }
    //: Thai, Lao and English original
    ToastUi::showGlassPopup(tr("Data not found"), QStringLiteral("error"));
    co_return false;
}
