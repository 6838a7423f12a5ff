#pragma once

#include "session/sessioncontroller.h"
#include <QCoro/QCoroTask>
#include <QImage>

#include <QObject>

// The table-order QR page: the server opens the table for self-ordering and answers with the
// ordering address, which the page shows as a QR code to print or share.
class TableQrController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString tableId READ tableId NOTIFY tableChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY tableChanged)
    // The ordering address; empty until the server gave one.
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    // True only while the printable card is drawn.
    Q_PROPERTY(bool printLayout READ printLayout WRITE setPrintLayout NOTIFY printLayoutChanged)

public:
    explicit TableQrController(QObject *parent = nullptr);
    explicit TableQrController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString tableId() const { return m_tableId; }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString url() const { return m_url; }
    [[nodiscard]] bool printLayout() const { return m_printLayout; }
    void setPrintLayout(bool on);

    // Opens the table of the sale state with this id for self-ordering; false when the server
    // gave no address.
    QCoro::Task<bool> open(QString tableId, QString store);
    Q_INVOKABLE void openTable(const QString &tableId, const QString &store);

    // Whether a printer prints receipts; without one printing is left alone with a log line.
    Q_INVOKABLE bool canPrint() const;
    // The card drawn in its print layout goes to the receipt printers; a card that could not
    // be drawn prints as an empty picture.
    Q_INVOKABLE void printCard(const QImage &card = QImage());
    QCoro::Task<bool> print(QImage card);
    // The card as a picture in the temporary folder, handed to the desktop to share; the path,
    // empty on failure.
    Q_INVOKABLE QString shareCard(const QImage &card);
    Q_INVOKABLE static void clickCue();
    // The back button.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void tableChanged();
    void urlChanged();
    void printLayoutChanged();

private:
    QString m_tableId;
    double m_total = 0;
    QString m_url;
    bool m_printLayout = false;
};
