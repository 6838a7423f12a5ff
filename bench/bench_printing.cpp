// Kitchen tickets and receipt pages from data to ESC/POS bytes.
#include "printing/escposbuilder.h"
#include "printing/receiptpages.h"
#include "printing/renderimagereceipt.h"

#include <benchmark/benchmark.h>

namespace {

Json fiveLineTicket()
{
    Json map = Json::object();
    map["sender"] = "T12";
    map["timestamp"] = "2025-03-05T09:07:00";
    Json lines = Json::array();
    for (int i = 0; i < 5; ++i) {
        Json entry = Json::object();
        entry["name"] = "ເຂົ້າຜັດໝູ ໃສ່ໄຂ່ດາວ " + std::to_string(i + 1);
        entry["qty"] = std::to_string(i + 1);
        entry["note"] = "ບໍ່ໃສ່ຜັກບົ່ວ, ເຜັດໜ້ອຍ";
        lines.push_back(entry);
    }
    map["message"] = lines;
    return map;
}

// Draw, threshold and encode an 80 mm ticket of five lines with notes (the threshold runs
// here on the calling thread; in the app it runs on a worker).
void BM_KitchenTicket80mm(benchmark::State &state)
{
    const Json map = fiveLineTicket();
    for (auto _ : state) {
        const QImage ticket
            = RenderImageReceipt::threshold(RenderImageReceipt::drawTicket(map, 576));
        const QByteArray bytes
            = EscPosBuilder().initialize().align(0).rasterImage(ticket).cut().bytes();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_KitchenTicket80mm)->Unit(benchmark::kMillisecond);

// Lay out a 15-row 80 mm receipt page, scale it to 576 dots and encode it as ESC * bands.
void BM_ReceiptPage80mm(benchmark::State &state)
{
    ReceiptData data{QStringLiteral("ຮ້ານ ຣຸກວາດ"),
                     QStringLiteral("ນະຄອນຫຼວງວຽງຈັນ"),
                     QStringLiteral("020 5555 1234"),
                     QStringLiteral(" ຂອບໃຈທີ່ໃຊ້ບໍລິການ 🙏"),
                     {}};
    data.receipt.docno = QStringLiteral("RUK-2025-03-05-0007");
    data.receipt.total = 465000;
    QList<ReceiptItem> rows;
    for (int i = 0; i < 15; ++i)
        rows.append({QStringLiteral("ເບຍລາວ %1").arg(i), double(1 + i % 3), 15000});
    const ReceiptPage page{&data, rows, 0, 1, true, QStringLiteral("receipt"), true, {}};
    for (auto _ : state) {
        const QImage scaled = renderReceiptPage(page).scaledToWidth(576, Qt::SmoothTransformation);
        const QByteArray bytes = EscPosBuilder().align(1).bitImage24(scaled).feed(2).bytes();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ReceiptPage80mm)->Unit(benchmark::kMillisecond);

} // namespace
