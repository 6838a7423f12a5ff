/*
 * Lets the user pick, add, edit and delete product categories, set one kitchen printer for a whole
 * category, and choose a printer from a list. The category rows are a copy of what LogicBloc
 * holds, renewed when its Catalogue slice changes. Edits go the long way round: the server is
 * asked first, an accepted answer is posted to LogicBloc as an event, and its state change brings
 * the new rows back. Server work runs in coroutines that share one busy flag and check after
 * waiting that the objects they use still exist. The printer list is rebuilt by open() and pick()
 * then answers by row.
 */
#include "categoriescontroller.h"

#include "api/apirukclient.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "kitchenprinter.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QPointer>

#include <exception>
#include <stdexcept>

namespace {

// Reads the categories of a "successcate" answer. Anything but an array gives an empty list, so an
// odd answer adds nothing.
QList<CategoryItem> parseCategories(const Json &data)
{
    QList<CategoryItem> out;
    if (!data.is_array())
        return out;
    for (const Json &c : data)
        out.append(CategoryItem::fromJson(c));
    return out;
}

} // namespace

CategoriesController::CategoriesController(QObject *parent)
    : SessionController(parent)
{
}

// The session is bound in the body because a virtual call made while the base class is being built
// would not reach this class's sessionBound().
CategoriesController::CategoriesController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void CategoriesController::sessionBound()
{
    // refresh() stays silent when the rows are equal, yet a product may have changed its printer,
    // so the signal is sent here as well. When the rows did change it goes out twice.
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices changed) {
        if (changed & LogicBloc::Catalogue) {
            refresh();
            // The printers shown follow the products.
            Q_EMIT categoriesChanged();
        }
    });
    connect(session(), &Session::localeChanged, this, &CategoriesController::dockChanged);
    refresh();
    // The highlight starts on the current category, or on the first row.
    const QString current = session()->logic().state().categorieselect;
    // Row 0 stands when no id matches, and also when the list is empty, so m_selected is no proof
    // that a row exists.
    m_selected = 0;
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == current)
            m_selected = int(i);
    }
    Q_EMIT selectedIndexChanged();
}

// Takes the categories of the first group; further groups are not looked at.
QList<CategoryItem> CategoriesController::current() const
{
    const QList<GroupItem> &groups = session()->logic().state().groupmodel;
    return groups.isEmpty() ? QList<CategoryItem>{} : groups.first().categories;
}

void CategoriesController::refresh()
{
    QList<CategoryItem> next = current();
    if (next == m_categories)
        return;
    m_categories = std::move(next);
    Q_EMIT categoriesChanged();
}

// Rows keep the order of m_categories, so a row number from the screen can be handed back to
// select(), startEdit() or removeCategory(). The printer is looked up anew on every read.
QVariantList CategoriesController::categories() const
{
    QVariantList out;
    for (const CategoryItem &c : m_categories) {
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("name"), c.name},
                               {QStringLiteral("color"), hexToColor(c.color)},
                               {QStringLiteral("printer"), sharedPrinter(c.id)}});
    }
    return out;
}

QString CategoriesController::sharedPrinter(const QString &categoryId) const
{
    return session() ? categoryPrinter(session()->logic().masterCatalogue(), categoryId)
                     : QString();
}

// Starts the move without waiting for it; the count is dropped, and a failure reaches the user
// through the popup in assignPrinter().
void CategoriesController::setCategoryPrinter(int index, const QString &printer)
{
    if (index >= 0 && index < m_categories.size())
        assignPrinter(m_categories.at(index).id, printer);
}

// Moves the category's products to the printer one request at a time and returns how many moved,
// or -1 when busy or at the first failure. There is no rollback: if the third of five fails, two
// stay moved and two are not tried. The arguments are taken by value because the caller's strings
// may be gone once the coroutine suspends.
QCoro::Task<int> CategoriesController::assignPrinter(QString categoryId, QString printer)
{
    if (m_busy)
        co_return -1;
    // The controller or the logic may be destroyed during a wait, so both are held weakly, and the
    // network and store are read before the first one.
    QPointer<CategoriesController> self(this);
    QPointer<LogicBloc> logic(&session()->logic());
    QNetworkAccessManager *network = session()->network();
    const QString store = storeIdOf(session()->logic().state());
    // The products are copied out first, since the events posted in the loop can change the
    // catalogue. Those already on the printer are left out and not counted.
    QList<ProductModel> products;
    for (const ProductModel &p : session()->logic().masterCatalogue()) {
        if (p.category == categoryId && p.printer != printer)
            products.append(p);
    }
    setBusy(true);
    int moved = 0;
    for (ProductModel p : std::as_const(products)) {
        p.printer = printer;
        try {
            const Json answer = co_await ApiRukClient(network).uploadImagesMultipart(
                false, QStringLiteral("edit"), {}, p.sku, {}, p.toJson(), store);
            // A refusal by the server is thrown so that it takes the same path as a failed
            // request.
            if (readText(answer, "status") != QLatin1String("success"))
                throw std::runtime_error(readText(answer, "message").toStdString());
            QList<ImageModel> images;
            if (const Json *data = jsonField(answer, "data"); data && data->is_array()) {
                for (const Json &i : *data)
                    images.append(ImageModel::fromJson(i));
            }
            // Recorded after each accepted product, even if this controller is gone, so the local
            // catalogue keeps up with the server.
            if (logic)
                logic->add(addProductEvent{QStringLiteral("edit"), {p}, images});
            ++moved;
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("category printer: ")
                    + QString::fromUtf8(e.what());
            if (self) {
                setBusy(false);
                //: English original; faithful translation. %1: the product, %2: the reason
                ToastUi::showGlassPopup(
                    tr("%1 was not moved: %2").arg(p.name, QString::fromUtf8(e.what())),
                    QStringLiteral("error_outline"));
            }
            co_return -1;
        }
        if (!self)
            co_return moved;
    }
    setBusy(false);
    Q_EMIT categoriesChanged();
    co_return moved;
}

QString CategoriesController::nameError() const
{
    //: English original; faithful translation. Under the categories sheet's name field
    return m_nameRefused ? tr("Please enter the category name") : QString();
}

void CategoriesController::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // The refusal stays until the name is mended.
    if (!m_name.trimmed().isEmpty())
        m_nameRefused = false;
    Q_EMIT dockChanged();
}

void CategoriesController::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT dockChanged();
}

// One flag covers assignPrinter(), saveCategory() and removeCategory(): while one waits for the
// server, the others return at once.
void CategoriesController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QVariantList CategoriesController::palette()
{
    // The Material primaries: red, pink, purple, deep purple, indigo, blue, light blue, cyan,
    // teal, green, light green, lime, yellow, amber, orange, deep orange, brown, grey,
    // blue grey, black.
    static const char *const colours[]
        = {"#F44336", "#E91E63", "#9C27B0", "#673AB7", "#3F51B5", "#2196F3", "#03A9F4",
           "#00BCD4", "#009688", "#4CAF50", "#8BC34A", "#CDDC39", "#FFEB3B", "#FFC107",
           "#FF9800", "#FF5722", "#795548", "#9E9E9E", "#607D8B", "#000000"};
    QVariantList out;
    for (const char *c : colours)
        out.append(QColor(QLatin1String(c)));
    return out;
}

// Alpha comes first, then red, green and blue, two hex digits each and no "#": opaque #F44336
// becomes "FFF44336". The zero padding keeps the length at eight.
QString CategoriesController::wireColor(const QColor &color)
{
    return QStringLiteral("%1%2%3%4")
        .arg(color.alpha(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void CategoriesController::select(int index)
{
    if (index < 0 || index >= m_categories.size())
        return;
    m_selected = index;
    Q_EMIT selectedIndexChanged();
    session()->logic().add(
        gobalStringEvent{QStringLiteral("categoryselect"), m_categories.at(index).id});
}

// Copies the row into the dock fields. The "edit" mode set here is what saveCategory() later sends
// and branches on.
void CategoriesController::startEdit(int index)
{
    if (index < 0 || index >= m_categories.size())
        return;
    const CategoryItem &c = m_categories.at(index);
    m_editId = c.id;
    m_name = c.name;
    m_color = hexToColor(c.color);
    m_mode = QStringLiteral("edit");
    m_nameRefused = false;
    Q_EMIT dockChanged();
}

void CategoriesController::clearDock()
{
    // The edit target stays: only the name, the mode and the colour go back.
    m_name.clear();
    m_mode = QStringLiteral("add");
    m_color = Qt::white;
    m_nameRefused = false;
    Q_EMIT dockChanged();
}

void CategoriesController::close()
{
    PosSound::playClose();
    Q_EMIT closeRequested();
}

GroupItem CategoriesController::groupForSave() const
{
    GroupItem g;
    g.store = storeIdOf(session()->logic().state());
    g.id = QStringLiteral("99");
    g.name = QStringLiteral("all");
    g.categories = {CategoryItem{m_editId, m_name.trimmed(), wireColor(m_color)}};
    return g;
}

// The group's name field carries the category id here, because removeCategory() passes it on as
// the last argument of deletegroupApi().
GroupItem CategoriesController::groupForDelete(const CategoryItem &category) const
{
    GroupItem g;
    g.store = storeIdOf(session()->logic().state());
    g.id = QStringLiteral("99");
    g.name = category.id;
    g.categories = {CategoryItem{category.id, m_name, wireColor(m_color)}};
    return g;
}

void CategoriesController::save()
{
    saveCategory();
}

void CategoriesController::remove(int index)
{
    removeCategory(index);
}

// True means the server answered "success" and the sheet was asked to close. "successcate" also
// changes the state but returns false, clearing the name and leaving the sheet open.
QCoro::Task<bool> CategoriesController::saveCategory()
{
    if (session()->logic().state().users.isEmpty() || m_busy)
        co_return false;
    if (m_name.trimmed().isEmpty()) {
        m_nameRefused = true;
        Q_EMIT dockChanged();
        co_return false;
    }
    // Group and mode are copied before the wait, so typing in the dock meanwhile cannot change
    // what is sent or recorded.
    const GroupItem group = groupForSave();
    const QString mode = m_mode;
    QPointer<CategoriesController> self(this);
    QPointer<LogicBloc> logic(&session()->logic());
    setBusy(true);
    Json answer;
    try {
        answer = co_await ApiRukClient(session()->network()).groupApi(group, mode);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("category save: ") + QString::fromUtf8(e.what());
    }
    if (!self || !logic)
        co_return false;
    setBusy(false);
    const QString status = readText(answer, "status");
    const Json *data = jsonField(answer, "data");
    if (status == QLatin1String("success")) {
        // An added category is taken from the server's answer, while an edit records the group
        // that was sent.
        if (mode == QLatin1String("add")) {
            if (data && data->is_object())
                logic->add(CategoryEvent{QStringLiteral("add"), {GroupItem::fromJson(*data)}, {}});
        } else {
            logic->add(CategoryEvent{QStringLiteral("edit"), {group}, {}});
        }
        Q_EMIT closeRequested();
        co_return true;
    }
    if (status == QLatin1String("successcate")) {
        logic->add(CategoryEvent{
            QStringLiteral("addcate"), {}, data ? parseCategories(*data) : QList<CategoryItem>{}});
        m_name.clear();
        Q_EMIT dockChanged();
    }
    co_return false;
}

QCoro::Task<bool> CategoriesController::removeCategory(int index)
{
    if (index < 0 || index >= m_categories.size() || m_busy)
        co_return false;
    // Built before the wait, as the row number may point at another category once the list is
    // refreshed.
    const GroupItem group = groupForDelete(m_categories.at(index));
    QPointer<CategoriesController> self(this);
    QPointer<LogicBloc> logic(&session()->logic());
    setBusy(true);
    Json answer;
    try {
        answer = co_await ApiRukClient(session()->network())
                     .deletegroupApi(group.store, group.id, group.name);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("category delete: ") + QString::fromUtf8(e.what());
    }
    if (!self || !logic)
        co_return false;
    setBusy(false);
    const bool deleted = readText(answer, "status") == QLatin1String("success");
    if (deleted)
        logic->add(CategoryEvent{QStringLiteral("delete"), {group}, {}});
    // The name field is emptied whether or not the delete succeeded.
    m_name.clear();
    Q_EMIT dockChanged();
    co_return deleted;
}

// ---- the printer chooser --------------------------------------------------------------------

PrinterListController::PrinterListController(QObject *parent)
    : SessionController(parent)
{
}

PrinterListController::PrinterListController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

// The entry for having no printer. pick() recognises it by the id "0", so the id must stay the
// same in both places.
PrinterConfig PrinterListController::noPrinter()
{
    PrinterConfig p;
    p.id = QStringLiteral("0");
    p.name = QStringLiteral("ບໍ່ກຳໜົດປີ້ນເຕີ້");
    p.paperWidth = QStringLiteral("58mm");
    p.port = 9100;
    p.printReceipts = true;
    p.printkitchen = false;
    p.autoPrint = false;
    return p;
}

QString PrinterListController::noPrinterChoice()
{
    return QStringLiteral("ເລືອກປີ້ນເຕີ");
}

QVariantList PrinterListController::printers() const
{
    QVariantList out;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const PrinterConfig &p = m_rows.at(i);
        // Row 0 is the entry open() puts first; its label is translated for display, while the
        // stored name stays as it is.
        const bool fixed = i == 0;
        out.append(QVariantMap{
            {QStringLiteral("id"), p.id},
            //: Lao original; faithful translation. The chooser's entry for no kitchen printer
            {QStringLiteral("name"), fixed ? tr("No printer") : p.name},
            {QStringLiteral("detail"), p.model + p.ipAddress},
            {QStringLiteral("highlighted"), i == m_highlighted}});
    }
    return out;
}

// The search starts at row 1 and stops at the first match. An empty or unknown name, such as that
// of a removed printer, leaves row 0 highlighted.
void PrinterListController::open(const QString &currentName)
{
    m_rows = {noPrinter()};
    if (session())
        m_rows += session()->logic().state().printers;
    m_highlighted = 0;
    for (qsizetype i = 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).name == currentName) {
            m_highlighted = int(i);
            break;
        }
    }
    Q_EMIT printersChanged();
}

// Returns and signals the chosen name; for the "0" entry that is noPrinterChoice(), not the label
// shown in the list. A row out of range gives an empty string and no signal.
QString PrinterListController::pick(int index)
{
    if (index < 0 || index >= m_rows.size())
        return {};
    m_highlighted = index;
    Q_EMIT printersChanged();
    const PrinterConfig &p = m_rows.at(index);
    const QString name = p.id == QLatin1String("0") ? noPrinterChoice() : p.name;
    Q_EMIT chosen(name);
    return name;
}
