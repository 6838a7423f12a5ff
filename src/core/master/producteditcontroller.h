#pragma once

#include "api/canceltoken.h"
#include "api/picturefiles.h"
#include "models/productmodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>

#include <memory>

class CameraStill;

// The product editor, for a new product ("add") or one of the catalogue ("edit"): its
// fields, packaging units, kitchen printer, category and pictures, checked here and saved to
// the server in one multipart upload that can be followed and cancelled.
class ProductEditController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // The product edited; set before mode "edit" takes effect.
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY modeChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString cost READ cost WRITE setCost NOTIFY fieldsChanged)
    Q_PROPERTY(QString salePrice READ salePrice WRITE setSalePrice NOTIFY fieldsChanged)
    // The kitchen printer's name. A new product starts on its category's printer (see
    // defaultKitchenPrinter) until a printer is chosen.
    Q_PROPERTY(QString printer READ printer WRITE setPrinter NOTIFY fieldsChanged)
    // What the printer field shows: the name, or "Select Printer" when there is none.
    Q_PROPERTY(QString printerText READ printerText NOTIFY fieldsChanged)
    // Said under the printer field while no printer of the till has its name: the product's
    // kitchen tickets would go nowhere.
    Q_PROPERTY(QString printerNote READ printerNote NOTIFY fieldsChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged)
    // The field messages after a save was tried: "code", "name", "cost", "salePrice".
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    // One map per packaging row: "unitid", "unit", "price", "quantity" (the field texts),
    // "priceError", "quantityError".
    Q_PROPERTY(QVariantList units READ units NOTIFY unitsChanged)
    // One map per picture, in order: "id", "source" (an address the view can load), "server",
    // "cover", "position".
    Q_PROPERTY(QVariantList pictures READ pictures NOTIFY picturesChanged)
    Q_PROPERTY(int coverIndex READ coverIndex NOTIFY picturesChanged)
    // Why the last save or picture was refused; empty when nothing was.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // The largest picture the server takes.
    static constexpr qint64 kMaxPictureBytes = PictureFiles::maxBytes;
    // Digits an amount or quantity may have before its decimal point.
    static constexpr int kMaxDigits = 12;

    explicit ProductEditController(QObject *parent = nullptr);
    explicit ProductEditController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    [[nodiscard]] QString productId() const { return m_productId; }
    void setProductId(const QString &id);
    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString &v);
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &v);
    [[nodiscard]] QString cost() const { return m_cost; }
    void setCost(const QString &v);
    [[nodiscard]] QString salePrice() const { return m_salePrice; }
    void setSalePrice(const QString &v);
    [[nodiscard]] QString printer() const { return m_printer; }
    void setPrinter(const QString &v);
    [[nodiscard]] QString printerText() const;
    [[nodiscard]] QString printerNote() const;
    // True when a printer of the till has the product's printer name.
    [[nodiscard]] bool printsInKitchen() const;
    [[nodiscard]] QString categoryName() const;
    [[nodiscard]] QString categoryId() const;
    [[nodiscard]] QVariantMap errors() const { return m_errors; }
    [[nodiscard]] QVariantList units() const;
    [[nodiscard]] QVariantList pictures() const;
    [[nodiscard]] int coverIndex() const { return m_cover; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] const QList<PriceUnit> &priceUnits() const { return m_rows; }
    [[nodiscard]] const QList<ImageModel> &pictureList() const { return m_pictures; }
    [[nodiscard]] const QStringList &newFiles() const { return m_newFiles; }
    [[nodiscard]] bool unitsChanged() const { return m_unitsChanged; }

    // What is wrong with an amount or quantity field; empty when it is fine (blank is 0).
    [[nodiscard]] static QString numberError(const QString &text);

    Q_INVOKABLE void setUnitPrice(int row, const QString &text);
    Q_INVOKABLE void setUnitQuantity(int row, const QString &text);
    Q_INVOKABLE void removeUnit(int row);
    Q_INVOKABLE void addPackaging();
    // Pictures picked from files: each must be a readable image within the size limit;
    // those that are not are named in the message and left out. True when all were taken.
    Q_INVOKABLE bool addPictures(const QList<QUrl> &files);
    bool addPictureFiles(const QStringList &paths);
    // The "Camera" button: a photo from the camera joins the pictures; without a camera a
    // toast says so.
    Q_INVOKABLE void takePhoto();
    // A photo taken: appended after the pictures, the cover stays where it is.
    bool addCameraPicture(const QString &path);
    Q_INVOKABLE void removePicture(int position);
    Q_INVOKABLE void makeCover(int position);
    Q_INVOKABLE void movePicture(int from, int to);

    // The category sheet and the printer chooser.
    Q_INVOKABLE void openCategories();
    Q_INVOKABLE void openPrinters();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancelUpload();
    Q_INVOKABLE void back();

    // The record the server receives (before "store" and "groupid" are added).
    [[nodiscard]] ProductModel productToSave() const;
    // The server pictures the product had when the editor opened and has no more.
    [[nodiscard]] QStringList removedPictureIds() const;

    // The code check; true when the form may go on.
    QCoro::Task<bool> checkCode();
    QCoro::Task<bool> addPackagingRow();
    // True when the server saved the product.
    QCoro::Task<bool> saveProduct();

Q_SIGNALS:
    void modeChanged();
    void fieldsChanged();
    void categoryChanged();
    void errorsChanged();
    void unitsChanged();
    void picturesChanged();
    void messageChanged();
    void savingChanged();
    void categoriesRequested();
    void printersRequested(const QString &current);
    // The editor closes; saved says whether a save ended it.
    void closeRequested(bool saved);

protected:
    void sessionBound() override;

private:
    struct Row
    {
        QString price;
        QString quantity;
    };
    void load();
    // A new product whose printer nobody chose follows its category.
    void followCategoryPrinter();
    [[nodiscard]] bool isServerPicture(const ImageModel &image) const;
    // Why a file cannot be a picture of the product; empty when it can.
    [[nodiscard]] QString pictureRefusal(const QString &path) const;
    // Checks the fields that need no server; false with the messages set.
    bool validateLocal();
    bool validateRequired();
    void setMessage(const QString &text);
    void setSaving(bool saving);

    QString m_mode = QStringLiteral("add");
    QString m_productId;
    ProductModel m_original;
    QString m_code, m_name, m_cost, m_salePrice, m_printer, m_description;
    bool m_printerChosen = false;
    QVariantMap m_errors;
    QList<PriceUnit> m_rows;
    QList<Row> m_fields;
    QVariantList m_rowErrors;
    bool m_unitsChanged = false;
    QList<ImageModel> m_pictures;
    QStringList m_newFiles;
    int m_cover = 0;
    QString m_message;
    bool m_saving = false;
    QPointer<CancelToken> m_cancel;
    // The camera while a photo is being taken, and the folder its photos stay in until the
    // editor closes.
    CameraStill *m_camera = nullptr;
    std::unique_ptr<QTemporaryDir> m_photos;
};
