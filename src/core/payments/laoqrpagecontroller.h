#pragma once

#include "models/evlaoqrmodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

// The main screen's Lao QR page: the Lao QR payments the server recorded for the report
// filter's dates (newest first) with their sum, and a code for an amount typed by the
// cashier, built on the device from the merchant settings stored under "evqr_mcid".
class LaoQrPageController : public SessionController
{
    Q_OBJECT
    // Each row: "docno", "dateText" (the bank's time in local time), "amountText".
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(QString sumText READ sumText NOTIFY recordsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit LaoQrPageController(QObject *parent = nullptr);
    explicit LaoQrPageController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QVariantList records() const;
    [[nodiscard]] QString sumText() const;
    [[nodiscard]] bool loading() const { return m_loading; }

    // The page opened, was pulled down or got new dates: after a 2 s pause, the records of
    // the filter's dates.
    Q_INVOKABLE void refresh() { load(); }
    QCoro::Task<bool> load();
    // The pause before the request (2 s; tests shorten it).
    void setRefreshDelay(int ms) { m_delayMs = ms; }

    // The amount field after a change: without commas, a whole number comes back grouped
    // "#,###"; anything else comes back unchanged.
    Q_INVOKABLE static QString formatAmount(const QString &text);

    // The settings button: the stored merchant settings go to the settings popup.
    Q_INVOKABLE void openSettings();
    QCoro::Task<> prepareSettings();

    // "ສ້າງ QR" with the typed amount. No stored settings: the notice to set them first; stored
    // settings that cannot make a code: what is wrong. Otherwise the code shows and the field
    // empties (amountCleared).
    Q_INVOKABLE void createQr(const QString &typed) { create(typed); }
    QCoro::Task<bool> create(QString typed);

    // The stored merchant settings {"mcid", "mcc"}; empty when none.
    QCoro::Task<Json> storedSettings();

    // The payload of a typed-amount code, as the page builds it.
    static QString buildPayload(const QString &mcid, const QString &mcc, const QString &typed,
                                const QString &billNumber, const QString &store);

Q_SIGNALS:
    void recordsChanged();
    void loadingChanged();
    void settingsRequested(const QString &mcid, const QString &mcc);
    void amountCleared();

protected:
    void sessionBound() override;

private:
    void setLoading(bool on);

    bool m_loading = false;
    int m_delayMs = 2000;
    int m_loads = 0;
};
