/*
 * Holds the product form while a product is added or edited, checks it, and uploads it with its
 * pictures. Form values live here as typed text, while the chosen category, the catalogue and the
 * printers are read from the session's LogicBloc, whose changes refresh the form. Saving goes
 * through validateLocal, then checkCode, then productToSave and the upload, and the result returns
 * to the bloc as an event. m_rows, m_fields and m_rowErrors describe the same packaging rows by
 * index, so they must grow and shrink together. The coroutines can outlive the editor, so they
 * test a QPointer to it after waiting before they touch members.
 */
#include "producteditcontroller.h"

#include "api/apierror.h"
#include "api/apirukclient.h"
#include "categoriescontroller.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/progressnotifier.h"
#include "feedback/toastui.h"
#include "kitchenprinter.h"
#include "models/jsonfields.h"
#include "scanner/camerastill.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

QString numberText(double v)
{
    return doubleText(v);
}

} // namespace

ProductEditController::ProductEditController(QObject *parent)
    : SessionController(parent)
{
}

ProductEditController::ProductEditController(Session &session, QObject *parent)
    : SessionController(parent)
{
    // Runs in the body, when the members already have their defaults, because binding a session
    // may fill the form at once.
    setSession(&session);
}

void ProductEditController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices c) {
        if (c & LogicBloc::Catalogue)
            Q_EMIT categoryChanged();
        // The default printer is worked out from both the catalogue and the printer list, so a
        // change in either one can alter it.
        if (c & (LogicBloc::Catalogue | LogicBloc::Printers)) {
            followCategoryPrinter();
            // The note follows the till's printers.
            Q_EMIT fieldsChanged();
        }
    });
    connect(session(), &Session::localeChanged, this, &ProductEditController::fieldsChanged);
    // At most one of these two calls has an effect: load works in "edit" mode and
    // followCategoryPrinter in "add" mode.
    load();
    followCategoryPrinter();
    // The screen may have read the category before the session arrived.
    Q_EMIT categoryChanged();
}

void ProductEditController::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    // Mode and product id may be set in either order, and before or after the session: each of
    // them calls load, which does nothing until all three are there.
    load();
}

void ProductEditController::setProductId(const QString &id)
{
    if (id == m_productId)
        return;
    m_productId = id;
    Q_EMIT modeChanged();
    load();
}

// Fills the form from the product once it is known (edit mode).
void ProductEditController::load()
{
    // When the id is not in the catalogue, the loop below ends without a match and the form keeps
    // what it had.
    if (!session() || m_mode != QLatin1String("edit") || m_productId.isEmpty())
        return;
    for (const ProductModel &p : session()->logic().masterCatalogue()) {
        if (p.id != m_productId)
            continue;
        // The untouched copy supplies the id for the save and the picture list that
        // removedPictureIds compares with.
        m_original = p;
        // The code is not edited, but the save names the product by it.
        m_code = p.sku;
        m_name = p.name;
        m_description = p.description;
        m_cost = numberText(p.coste);
        m_salePrice = numberText(p.salePrice);
        m_printer = p.printer;
        m_rows = p.prices;
        // Emptied first, since load can run again for another product and the texts must match the
        // new rows one to one.
        m_fields.clear();
        for (const PriceUnit &u : std::as_const(m_rows))
            m_fields.append({numberText(u.price), numberText(u.unitq)});
        // One empty entry per row: no row shows an error until validateLocal has run.
        m_rowErrors = QVariantList(m_rows.size());
        m_pictures = p.images;
        m_cover = 0;
        // The category is not a field of the form. categoryId reads the selection from the bloc,
        // so the product's own category has to be selected there or the save would use whichever
        // was current.
        if (!p.category.isEmpty())
            session()->logic().add(gobalStringEvent{QStringLiteral("categoryselect"), p.category});
        Q_EMIT fieldsChanged();
        Q_EMIT unitsChanged();
        Q_EMIT picturesChanged();
        return;
    }
}

void ProductEditController::setCode(const QString &v)
{
    if (v == m_code)
        return;
    m_code = v;
    Q_EMIT fieldsChanged();
}

void ProductEditController::setName(const QString &v)
{
    if (v == m_name)
        return;
    m_name = v;
    Q_EMIT fieldsChanged();
}

void ProductEditController::setCost(const QString &v)
{
    if (v == m_cost)
        return;
    m_cost = v;
    Q_EMIT fieldsChanged();
}

void ProductEditController::setSalePrice(const QString &v)
{
    if (v == m_salePrice)
        return;
    m_salePrice = v;
    Q_EMIT fieldsChanged();
}

void ProductEditController::setPrinter(const QString &v)
{
    // A printer picked in the chooser stays, whatever category is chosen afterwards.
    m_printerChosen = true;
    // The flag is set before this test, so picking the printer that is already shown also stops it
    // from following the category.
    if (v == m_printer)
        return;
    m_printer = v;
    Q_EMIT fieldsChanged();
}

void ProductEditController::followCategoryPrinter()
{
    // An edited product keeps its stored printer, and a printer picked by hand is not replaced.
    if (!session() || m_mode != QLatin1String("add") || m_printerChosen)
        return;
    // If all products of the current category name "K1" and the till has "K1", a new product gets
    // "K1"; after a switch to a category without products it gets the first printer with kitchen
    // printing on.
    const QString next = defaultKitchenPrinter(session()->logic().masterCatalogue(),
                                               session()->logic().state().printers, categoryId());
    if (next == m_printer)
        return;
    m_printer = next;
    Q_EMIT fieldsChanged();
}

bool ProductEditController::printsInKitchen() const
{
    // An empty name and the "no printer" choice both give false, as does a name left over from a
    // printer the till no longer has.
    return session() && namesPrinter(session()->logic().state().printers, m_printer);
}

QString ProductEditController::printerText() const
{
    if (m_printer.isEmpty() || m_printer == PrinterListController::noPrinterChoice())
        //: Thai, Lao and English original
        return tr("Select Printer");
    return m_printer;
}

QString ProductEditController::printerNote() const
{
    // The session is tested first because printsInKitchen is also false without one, which would
    // show the note before the printers are known.
    if (!session() || printsInKitchen())
        return {};
    //: English original; faithful translation. Under the product editor's printer field
    return tr("No kitchen printer: this product will not print in the kitchen.");
}

// The category the product is saved under: the selected one if the first group still has it, else
// that group's first, or empty when there are no categories. Needs a bound session, so callers
// check for one before they call.
QString ProductEditController::categoryId() const
{
    const LogicState &state = session()->logic().state();
    if (state.groupmodel.isEmpty() || state.groupmodel.first().categories.isEmpty())
        return {};
    const QList<CategoryItem> &categories = state.groupmodel.first().categories;
    for (const CategoryItem &c : categories) {
        if (c.id == state.categorieselect)
            return c.id;
    }
    return categories.first().id;
}

QString ProductEditController::categoryName() const
{
    if (!session())
        return {};
    const LogicState &state = session()->logic().state();
    const QString id = categoryId();
    if (id.isEmpty())
        return {};
    // first() is valid here, because a non-empty id from categoryId means that the first group
    // exists and has categories.
    for (const CategoryItem &c : state.groupmodel.first().categories) {
        if (c.id == id)
            return c.name;
    }
    return {};
}

// Builds one map per row from the three parallel lists. Price and quantity come from m_fields, so
// a text that is not a number stays visible next to its error.
QVariantList ProductEditController::units() const
{
    QVariantList out;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // A new or freshly loaded row has an invalid QVariant here, which turns into an empty map
        // and so into no errors.
        const QVariantMap errors = m_rowErrors.value(i).toMap();
        out.append(QVariantMap{{QStringLiteral("unitid"), m_rows.at(i).unitid},
                               {QStringLiteral("unit"), m_rows.at(i).unit},
                               {QStringLiteral("price"), m_fields.at(i).price},
                               {QStringLiteral("quantity"), m_fields.at(i).quantity},
                               {QStringLiteral("priceError"), errors.value("price")},
                               {QStringLiteral("quantityError"), errors.value("quantity")}});
    }
    return out;
}

// Pictures picked here carry their file's path; every other one came from the server.
bool ProductEditController::isServerPicture(const ImageModel &image) const
{
    // The match is by path, so a picture's url must not be changed after it was added, or it would
    // be taken for a server picture and not be uploaded as a file.
    return !m_newFiles.contains(image.url);
}

QVariantList ProductEditController::pictures() const
{
    QVariantList out;
    for (qsizetype i = 0; i < m_pictures.size(); ++i) {
        const ImageModel &image = m_pictures.at(i);
        const bool server = isServerPicture(image);
        // A new picture's plain path is turned into a file URL for display only; m_pictures keeps
        // the path. Positions count from 1, while m_cover and the methods that take a position
        // count from 0.
        out.append(QVariantMap{{QStringLiteral("id"), image.id},
                               {QStringLiteral("source"),
                                server ? image.url : QUrl::fromLocalFile(image.url).toString()},
                               {QStringLiteral("server"), server},
                               {QStringLiteral("cover"), i == m_cover},
                               {QStringLiteral("position"), int(i + 1)}});
    }
    return out;
}

// Returns the reason a typed amount is refused, or an empty string when it is accepted. Blank text
// is accepted, so cost, sale price and row fields may be left empty.
QString ProductEditController::numberError(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const std::optional<double> v = parseDecimalNumber(t);
    // Has to come before the range tests: NaN compares false with everything and would pass both
    // of them.
    if (!v || !std::isfinite(*v))
        //: English original; faithful translation. Under an amount or quantity field
        return tr("Enter a number");
    if (*v < 0)
        //: English original; faithful translation. Under an amount or quantity field
        return tr("Must not be negative");
    // 999999999999 has 12 digits and passes; 1000000000000 equals the limit and is refused.
    if (std::fabs(*v) >= 1e12)
        //: English original; faithful translation. Under an amount or quantity field
        return tr("At most 12 digits");
    return {};
}

void ProductEditController::setUnitPrice(int row, const QString &text)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The text is kept even when it is refused, while the row keeps its last good number. For
    // example, "12" and then "12x" leaves 12 in m_rows and "12x" in the field, and validateLocal
    // blocks the save until the text is corrected.
    m_fields[row].price = text;
    if (numberError(text).isEmpty()) {
        if (const auto v = parseDecimalNumber(text)) {
            m_rows[row].price = *v;
            m_unitsChanged = true;
        }
    }
}

void ProductEditController::setUnitQuantity(int row, const QString &text)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Same split as for the price: the field takes the text, the row only a number that passed.
    // The quantity also decides whether productToSave keeps the row.
    m_fields[row].quantity = text;
    if (numberError(text).isEmpty()) {
        if (const auto v = parseDecimalNumber(text)) {
            m_rows[row].unitq = *v;
            m_unitsChanged = true;
        }
    }
}

void ProductEditController::removeUnit(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The same index goes from all three lists, otherwise later rows would show another row's
    // texts or errors.
    m_rows.removeAt(row);
    m_fields.removeAt(row);
    if (row < m_rowErrors.size())
        m_rowErrors.removeAt(row);
    m_unitsChanged = true;
    Q_EMIT unitsChanged();
}

void ProductEditController::addPackaging()
{
    // The returned task is dropped on purpose of the call: it starts at once and runs on by
    // itself, and a new row is announced by unitsChanged.
    addPackagingRow();
}

bool ProductEditController::addPictures(const QList<QUrl> &files)
{
    QStringList paths;
    // PictureFiles and the upload work with file paths, so local URLs are unwrapped here; other
    // URLs are passed on as text.
    for (const QUrl &url : files)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    return addPictureFiles(paths);
}

QString ProductEditController::pictureRefusal(const QString &path) const
{
    return PictureFiles::refusal(path);
}

// Takes the files that pass and collects the reasons for the others, so one bad file does not stop
// the rest. Returns true only when none was refused, which includes an empty list.
bool ProductEditController::addPictureFiles(const QStringList &paths)
{
    QStringList refused;
    bool added = false;
    for (const QString &path : paths) {
        if (const QString why = pictureRefusal(path); !why.isEmpty()) {
            refused.append(why);
            continue;
        }
        m_newFiles.append(path);
        // The id is the file's index in m_newFiles, "0" for the first and "1" for the second.
        // Entries are not taken out of that list when a picture is removed, so new pictures do not
        // repeat each other's ids.
        m_pictures.append(ImageModel{QString::number(m_newFiles.size() - 1), path});
        added = true;
    }
    if (added) {
        // Adding files puts the cover back on the first picture; a camera picture leaves the cover
        // where it is.
        m_cover = 0;
        Q_EMIT picturesChanged();
    }
    // With nothing refused the joined text is empty, which clears an earlier message.
    setMessage(refused.join(QLatin1Char(' ')));
    if (!refused.isEmpty())
        PosSound::playError();
    return refused.isEmpty();
}

void ProductEditController::takePhoto()
{
    if (!CameraStill::available()) {
        //: English original; faithful translation
        ToastUi::showCustomToast(tr("No camera is available on this device"));
        return;
    }
    // Created at the first photo and then reused, so the signals are connected once and a photo is
    // not added twice.
    if (!m_camera) {
        m_camera = new CameraStill(this);
        connect(m_camera, &CameraStill::taken, this, &ProductEditController::addCameraPicture);
        connect(m_camera, &CameraStill::failed, this,
                [](const QString &error) { qWarning().noquote() << "takePhoto error:" << error; });
    }
    // One temporary folder serves all photos of this editor. QTemporaryDir deletes it with its
    // contents when destroyed, so it has to live as long as the pictures may still be uploaded.
    if (!m_photos)
        m_photos = std::make_unique<QTemporaryDir>();
    if (!m_photos->isValid()) {
        qWarning().noquote() << "takePhoto error:" << m_photos->errorString();
        return;
    }
    // The photo arrives later through the taken signal, which leads to addCameraPicture.
    m_camera->take(m_photos->path());
}

bool ProductEditController::addCameraPicture(const QString &path)
{
    if (const QString why = pictureRefusal(path); !why.isEmpty()) {
        setMessage(why);
        return false;
    }
    m_newFiles.append(path);
    m_pictures.append(ImageModel{QString::number(m_newFiles.size() - 1), path});
    setMessage(QString());
    Q_EMIT picturesChanged();
    return true;
}

void ProductEditController::removePicture(int position)
{
    if (position < 0 || position >= m_pictures.size())
        return;
    m_pictures.removeAt(position);
    if (m_pictures.isEmpty())
        m_cover = 0;
    else if (m_cover >= m_pictures.size())
        m_cover = int(m_pictures.size() - 1);
    Q_EMIT picturesChanged();
}

void ProductEditController::makeCover(int position)
{
    if (position < 0 || position >= m_pictures.size())
        return;
    m_cover = position;
    Q_EMIT picturesChanged();
}

void ProductEditController::movePicture(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_pictures.size() || to >= m_pictures.size() || from == to)
        return;
    m_pictures.move(from, to);
    // The cover is an index, so it must follow its picture. With the cover at 2, moving 0 to 3
    // closes the gap before it and the cover becomes 1; with the cover at 1, moving 3 to 0 pushes
    // it to 2.
    if (m_cover == from)
        m_cover = to;
    else if (from < m_cover && m_cover <= to)
        --m_cover;
    else if (to <= m_cover && m_cover < from)
        ++m_cover;
    Q_EMIT picturesChanged();
}

void ProductEditController::openCategories()
{
    Q_EMIT categoriesRequested();
}

void ProductEditController::openPrinters()
{
    Q_EMIT printersRequested(m_printer);
}

void ProductEditController::back()
{
    PosSound::playClose();
    // Stops an upload that is still running; without one this does nothing. The false below tells
    // listeners that nothing was saved.
    cancelUpload();
    Q_EMIT closeRequested(false);
    session()->navigator().popIf(QStringLiteral("productadd"));
}

void ProductEditController::setMessage(const QString &text)
{
    if (text == m_message)
        return;
    m_message = text;
    Q_EMIT messageChanged();
}

void ProductEditController::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

// Checks everything that needs no server and stores the errors for display. The code is left out,
// because checkCode may still supply one. Signals go out only when the errors differ from those
// already shown.
bool ProductEditController::validateLocal()
{
    QVariantMap errors;
    if (m_name.trimmed().isEmpty())
        //: Thai, Lao and English original: "Please enter" and the field's name
        errors.insert(QStringLiteral("name"), tr("Please enter Product name"));
    if (const QString e = numberError(m_cost); !e.isEmpty())
        errors.insert(QStringLiteral("cost"), e);
    if (const QString e = numberError(m_salePrice); !e.isEmpty())
        errors.insert(QStringLiteral("salePrice"), e);
    QVariantList rowErrors;
    bool rowsOk = true;
    for (const Row &f : std::as_const(m_fields)) {
        const QString price = numberError(f.price);
        const QString quantity = numberError(f.quantity);
        // Every row is checked even after a bad one, so that all errors show at once.
        rowsOk = rowsOk && price.isEmpty() && quantity.isEmpty();
        rowErrors.append(
            QVariantMap{{QStringLiteral("price"), price}, {QStringLiteral("quantity"), quantity}});
    }
    const bool changedRows = rowErrors != m_rowErrors;
    m_rowErrors = rowErrors;
    if (changedRows)
        Q_EMIT unitsChanged();
    if (errors != m_errors) {
        m_errors = errors;
        Q_EMIT errorsChanged();
    }
    return errors.isEmpty() && rowsOk;
}

// The full check, made after the server was asked about the code. A missing code ends it early and
// keeps the other errors as they were.
bool ProductEditController::validateRequired()
{
    if (m_mode == QLatin1String("add") && m_code.trimmed().isEmpty()) {
        //: Thai, Lao and English original: "Please enter" and the field's name
        m_errors.insert(QStringLiteral("code"), tr("Please enter Product code"));
        Q_EMIT errorsChanged();
        return false;
    }
    if (m_errors.remove(QStringLiteral("code")) > 0)
        Q_EMIT errorsChanged();
    return validateLocal();
}

// Asks the server about a new product's code, adjusts the field to the answer and returns whether
// the form can be saved. Callers must read m_code afterwards, since it may have changed.
QCoro::Task<bool> ProductEditController::checkCode()
{
    // An edited product keeps its own code: asking would only call it taken.
    if (m_mode != QLatin1String("add"))
        co_return validateRequired();
    QPointer<ProductEditController> self(this);
    const QString store = storeIdOf(session()->logic().state());
    Json answer;
    try {
        // A failed request is only logged. The answer then stays empty, matches neither status
        // below, and the typed code goes on to validateRequired.
        answer = co_await ApiRukClient(session()->network()).checksku(store, m_code.trimmed());
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("product code check: ") + QString::fromUtf8(e.what());
    }
    // The editor may have been closed during the request, so no member may be touched before this
    // test.
    if (!self)
        co_return false;
    const QString status = readText(answer, "status");
    if (status == QLatin1String("duplicated")) {
        // Clearing the code makes validateRequired below refuse the form, so a taken code ends the
        // save or the new row.
        setCode(QString());
        //: Thai, Lao and English original
        ToastUi::showCustomToast(tr("This product code already exists. Please enter a new code."));
    } else if (status == QLatin1String("maxsuccess")) {
        // The server's id replaces whatever was typed. This is why an empty code is not refused
        // before the request.
        setCode(readText(answer, "id"));
    }
    co_return validateRequired();
}

QCoro::Task<bool> ProductEditController::addPackagingRow()
{
    // Local errors are settled first, so no request is sent for a form that would be refused
    // anyway.
    if (!validateLocal())
        co_return false;
    QPointer<ProductEditController> self(this);
    if (!co_await checkCode() || !self)
        co_return false;
    Json answer;
    try {
        answer = co_await ApiRukClient(session()->network())
                     .checkunitid(storeIdOf(session()->logic().state()), m_code);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("unit id check: ") + QString::fromUtf8(e.what());
    }
    // The editor is tested first, before anything else is read. A failed request leaves the answer
    // without a status, so no row is added.
    if (!self || readText(answer, "status") != QLatin1String("success"))
        co_return false;
    const QString base = m_code + readText(answer, "unitid");
    const auto taken = [this](const QString &id) {
        return std::any_of(m_rows.cbegin(), m_rows.cend(),
                           [&](const PriceUnit &u) { return u.unitid == id; });
    };
    QString candidate = base;
    // Finds an id no row of this form uses, since rows not yet saved are unknown to the server. If
    // "A7" is taken it tries "A71", then "A72".
    for (int n = 1; taken(candidate); ++n)
        candidate = base + QString::number(n);
    // The row starts with quantity 0, and productToSave leaves it out until a quantity above 0 is
    // entered.
    m_rows.append(PriceUnit{candidate, 0, QStringLiteral("ອັນ"), 0});
    m_fields.append(Row{});
    m_rowErrors.append(QVariant());
    m_unitsChanged = true;
    Q_EMIT unitsChanged();
    co_return true;
}

// Builds the product from the form. It expects texts that passed validateLocal, and its picture
// list still holds the local paths of new files, which saveProduct takes out before sending.
ProductModel ProductEditController::productToSave() const
{
    ProductModel p;
    // A new product has no id yet; the event after an "add" takes its products from the server's
    // answer.
    p.id = m_mode == QLatin1String("edit") ? m_original.id : QString();
    p.sku = m_code.trimmed();
    p.subunit = QStringLiteral("piece");
    p.category = categoryId();
    p.currency = QStringLiteral("LAK");
    p.description = m_description;
    p.images = m_pictures;
    p.name = m_name.trimmed();
    for (const PriceUnit &u : m_rows) {
        // Rows with quantities 1, 0 and 12 give two prices, those for 1 and 12.
        if (u.unitq > 0)
            p.prices.append(u);
    }
    p.orderq = 0;
    p.salePrice = formatStringtoNumber(m_salePrice);
    p.coste = formatStringtoNumber(m_cost);
    p.printer = m_printer;
    return p;
}

QStringList ProductEditController::removedPictureIds() const
{
    QStringList out;
    if (m_mode != QLatin1String("edit"))
        return out;
    // If the product was loaded with pictures 5, 6 and 7 and the form now shows 5 and 7, the
    // result is 6. Order does not matter, so moving pictures removes none.
    for (const ImageModel &before : m_original.images) {
        const bool kept = std::any_of(m_pictures.cbegin(), m_pictures.cend(),
                                      [&](const ImageModel &i) { return i.id == before.id; });
        if (!kept)
            out.append(before.id);
    }
    return out;
}

void ProductEditController::save()
{
    // QCoro tasks start at once and continue when the returned object is dropped, so the outcome
    // is reported through signals, the message and toasts.
    saveProduct();
}

void ProductEditController::cancelUpload()
{
    if (m_cancel)
        m_cancel->cancel();
}

// Checks, uploads and records the product, and returns whether the server accepted it. It can
// finish after the editor is gone: the catalogue is then still updated if the bloc exists, but the
// form is left alone.
QCoro::Task<bool> ProductEditController::saveProduct()
{
    // A second tap during a save ends here. The flag is set before the first wait, so two saves
    // cannot overlap.
    if (m_saving)
        co_return false;
    setMessage(QString());
    // Nothing leaves the till while a field is wrong.
    if (!validateLocal())
        co_return false;
    QPointer<ProductEditController> self(this);
    QPointer<LogicBloc> logic(&session()->logic());
    setSaving(true);
    const bool formOk = co_await checkCode();
    if (!self)
        co_return false;
    if (!formOk) {
        setSaving(false);
        co_return false;
    }
    const QStringList removed = removedPictureIds();
    // The upload owns its token, not the editor: a forced sign-out may close the editor
    // while the upload waits, and the token is still read once the upload ends.
    const auto token = std::make_unique<CancelToken>();
    // A weak pointer for the dialog's button and the editor: it turns null when the token is
    // destroyed, so a late cancel does nothing.
    const QPointer<CancelToken> cancel(token.get());
    m_cancel = cancel;
    progressNotifier()->setValue(std::nullopt);
    const auto cancelUploadNow = [cancel] {
        if (cancel)
            cancel->cancel();
    };
    ToastUi::showProgressDialog(cancelUploadNow);

    // Taken after checkCode, which may have replaced the code, and before the upload, so later
    // edits in the form do not reach this save.
    const ProductModel product = productToSave();
    // Only the pictures still shown go up, in their order. The product's own list names the
    // server's pictures only: a new picture travels as a file, and where it lay on this till
    // is nobody else's business.
    QStringList files;
    // A separate copy, because the edit event below still needs product with its full picture
    // list.
    ProductModel sent = product;
    sent.images.clear();
    for (const ImageModel &image : std::as_const(m_pictures)) {
        if (isServerPicture(image))
            sent.images.append(image);
        else
            files.append(image.url);
    }
    // Copied to a local because it is read after the upload, when the editor may no longer exist.
    const QString mode = m_mode;
    const QString store = storeIdOf(session()->logic().state());
    bool saved = false;
    try {
        const Json answer
            = co_await ApiRukClient(session()->network())
                  .uploadImagesMultipart(m_unitsChanged, mode, files, product.sku, removed,
                                         sent.toJson(), store, cancel, [](double fraction) {
                                             // A fraction that is infinite or not a number is
                                             // shown as 0.
                                             progressNotifier()->setValue(
                                                 std::isfinite(fraction) ? fraction : 0.0);
                                         });
        progressNotifier()->setValue(1.0);
        const Json *data = jsonField(answer, "data");
        if (readText(answer, "status") == QLatin1String("success") && logic) {
            if (mode == QLatin1String("add")) {
                QList<ProductModel> added;
                if (data && data->is_array()) {
                    for (const Json &p : *data)
                        added.append(ProductModel::fromJson(p));
                }
                // The catalogue gets the products as the server returned them, with what it filled
                // in.
                logic->add(addProductEvent{QStringLiteral("add"), added, {}});
            } else {
                QList<ImageModel> images;
                if (data && data->is_array()) {
                    for (const Json &i : *data)
                        images.append(ImageModel::fromJson(i));
                }
                // For an edit the answer lists pictures, not products, so the event carries the
                // form's product and the returned pictures separately.
                logic->add(addProductEvent{QStringLiteral("edit"), {product}, images});
            }
            saved = true;
        } else if (self) {
            //: English original; faithful translation. %1: the server's reason
            setMessage(
                tr("Not saved: %1").arg(readText(answer, "message", readText(answer, "status"))));
        }
    } catch (const std::exception &e) {
        PosSound::playError();
        if (self) {
            // A cancelled upload also arrives here as an exception; the token tells it apart from
            // a real failure.
            const bool cancelled = token->isCancelled();
            const QString reason = QString::fromUtf8(e.what());
            //: English original; faithful translation
            setMessage(cancelled ? tr("Upload cancelled. The product was not changed.")
                                 //: English original; faithful translation. %1: the reason
                                 : tr("Not saved: %1").arg(reason));
            ToastUi::showGlassPopup(m_message, QStringLiteral("error_outline"));
        }
    }
    // Everything below touches the editor, so a closed one only reports the result.
    if (!self)
        co_return saved;
    ToastUi::closeProgressDialog();
    // Leaves the full bar visible for 400 ms. With this as context, the timer's call is dropped if
    // the editor is destroyed first.
    QTimer::singleShot(400, this, [] { progressNotifier()->setValue(std::nullopt); });
    setSaving(false);
    if (saved) {
        PosSound::playloadComplete();
        // The product is saved all the same; the toast only warns, and it applies to edits as well
        // as new products.
        if (!printsInKitchen())
            //: English original; faithful translation. %1: the product's name
            ToastUi::showCustomToast(
                tr("%1 is saved without a kitchen printer: it will not print in the kitchen.")
                    .arg(product.name));
        // True tells listeners that the product was saved, unlike the false sent by back.
        Q_EMIT closeRequested(true);
        session()->navigator().popIf(QStringLiteral("productadd"));
    }
    co_return saved;
}
