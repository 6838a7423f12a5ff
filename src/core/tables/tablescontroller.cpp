#include "tablescontroller.h"

#include "api/apiclient.h"
#include "db/configdatabase.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "shell/possound.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"

#include <QPointer>

#include <exception>
#include <memory>

namespace {

// The menu entries this screen runs; the others belong to screens still to come.
bool entryReady(const QString &id)
{
    return id == QLatin1String("1") || id == QLatin1String("5") || id == QLatin1String("6");
}

} // namespace

TablesController::TablesController(QObject *parent)
    : QObject(parent)
{
}

void TablesController::setServices(TablesServices services)
{
    m_services = std::move(services);
    if (m_services.logic)
        connect(m_services.logic, &LogicBloc::stateChanged, this, &TablesController::refresh);
    refresh();
}

QString TablesController::statusText(const QString &status)
{
    if (status == QLatin1String("1"))
        return QStringLiteral("ວ່າງ");
    if (status == QLatin1String("2"))
        return QStringLiteral("ນັ່ງທານ");
    return QStringLiteral("ເຊັກບິນ");
}

QString TablesController::statusKind(const QString &status)
{
    if (status == QLatin1String("1"))
        return QStringLiteral("free");
    if (status == QLatin1String("2"))
        return QStringLiteral("seated");
    return QStringLiteral("bill");
}

QVariantList TablesController::menuEntries()
{
    QVariantList out;
    for (const MenuItem &item : ConfigDatabase::menuItems()) {
        out.append(QVariantMap{{QStringLiteral("id"), item.id},
                               {QStringLiteral("title"), item.title},
                               {QStringLiteral("description"), item.description},
                               {QStringLiteral("icon"), item.icon},
                               {QStringLiteral("ready"), entryReady(item.id)}});
    }
    return out;
}

void TablesController::refresh()
{
    if (!m_services.logic)
        return;
    QVariantList next;
    for (const TableModel &t : m_services.logic->state().tables) {
        next.append(QVariantMap{{QStringLiteral("id"), t.id},
                                {QStringLiteral("name"), t.name},
                                {QStringLiteral("status"), t.status},
                                {QStringLiteral("statusText"), statusText(t.status)},
                                {QStringLiteral("peple"), t.peple},
                                {QStringLiteral("kind"), statusKind(t.status)}});
    }
    if (next == m_tables)
        return;
    m_tables = std::move(next);
    Q_EMIT tablesChanged();
}

QString TablesController::store() const
{
    const LogicState &state = m_services.logic->state();
    return state.users.isEmpty() ? QString() : state.users.first().id;
}

void TablesController::openMenu(const QString &tableId)
{
    Q_EMIT menuRequested(tableId);
}

void TablesController::closeCue()
{
    PosSound::playClose();
}

void TablesController::back()
{
    PosSound::playClickNotify();
    Q_EMIT closeRequested();
}

void TablesController::runEntry(const QString &entryId, const QString &tableId)
{
    if (!entryReady(entryId))
        return;
    PosSound::playClickNotify();
    if (entryId == QLatin1String("1"))
        openOrder(tableId);
    else if (entryId == QLatin1String("5"))
        payTable(tableId);
    else if (entryId == QLatin1String("6"))
        cancelTable(tableId);
}

QCoro::Task<bool> TablesController::loadOrder(QString tableId)
{
    QPointer<TablesController> self(this);
    LogicBloc *logic = m_services.logic;
    logic->add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
    logic->add(isTableLoad{tableId});
    ApiClient api(m_services.network);
    const Json answer = co_await api.getordersApi(tableId, store());
    if (!self || !answer.is_array())
        co_return false;
    QList<ModelOrderDoc> docs;
    for (const Json &doc : answer) {
        try {
            docs.append(ModelOrderDoc::fromJson(doc));
        } catch (const std::exception &e) {
            logapp(QStringLiteral("order of table ") + tableId + QStringLiteral(" unreadable: ")
                   + QString::fromUtf8(e.what()));
        }
    }
    logic->add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
    co_return true;
}

QCoro::Task<> TablesController::openOrder(QString tableId)
{
    QPointer<TablesController> self(this);
    co_await loadOrder(tableId);
    if (self)
        Q_EMIT closeRequested();
}

QCoro::Task<> TablesController::payTable(QString tableId)
{
    QPointer<TablesController> self(this);
    co_await loadOrder(tableId);
    if (!self)
        co_return;
    Q_EMIT menuCloseRequested();
    if (m_services.navigate)
        m_services.navigate(QStringLiteral("cashpayer"));
}

QCoro::Task<bool> TablesController::cancelTable(QString tableId)
{
    QPointer<TablesController> self(this);
    // The answer outlives this frame's suspension in a shared flag; no temporaries cross the
    // await (GCC 12 mishandles them there).
    const auto confirmed = std::make_shared<bool>(false);
    const QString message
        = QStringLiteral("ທ່ານຕ້ອງການຍົກເລີກໂຕ໋ະ ") + tableId + QStringLiteral(" ແທ້ບໍ່?");
    const ToastUi::Action onConfirm = [confirmed] { *confirmed = true; };
    QCoro::Task<> asking = ToastUi::showAnimatedConfirmDialogglass(
        message, {}, onConfirm, QStringLiteral("ຢືນຢັນການຍົກເລີກ"));
    co_await asking;
    if (!self || !*confirmed)
        co_return false;
    ApiClient api(m_services.network);
    const Json answer = co_await api.deleteOrderDocApi(tableId, store());
    if (!self || !(answer.is_object() && answer.value("success", Json()) == Json(true)))
        co_return false;
    TableModel freed;
    freed.id = tableId;
    freed.list = 0;
    freed.total = 0;
    freed.status = QStringLiteral("1");
    m_services.logic->add(TableEventload{QStringLiteral("update"), {freed}});
    m_services.logic->add(ClearOrderEventload{});
    Q_EMIT menuCloseRequested();
    co_return true;
}
