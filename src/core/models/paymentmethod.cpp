#include "paymentmethod.h"

#include <QCoreApplication>

namespace {
const QString kImage = QStringLiteral("assets/iconupdated.png");
}

Json PaymentMethod::toMap() const
{
    Json j = Json::object();
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["description"] = sstr(description);
    j["image"] = sstr(image);
    j["support"] = support;
    return j;
}

namespace {

struct FixedMethod
{
    const char *id;
    const char *name; // Lao, as stored and printed
    const char *shown; // the English source of the name on screen
    const char *description;
};

// Lao originals of the names, faithfully translated for the screen.
const FixedMethod kFixed[] = {
    {"01", "ຈ່າຍດ້ວຍເງິນສົດ",
     //: Lao original; faithful translation
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay in cash"), "Cash"},
    {"02", "ຈ່າຍດ້ວຍຄູປອງ",
     //: Lao original; faithful translation
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay by coupon"), "Coupon"},
    {"03", "ຈ່າຍຕິດຫນີ້",
     //: Lao original; faithful translation. The customer owes the amount
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay on credit"), "Credit"},
    {"04", "ຈ່າຍຜ່ານທະນາຄານ",
     //: Lao original; faithful translation
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay by bank transfer"), "Bank Transfer"},
    {"05", "ຈ່າຍຜ່ານບສະສົມແຕ້ມ",
     //: Lao original; faithful translation
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay with a points card"), "Point Card"},
    {"06", "ຈ່າຍຜ່ານລາວ QR Pay",
     //: Lao original; faithful translation
     QT_TRANSLATE_NOOP("PaymentMethod", "Pay with Lao QR Pay"), "Lao QR Pay"},
};

PaymentMethod fixedMethod(const FixedMethod &m)
{
    return {QString::fromLatin1(m.id), QString::fromUtf8(m.name),
            QString::fromLatin1(m.description), kImage, true};
}

} // namespace

const QList<PaymentMethod> &PaymentMethod::paymentMethods()
{
    static const QList<PaymentMethod> methods = [] {
        QList<PaymentMethod> list;
        for (const FixedMethod &m : kFixed)
            list.append(fixedMethod(m));
        return list;
    }();
    return methods;
}

PaymentMethod PaymentMethod::cash()
{
    return fixedMethod(kFixed[0]);
}

QString PaymentMethod::shownName(const QString &name)
{
    for (const FixedMethod &m : kFixed) {
        if (name == QString::fromUtf8(m.name))
            return QCoreApplication::translate("PaymentMethod", m.shown);
    }
    return name;
}

PaymentMethod getPaymentMethod(const QList<PaymentMethod> &methods, const QString &code)
{
    const QString wanted = code.toLower();
    for (const PaymentMethod &m : methods) {
        if (m.id.toLower() == wanted)
            return m;
    }
    return PaymentMethod::cash();
}
