#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

// One way to settle a bill. The id is the "cashtype" a settled sale carries.
struct PaymentMethod
{
    QString id;
    QString name;
    QString description;
    QString image;
    bool support = true;

    bool operator==(const PaymentMethod &) const = default;

    [[nodiscard]] Json toMap() const;

    // The fixed list offered at settlement; "06" is Lao QR. The names are the shop's Lao
    // texts: stored with the selection and printed on receipts as they are.
    static const QList<PaymentMethod> &paymentMethods();
    static PaymentMethod cash();

    // A name as the cashier reads it on screen: the fixed list's names in the active language
    // (context "PaymentMethod" of the catalogues); any other name as it is. The descriptions
    // are English in every language.
    [[nodiscard]] static QString shownName(const QString &name);
};

// The first method whose id equals the code, ignoring case; the cash method otherwise.
PaymentMethod getPaymentMethod(const QList<PaymentMethod> &methods, const QString &code);
