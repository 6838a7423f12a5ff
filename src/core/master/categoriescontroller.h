#pragma once

#include "models/groupitem.h"
#include "models/printerconfig.h"
#include "session/sessioncontroller.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QVariantList>

// The categories sheet of the product editor: the store's categories (the first group's),
// choosing the current one, and adding, renaming, recolouring and deleting them.
class CategoriesController : public SessionController
{
    Q_OBJECT
    // One map per category, in server order: "id", "name", "color" (a QColor), "printer" (the
    // kitchen printer all its products share; empty when they differ or it has none).
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    // "add" or "edit": the dock's mode.
    Q_PROPERTY(QString mode READ mode NOTIFY dockChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dockChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY dockChanged)
    Q_PROPERTY(QString editTargetId READ editTargetId NOTIFY dockChanged)
    // Why the dock's name was refused; empty while nothing is wrong.
    Q_PROPERTY(QString nameError READ nameError NOTIFY dockChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CategoriesController(QObject *parent = nullptr);
    explicit CategoriesController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    [[nodiscard]] QString mode() const { return m_mode; }
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QString editTargetId() const { return m_editId; }
    [[nodiscard]] QString nameError() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    // The twenty swatches of the colour dialog, in their order.
    Q_INVOKABLE static QVariantList palette();
    // AARRGGBB in upper case, as categories travel.
    [[nodiscard]] static QString wireColor(const QColor &color);

    // A row was tapped: it becomes the current category.
    Q_INVOKABLE void select(int index);
    // A row's "edit" action: the dock takes its id, name and colour.
    Q_INVOKABLE void startEdit(int index);
    // The dock's clear button: back to adding, an empty name and white.
    Q_INVOKABLE void clearDock();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void close();
    // The kitchen printer of a category: every product of it moves to that printer.
    Q_INVOKABLE void setCategoryPrinter(int index, const QString &printer);

    // The group records the server receives.
    [[nodiscard]] GroupItem groupForSave() const;
    [[nodiscard]] GroupItem groupForDelete(const CategoryItem &category) const;

    // True when the sheet should close (a saved edit or a new group). A blank name is refused
    // before anything is sent.
    QCoro::Task<bool> saveCategory();
    QCoro::Task<bool> removeCategory(int index);
    // Saves each product of the category whose printer differs with the new one, one after
    // the other; the number moved, or -1 when a save failed (those before it stay moved).
    QCoro::Task<int> assignPrinter(QString categoryId, QString printer);

Q_SIGNALS:
    void categoriesChanged();
    void selectedIndexChanged();
    void dockChanged();
    void busyChanged();
    void closeRequested();

protected:
    void sessionBound() override;

private:
    void refresh();
    [[nodiscard]] QList<CategoryItem> current() const;
    [[nodiscard]] QString sharedPrinter(const QString &categoryId) const;
    void setBusy(bool busy);

    QList<CategoryItem> m_categories;
    int m_selected = 0;
    QString m_mode = QStringLiteral("add");
    QString m_editId = QStringLiteral("1");
    QString m_name;
    bool m_nameRefused = false;
    QColor m_color = QColor(0x4C, 0xAF, 0x50);
    bool m_busy = false;
};

// The kitchen-printer chooser: the "no printer" entry, then the till's printers.
class PrinterListController : public SessionController
{
    Q_OBJECT
    // One map per row: "id", "name", "detail" (model and address), "highlighted".
    Q_PROPERTY(QVariantList printers READ printers NOTIFY printersChanged)
    Q_PROPERTY(bool hasPrinters READ hasPrinters NOTIFY printersChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY printersChanged)

public:
    explicit PrinterListController(QObject *parent = nullptr);
    explicit PrinterListController(Session &session, QObject *parent = nullptr);

    // The fixed first entry.
    [[nodiscard]] static PrinterConfig noPrinter();
    // What choosing the fixed entry returns: a name no printer has.
    [[nodiscard]] static QString noPrinterChoice();

    [[nodiscard]] QVariantList printers() const;
    [[nodiscard]] bool hasPrinters() const { return m_rows.size() > 1; }
    [[nodiscard]] int highlighted() const { return m_highlighted; }

    // Takes the till's printers now and highlights the one named (the fixed entry when none).
    Q_INVOKABLE void open(const QString &currentName);
    // Returns the name the editor keeps and asks the sheet to close with it.
    Q_INVOKABLE QString pick(int index);

Q_SIGNALS:
    void printersChanged();
    void chosen(const QString &name);

private:
    QList<PrinterConfig> m_rows;
    int m_highlighted = 0;
};
