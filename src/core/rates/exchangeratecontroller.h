#pragma once

#include "models/modelrate.h"
#include "session/sessioncontroller.h"

#include <QDateTime>
#include <QVariantList>

// The exchange-rates page: the currencies a receipt can also show its total in, each worth
// so many kip; switching one on or off and editing its rate, kept in the preferences.
class ExchangeRateController : public SessionController
{
    Q_OBJECT
    // One map per rate: "code", "name", "sellText", "active", "sell", "buy".
    Q_PROPERTY(QVariantList rates READ rates NOTIFY ratesChanged)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY updatedChanged)

public:
    explicit ExchangeRateController(QObject *parent = nullptr);
    explicit ExchangeRateController(Session &session, QObject *parent = nullptr);

    // THB 680, CNY 3120 and USD 22000, all off.
    [[nodiscard]] static QList<ModelRate> defaultRates();
    // Whole numbers without decimals, others with two.
    [[nodiscard]] static QString rateText(double value);
    // The dialog's text read as a rate: the current value when it is not a number of 0 or more.
    [[nodiscard]] static double readRate(const QString &text, double current);

    [[nodiscard]] QVariantList rates() const;
    [[nodiscard]] QString updatedText() const;

    // Reads the stored rates into the online state; the defaults when none are stored.
    // False when the stored value could not be read (the state keeps what it had).
    Q_INVOKABLE bool loadRates();
    Q_INVOKABLE void saveRates();
    Q_INVOKABLE void setActive(int index, bool active);
    // The dialog's "Save": buy and sell as typed.
    Q_INVOKABLE void applyEdit(int index, const QString &buyText, const QString &sellText);
    // The dialog closed without a result: the rates are saved as they are.
    Q_INVOKABLE void editClosed();

Q_SIGNALS:
    void ratesChanged();
    void updatedChanged();

protected:
    void sessionBound() override;

private:
    void replace(QList<ModelRate> rates);
    void write(const QList<ModelRate> &rates);

    QDateTime m_updated;
};
