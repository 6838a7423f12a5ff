/*
 * Keeps the products page in step with the session's LogicBloc: state changes pass through refresh
 * into the list model and the chips, while filters, deletions and imports go back as events.
 * Server work runs in coroutines that can outlive the page, so they hold QPointers and test them
 * after waiting. The state hears of a deletion or a save only once the server has confirmed it. An
 * import settles every unknown code with the server before its first upload, then sends the
 * products one by one.
 */
#include "productscreencontroller.h"

#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "catalogcsv.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QFile>
#include <QPointer>

#include <exception>
#include <memory>
#include <stdexcept>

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
    // The state may already be filled and send no further signal, so the first fill is asked for
    // by hand.
    refresh(LogicBloc::Catalogue);
}

void ProductScreenController::refresh(int changed)
{
    // The argument is a set of bits; changes that leave the catalogue alone end here.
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
    // Comparing first spares the view from rebuilding its chips on each catalogue change.
    if (chips != m_chips) {
        m_chips = std::move(chips);
        Q_EMIT chipsChanged();
    }
}

QVariantList ProductScreenController::chips() const
{
    return m_chips;
}

// The text is kept as typed and only the filter is trimmed: " tea " stays in the field while "tea"
// is searched. The chip is reset here directly, because selectChip would clear the text and send a
// filter of its own.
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
    // Any index outside the chips means all categories: with three chips, 3 and -1 both end as -1
    // and an empty name filter.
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
    // The product is passed by value, so the coroutine owns a copy and a list refresh during the
    // question cannot take it away. The task is not awaited; it runs on by itself.
    if (const ProductModel *p = m_model.productAt(row))
        confirmAndDelete(*p);
}

QCoro::Task<bool> ProductScreenController::confirmAndDelete(ProductModel product)
{
    // The flag is shared with the dialog's callback, so it stays valid whichever of the two ends
    // first. Closing the dialog without confirming leaves it false.
    auto confirmed = std::make_shared<bool>(false);
    QPointer<ProductScreenController> self(this);
    //: English original; faithful translation. %1: the product's name
    const QString question = tr("Delete the product %1?").arg(product.name);
    //: English original; faithful translation
    const QString title = tr("Delete product");
    // Named before the await: a lambda holding a shared pointer, made in a co_await's
    // arguments, is destroyed twice by GCC 12 and corrupts the heap.
    const std::function<void()> onConfirm = [confirmed] { *confirmed = true; };
    co_await ToastUi::showAnimatedConfirmDialogglass(question, {}, onConfirm, title);
    // If the page went away during the question, nothing is deleted, even after a yes.
    if (!self || !*confirmed)
        co_return false;
    co_return co_await deleteProduct(std::move(product));
}

QCoro::Task<bool> ProductScreenController::deleteProduct(ProductModel product)
{
    // Taken before the wait, since nothing after it may use this object: the deletion must reach
    // the state even if the page has closed meanwhile.
    QPointer<LogicBloc> logic(&session()->logic());
    Json answer;
    try {
        answer = co_await ApiRukClient(session()->network()).deletesku(product.id);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("product delete: ") + QString::fromUtf8(e.what());
    }
    const Json *ack = jsonField(answer, "acknowledged");
    // Only a JSON true counts as deleted; the text "true" or the number 1 ends in the error popup,
    // and the product stays in the list.
    if (ack && ack->is_boolean() && ack->get<bool>()) {
        if (logic)
            logic->add(addProductEvent{QStringLiteral("remove"), {product}, {}});
        co_return true;
    }
    //: Thai, Lao and English original
    ToastUi::showGlassPopup(tr("Data not found"), QStringLiteral("error"));
    co_return false;
}

void ProductScreenController::setCsvMessage(const QString &text)
{
    if (text == m_csvMessage)
        return;
    m_csvMessage = text;
    Q_EMIT csvMessageChanged();
}

bool ProductScreenController::exportCsv(const QUrl &file)
{
    // An address that is not a local file URL is used as text, so a plain path such as "out.csv"
    // works too.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // The catalogue is read from the bloc because m_model leaves out products without a category.
    const QList<ProductModel> products = session()->logic().masterCatalogue();
    if (!CatalogCsv::save(path, products)) {
        //: English original; faithful translation. %1: the file
        setCsvMessage(tr("Cannot write %1.").arg(path));
        ToastUi::showGlassPopup(m_csvMessage, QStringLiteral("error_outline"));
        return false;
    }
    //: English original; faithful translation. %1: how many products, %2: the file
    setCsvMessage(tr("%1 products written to %2.").arg(products.size()).arg(path));
    ToastUi::showSuccessToast(m_csvMessage);
    return true;
}

QString ProductScreenController::exportName() const
{
    // The dialog may ask for a name before a session is bound; the system date then stands in for
    // the session's.
    return CatalogCsv::fileName(session() ? session()->now().date() : QDate::currentDate());
}

void ProductScreenController::importCsv(const QUrl &file)
{
    importFile(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

QCoro::Task<int> ProductScreenController::importFile(QString path)
{
    // A second call during an import returns at once without a message. Nothing waits between this
    // test and setting the flag, so two imports cannot both pass.
    if (m_importing)
        co_return -1;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        //: English original; faithful translation. %1: the file
        setCsvMessage(tr("Cannot read %1.").arg(path));
        ToastUi::showGlassPopup(m_csvMessage, QStringLiteral("error_outline"));
        co_return -1;
    }
    const QList<ProductModel> till = session()->logic().masterCatalogue();
    const CatalogCsv::Result read = CatalogCsv::read(in.readAll(), till);
    // Uses this object, so after a wait it may be called only once self has been tested.
    const auto refuse = [this](const QStringList &lines) {
        //: English original; faithful translation. Followed by one line per problem
        setCsvMessage(tr("Nothing was imported. These lines cannot go:") + QLatin1Char('\n')
                      + lines.join(QLatin1Char('\n')));
        ToastUi::showGlassPopup(m_csvMessage, QStringLiteral("error_outline"));
    };
    if (read.error) {
        QStringList lines;
        for (const CatalogCsv::Error &e : read.errors)
            lines << e.text();
        refuse(lines);
        co_return -1;
    }
    QPointer<ProductScreenController> self(this);
    QPointer<LogicBloc> logic(&session()->logic());
    // The network and the store are fetched once, before the first wait: the whole import goes to
    // one store even if the state changes on the way.
    QNetworkAccessManager *network = session()->network();
    const QString store = storeIdOf(session()->logic().state());
    QHash<QString, ProductModel> known;
    for (const ProductModel &p : till)
        known.insert(p.sku, p);
    // From here on, every exit with the page still alive must call finish, or the flag would stay
    // set and block later imports. Exits with self gone must not call it.
    m_importing = true;
    Q_EMIT importingChanged();
    const auto finish = [this] {
        m_importing = false;
        Q_EMIT importingChanged();
    };

    // A code the till does not know may be the server's all the same: a save whose answer
    // was lost. The server is asked before anything is sent, and such a product is updated
    // rather than added a second time (which the server refuses as a duplicate code).
    QStringList problems;
    QList<ProductModel> learnt;
    for (const ProductModel &row : read.products) {
        if (known.contains(row.sku))
            continue;
        const Json check = co_await ApiRukClient(network).checksku(store, row.sku);
        if (!self)
            co_return -1;
        // Only "duplicated" and "error" are dealt with; after any other status the code stays out
        // of known, and the upload loop adds it as new.
        const QString status = readText(check, "status");
        if (status == QLatin1String("duplicated")) {
            std::optional<ProductModel> found;
            try {
                const ProductPage page
                    = co_await ApiClient(network).listProductsTyped(store, 1, 20, row.sku);
                // The answer may hold other products as well, so only an item with exactly this
                // code is taken.
                for (const ProductModel &p : page.items) {
                    if (p.sku == row.sku)
                        found = p;
                }
            } catch (const std::exception &e) {
                qDebug().noquote() << QStringLiteral("[Import] ") + row.sku
                        + QStringLiteral(" could not be read back: ") + QString::fromUtf8(e.what());
            }
            // Tested after the try block so that it covers both a good answer and a failed one
            // before members are used again.
            if (!self)
                co_return -1;
            if (found) {
                known.insert(row.sku, *found);
                learnt.append(*found);
            } else {
                //: English original; faithful translation. %1: the product code
                problems << tr("%1: the server already has this product code and could not "
                               "give it back.")
                                .arg(row.sku);
            }
        } else if (status == QLatin1String("error")) {
            //: English original; faithful translation. %1: the product code, %2: the reason
            problems << tr("%1: the server could not say whether the code is free: %2")
                            .arg(row.sku, readText(check, "message"));
        }
    }
    // Problems are collected over all rows, so the user sees them together and nothing has been
    // uploaded yet.
    if (!problems.isEmpty()) {
        finish();
        refuse(problems);
        co_return -1;
    }
    // These products are now in known and will be sent as edits, so the state must have them
    // before the edit events arrive.
    if (logic && !learnt.isEmpty())
        logic->add(addProductEvent{QStringLiteral("add"), learnt, {}});

    int saved = 0;
    for (const ProductModel &row : read.products) {
        const auto existing = known.constFind(row.sku);
        const bool update = existing != known.cend();
        // An update starts from the known product and takes over only the fields below, so its id
        // and pictures survive. If the till has A1 at 10 and the file says 12, the same product is
        // sent with 12.
        ProductModel p = update ? *existing : row;
        if (update) {
            p.name = row.name;
            p.category = row.category;
            p.printer = row.printer;
            p.coste = row.coste;
            p.salePrice = row.salePrice;
            p.prices = row.prices;
        }
        try {
            const Json answer = co_await ApiRukClient(network).uploadImagesMultipart(
                true, update ? QStringLiteral("edit") : QStringLiteral("add"), {}, p.sku, {},
                p.toJson(), store);
            // A refusal is turned into an exception so that it ends in the same place as a failed
            // connection.
            if (readText(answer, "status") != QLatin1String("success"))
                throw std::runtime_error(readText(answer, "message").toStdString());
            const Json *data = jsonField(answer, "data");
            // For an update the answer's data is read as pictures, for an addition as products.
            // The test is on logic, not self, so the state learns of a save even when the page is
            // gone.
            if (logic && update) {
                QList<ImageModel> images;
                if (data && data->is_array()) {
                    for (const Json &i : *data)
                        images.append(ImageModel::fromJson(i));
                }
                logic->add(addProductEvent{QStringLiteral("edit"), {p}, images});
            } else if (logic) {
                QList<ProductModel> added;
                if (data && data->is_array()) {
                    for (const Json &j : *data)
                        added.append(ProductModel::fromJson(j));
                }
                logic->add(addProductEvent{QStringLiteral("add"), added, {}});
            }
            ++saved;
        } catch (const std::exception &e) {
            // The first failure ends the import. If the third of five products fails, the message
            // counts 2 saved, the last two are never sent and the result is -1. On a second run
            // the saved codes are found in the catalogue or by the server check, and become
            // updates.
            if (self) {
                finish();
                //: English original; faithful translation
                const QString again = tr("Import the same file again to save the rest.");
                //: English original; faithful translation. %1: saved so far, %2: the product's
                //: code, %3: the reason
                setCsvMessage(tr("%1 products saved; %2 was not: %3")
                                  .arg(saved)
                                  .arg(p.sku, QString::fromUtf8(e.what()))
                              + QLatin1Char('\n') + again);
                ToastUi::showGlassPopup(m_csvMessage, QStringLiteral("error_outline"));
            }
            co_return -1;
        }
        // With the page closed, the remaining products are not sent; the result is the number
        // saved up to here.
        if (!self)
            co_return saved;
    }
    finish();
    //: English original; faithful translation. %1: how many products
    setCsvMessage(tr("%1 products imported.").arg(saved));
    co_return saved;
}
