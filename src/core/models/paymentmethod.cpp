#include "paymentmethod.h"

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

const QList<PaymentMethod> &PaymentMethod::paymentMethods()
{
    static const QList<PaymentMethod> methods = {
        {QStringLiteral("01"), QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"), QStringLiteral("Cash"), kImage, true},
        {QStringLiteral("02"), QStringLiteral("ຈ່າຍດ້ວຍຄູປອງ"), QStringLiteral("Coupon"), kImage,
         true},
        {QStringLiteral("03"), QStringLiteral("ຈ່າຍຕິດຫນີ້"), QStringLiteral("Credit"), kImage, true},
        {QStringLiteral("04"), QStringLiteral("ຈ່າຍຜ່ານທະນາຄານ"), QStringLiteral("Bank Transfer"),
         kImage, true},
        {QStringLiteral("05"), QStringLiteral("ຈ່າຍຜ່ານບສະສົມແຕ້ມ"), QStringLiteral("Point Card"),
         kImage, true},
        {QStringLiteral("06"), QStringLiteral("ຈ່າຍຜ່ານລາວ QR Pay"), QStringLiteral("Lao QR Pay"),
         kImage, true},
    };
    return methods;
}

PaymentMethod PaymentMethod::cash()
{
    return {QStringLiteral("01"), QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"), QStringLiteral("Cash"), kImage,
            true};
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
