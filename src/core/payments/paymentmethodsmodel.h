#pragma once

#include "models/paymentmethod.h"

#include <QAbstractListModel>

// The rows of the payment-method sheet: the state's methods in order, Lao QR ("06") only
// when the shop has it switched on, and which one is selected.
class PaymentMethodsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, DescriptionRole, SelectedRole };

    explicit PaymentMethodsModel(QObject *parent = nullptr);

    [[nodiscard]] static QList<PaymentMethod> offered(const QList<PaymentMethod> &methods,
                                                      bool laoQr);

    void setMethods(const QList<PaymentMethod> &methods, bool laoQr);
    void setSelectedId(const QString &id);
    // The language changed: every row's name reads anew.
    void retranslate();
    [[nodiscard]] QString selectedId() const { return m_selectedId; }
    [[nodiscard]] const QList<PaymentMethod> &methods() const { return m_methods; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<PaymentMethod> m_methods;
    QString m_selectedId;
};
