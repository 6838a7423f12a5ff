// Virtual printer: the input is the byte stream of one print job on an 80 mm (576-dot)
// printer. The job is interpreted and its JSON log printed the way escpos-sim writes it.
#include "escposinterpreter.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.isEmpty())
        return 0; // escpos-sim writes no job for an empty connection
    const EscPosJob job = interpretEscPos(bytes, 576);
    (void)job.toJson().dump(2);
    return 0;
}
