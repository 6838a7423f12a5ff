#include "salepagecontroller.h"

#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "api/apisaleclient.h"
#include "db/ordermessagedao.h"
#include "feedback/navigatorkey.h"
#include "feedback/saveux.h"
#include "feedback/toastui.h"
#include "keypadentry.h"
#include "models/jsonfields.h"
#include "notify/notifyfood.h"
#include "shell/languagerules.h"
#include "shell/possound.h"
#include "state/carttotals.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QPointer>
#include <QSet>

#include <chrono>

using namespace std::chrono_literals;

namespace {

QList<QPointer<SalePageController>> &controllers()
{
    static QList<QPointer<SalePageController>> all;
    return all;
}

} // namespace

SalePageController::SalePageController(QObject *parent)
    : QObject(parent)
{
    static const bool listening = [] {
        OrderActions::setSavingListener([] {
            for (const QPointer<SalePageController> &c : controllers()) {
                if (c)
                    Q_EMIT c->savingChanged();
            }
        });
        return true;
    }();
    Q_UNUSED(listening);
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(300);
    connect(&m_searchPause, &QTimer::timeout, this, &SalePageController::settleSearch);
    controllers().append(this);
}

SalePageController::~SalePageController()
{
    controllers().removeAll(nullptr);
    controllers().removeAll(this);
}

void SalePageController::setServices(SalePageServices services)
{
    // By handle: the previous holders may already be gone.
    disconnect(m_logicConnection);
    disconnect(m_onlineConnection);
    m_services = std::move(services);
    if (m_services.logic)
        m_logicConnection = connect(m_services.logic, &LogicBloc::stateChanged, this,
                                    &SalePageController::onLogicState);
    if (m_services.online)
        m_onlineConnection = connect(m_services.online, &OnlineBloc::stateChanged, this,
                                     &SalePageController::onOnlineState);
    onLogicState();
    onOnlineState();
}

void SalePageController::start(bool largeScreen)
{
    if (m_largeScreen != largeScreen) {
        m_largeScreen = largeScreen;
        Q_EMIT layoutChanged();
    }
    // The phone bar starts on the first category, the large-screen row on "ທັງໝົດ".
    const int initial = largeScreen ? -1 : 0;
    if (m_selectedCategory != initial) {
        m_selectedCategory = initial;
        Q_EMIT selectedCategoryChanged();
    }
    if (m_started)
        return;
    m_started = true;
    reloadStoredKitchenLines();
}

void SalePageController::reloadStoredKitchenLines()
{
    if (!m_services.messages || !m_services.online)
        return;
    try {
        const QList<NotiOrderOneItem> stored = m_services.messages->getOldestAll();
        if (!stored.isEmpty())
            m_services.online->add(eventOrderMsg{QStringLiteral("add"), stored, {}});
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error loading orders from SQLite: ")
                + QString::fromUtf8(e.what());
    }
}

// ---- state to properties ----

void SalePageController::onLogicState()
{
    if (!m_services.logic)
        return;
    const LogicState &s = m_services.logic->state();
    if (!m_searchPause.isActive())
        m_catalogue.setProducts(s.products);

    if (s.groupmodel != m_groups) {
        m_groups = s.groupmodel;
        Q_EMIT categoriesChanged();
    }
    if (s.ordersdoc.constData() != m_lastDocs.constData() || s.ordersdoc != m_lastDocs) {
        m_lastDocs = s.ordersdoc;
        m_lines.setLines(s.ordersdoc.isEmpty() ? QList<OrderModel>{}
                                               : s.ordersdoc.first().productorders);
        Q_EMIT orderChanged();
    }
    if (s.tableopen != m_lastTable) {
        m_lastTable = s.tableopen;
        Q_EMIT tableChanged();
    }
}

void SalePageController::onOnlineState()
{
    if (!m_services.online)
        return;
    const OnlineState &s = m_services.online->state();
    if (s.orderoflineitem.size() != m_lastOrders || s.notify.size() != m_lastNotify) {
        m_lastOrders = int(s.orderoflineitem.size());
        m_lastNotify = int(s.notify.size());
        Q_EMIT countersChanged();
    }
    if (s.configTableOpen() != m_lastTableMode) {
        m_lastTableMode = s.configTableOpen();
        Q_EMIT tableChanged();
    }
}

QVariantList SalePageController::categories() const
{
    QVariantList out;
    if (m_groups.isEmpty())
        return out;
    for (const CategoryItem &c : m_groups.first().categories) {
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("name"), c.name},
                               {QStringLiteral("color"), c.color}});
    }
    return out;
}

bool SalePageController::hasGroups() const
{
    return !m_groups.isEmpty();
}

int SalePageController::ordersCount() const
{
    return m_services.online ? int(m_services.online->state().orderoflineitem.size()) : 0;
}

int SalePageController::notifyCount() const
{
    return m_services.online ? int(m_services.online->state().notify.size()) : 0;
}

bool SalePageController::hasOrder() const
{
    return !m_lastDocs.isEmpty();
}

QString SalePageController::orderDocId() const
{
    return m_lastDocs.isEmpty() ? QString() : m_lastDocs.first().id;
}

QString SalePageController::dockTotalText() const
{
    return QStringLiteral("₭") + orderTotalText();
}

QString SalePageController::orderAmountText() const
{
    double amount = 0;
    for (const ModelOrderDoc &doc : m_lastDocs)
        amount += doc.amount;
    return formatNumber(amount);
}

QString SalePageController::orderTotalText() const
{
    double total = 0;
    for (const ModelOrderDoc &doc : m_lastDocs)
        total += doc.total;
    return formatNumber(total);
}

QString SalePageController::tableOpen() const
{
    return m_lastTable;
}

QString SalePageController::tableLabel() const
{
    return m_lastTable.isEmpty() ? QStringLiteral("!") : QStringLiteral("ໂຕະ ") + m_lastTable;
}

bool SalePageController::tableMode() const
{
    return m_lastTableMode;
}

// ---- layout ----

bool SalePageController::isLargeScreen(double width, double height)
{
    return std::min(width, height) >= 600;
}

int SalePageController::phoneGridColumns(double width)
{
    return width >= 768 ? 5 : 3;
}

double SalePageController::phoneGridRatio(double width)
{
    if (width >= 1024)
        return 1.0;
    if (width >= 768)
        return 0.8;
    return 0.875;
}

QString SalePageController::sizeClass(double width)
{
    if (width < 600)
        return QStringLiteral("mobile");
    if (width < 1024)
        return QStringLiteral("tablet");
    return QStringLiteral("desktop");
}

void SalePageController::setWindowSize(double width, double height)
{
    const bool large = isLargeScreen(width, height);
    if (large == m_largeScreen)
        return;
    m_largeScreen = large;
    Q_EMIT layoutChanged();
}

// ---- helpers ----

QString SalePageController::store() const
{
    if (!m_services.logic || m_services.logic->state().users.isEmpty())
        return {};
    return m_services.logic->state().users.first().id;
}

QString SalePageController::choose(const QString &th, const QString &lo, const QString &en) const
{
    const QString code = m_services.locale ? m_services.locale() : QStringLiteral("lo");
    return LanguageRules::choose(code, th, lo, en);
}

bool SalePageController::navigate(const QString &route)
{
    return m_services.navigate && m_services.navigate(route);
}

QDateTime SalePageController::now() const
{
    return m_services.clock ? m_services.clock() : QDateTime::currentDateTime();
}

// ---- catalogue ----

void SalePageController::search(const QString &text)
{
    if (m_searchText != text) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
    m_searchPause.start();
    if (m_services.logic)
        m_services.logic->add(Filterproduct{QStringLiteral("name"), text});
}

void SalePageController::settleSearch()
{
    m_searchPause.stop();
    if (m_services.logic)
        m_catalogue.setProducts(m_services.logic->state().products);
}

bool SalePageController::submitSearch(const QString &text)
{
    if (m_largeScreen)
        return true;
    qDebug().noquote() << QStringLiteral("SCANNED: ") + text;
    return false;
}

void SalePageController::selectCategory(int index)
{
    PosSound::playClickNotify();
    const QVariantList all = categories();
    if (index >= all.size())
        return;
    if (index < -1)
        index = -1;
    if (m_selectedCategory != index) {
        m_selectedCategory = index;
        Q_EMIT selectedCategoryChanged();
    }
    if (!m_services.logic)
        return;
    if (index < 0) {
        m_services.logic->add(Filterproduct{QStringLiteral("name"), QString()});
    } else {
        const QString id = all.at(index).toMap().value(QStringLiteral("id")).toString();
        m_services.logic->add(Filterproduct{QStringLiteral("category"), id});
    }
}

bool SalePageController::canAddToCart() const
{
    return !(m_lastTableMode && m_lastTable.isEmpty());
}

bool SalePageController::addToCart(const QString &productId)
{
    for (const ProductModel &p : m_catalogue.products()) {
        if (p.id == productId || (p.id.isEmpty() && p.sku == productId))
            return addToCart(p);
    }
    return false;
}

bool SalePageController::addToCart(const ProductModel &product)
{
    if (!m_services.logic)
        return false;
    if (!canAddToCart()) {
        Q_EMIT focusClearRequested();
        navigate(QStringLiteral("table"));
        return false;
    }
    m_services.logic->add(OrderEventload{QStringLiteral("add"), {}, {product}, {}});
    return true;
}

bool SalePageController::scanned(const QString &code)
{
    if (code.isEmpty() || !m_services.logic)
        return false;
    for (const ProductModel &p : m_services.logic->state().products) {
        for (const PriceUnit &u : p.prices) {
            if (u.unitid == code)
                return navigate(QStringLiteral("orders"));
        }
    }
    return false;
}

void SalePageController::viewList()
{
    PosSound::playClickNotify();
    const bool hasLines
        = std::any_of(m_lastDocs.cbegin(), m_lastDocs.cend(),
                      [](const ModelOrderDoc &d) { return !d.productorders.isEmpty(); });
    if (hasLines) {
        navigate(QStringLiteral("orders"));
        return;
    }
    ToastUi::showGlassPopup(choose(QStringLiteral("ไม่มีรายการที่จะบันทึก"),
                                   QStringLiteral("ບໍ່ມີລາຍການທີ່ຈະບັນທຶກ"),
                                   QStringLiteral("No items to save")),
                            QStringLiteral("error"));
}

void SalePageController::tableButton()
{
    PosSound::playClickNotify();
    Q_EMIT focusClearRequested();
    navigate(QStringLiteral("table"));
}

void SalePageController::notifyfood(const QString &kind)
{
    PosSound::playClickNotify();
    const QString route = notifyfoodRoute(kind);
    if (!route.isEmpty())
        navigate(route);
}

void SalePageController::openRoute(const QString &route)
{
    PosSound::playClickNotify();
    navigate(route);
}

void SalePageController::openTableQr()
{
    PosSound::playClickNotify();
    if (!m_lastTable.isEmpty())
        Q_EMIT tableQrRequested(m_lastTable, store());
}

void SalePageController::closeCue()
{
    PosSound::playClose();
}

void SalePageController::openTools()
{
    Q_EMIT toolsRequested();
}

void SalePageController::loadDataSaleReceiptLater()
{
    PosSound::playClickNotify();
    loadDataSaleReceipt();
}

QCoro::Task<bool> SalePageController::loadDataSaleReceipt()
{
    QPointer<SalePageController> self(this);
    FilterModel filter;
    filter.date2 = now();
    filter.date1 = filter.date2.addSecs(-432000);
    filter.id = QStringLiteral("0");
    ApiSaleClient api(m_services.network);
    const Json answer = co_await api.salereportdoc(filter, store());
    if (!self || !m_services.logic)
        co_return false;
    const Json *items = answer.is_object() ? jsonField(answer, "items") : nullptr;
    if (!items || !items->is_array() || items->empty()) {
        ToastUi::showGlassPopup(QStringLiteral("ບໍ່ພົບຂໍ້ມູນ"), QStringLiteral("error"));
        co_return false;
    }
    m_services.logic->add(AddValueEventAdd{QStringLiteral("receiptdoc"), *items});
    navigate(QStringLiteral("salereceipt"));
    co_return true;
}

// ---- the order ----

void SalePageController::_closeSavingDialogSafe()
{
    SaveUX::closeSavingDialogSafe();
}

void SalePageController::save()
{
    if (!m_services.logic)
        return;
    orderinsertorder(m_services.logic->state().ordersdoc);
}

OrderActions::Services SalePageController::orderServices() const
{
    return {m_services.logic, m_services.online, m_services.network, m_services.messages,
            m_services.clock};
}

QCoro::Task<SalePageController::SaveOutcome>
SalePageController::orderinsertorder(QList<ModelOrderDoc> ordersdoc)
{
    QPointer<SalePageController> self(this);
    std::function<void()> closeOrderScreen;
    if (!m_largeScreen) {
        closeOrderScreen = [self] {
            if (self)
                Q_EMIT self->orderScreenCloseRequested();
        };
    }
    const OrderActions::SaveResult result = co_await OrderActions::orderinsertorder(
        orderServices(), std::move(ordersdoc), std::move(closeOrderScreen));
    if (self && result.kitchenLinesMade)
        Q_EMIT kitchenLinesQueued(result.kitchenLinesQueued);
    if (self && result.outcome != SaveOutcome::Busy && result.outcome != SaveOutcome::NoOrder)
        Q_EMIT orderSaved(result.outcome);
    co_return result.outcome;
}

void SalePageController::removeLine(int row)
{
    const OrderModel *line = m_lines.lineAt(row);
    if (!line || OrderLinesModel::isDivider(*line))
        return;
    deleteItemorders(orderDocId(), *line);
}

QCoro::Task<bool> SalePageController::deleteItemorders(QString documentId, OrderModel line)
{
    LogicBloc *logic = m_services.logic;
    if (!logic)
        co_return false;
    if (line.status == QLatin1String("new")) {
        logic->add(OrderEventload{QStringLiteral("delete"), {}, {}, {line}});
        PosSound::playRemoveNotify();
        co_return true;
    }

    QPointer<SalePageController> self(this);
    m_promptPending = true;
    Q_EMIT quantityPromptChanged();
    Q_EMIT quantityPromptRequested(line.name);
    const QString answer = co_await qCoro(this, &SalePageController::quantityPromptFinished);
    if (!self)
        co_return false;
    m_promptPending = false;
    Q_EMIT quantityPromptChanged();
    if (answer.trimmed().isEmpty())
        co_return false;
    const std::optional<double> asked = parseDecimalNumber(answer);
    // Cancelling a negative or zero quantity would add to a saved line or change nothing.
    if (!asked || *asked <= 0)
        co_return false;

    const bool ok
        = co_await OrderActions::cancelSavedQuantity(orderServices(), documentId, line, *asked);
    co_return ok;
}

void SalePageController::answerQuantityPrompt(const QString &text)
{
    Q_EMIT quantityPromptFinished(text.trimmed());
}

void SalePageController::pay()
{
    gotopayerscreen();
}

QCoro::Task<> SalePageController::gotopayerscreen()
{
    PosSound::playClickNotify();
    if (!m_services.logic || m_services.logic->state().ordersdoc.isEmpty())
        co_return;
    const QList<ModelOrderDoc> docs = m_services.logic->state().ordersdoc;
    if (docs.first().hasUnsavedLine()) {
        co_await orderinsertorder(docs);
        co_return;
    }
    navigate(QStringLiteral("cashpayer"));
}

void SalePageController::editQuantity(int row)
{
    const OrderModel *line = m_lines.lineAt(row);
    if (!line || OrderLinesModel::isDivider(*line))
        return;
    m_editing = *line;
    navigate(QStringLiteral("keyboard"));
}

QString SalePageController::editedLineName() const
{
    return m_editing ? m_editing->name : QString();
}

void SalePageController::confirmQuantity(const QString &entry)
{
    if (!m_editing || !m_services.logic)
        return;
    if (const std::optional<OrderModel> edited = KeypadEntry::editedLine(entry, *m_editing))
        m_services.logic->add(OrderEventload{QStringLiteral("update"), {}, {}, {*edited}});
    m_editing.reset();
}
