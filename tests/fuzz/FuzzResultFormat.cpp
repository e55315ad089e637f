// The calculator's result text for any double: empty, or at most three
// decimals without trailing zeros that read back within half a unit of the last
// place of the value.
#include "WeldCalculation.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void check(double dValue)
{
    const QString strText = WeldCalculation::formatResult(dValue);
    if (strText.isEmpty()) {
        // Only what is not a positive finite number below 1e15 may give no text.
        if (dValue > 0 && std::isfinite(dValue) && dValue < 1e15)
            __builtin_trap();
        return;
    }
    static const QRegularExpression shape(QStringLiteral("^(0|[1-9][0-9]{0,14})(\\.[0-9]{0,2}[1-9])?$"));
    bool bNumber = false;
    const double dShown = strText.toDouble(&bNumber);
    if (!shape.match(strText).hasMatch() || !bNumber || std::fabs(dShown - dValue) > 0.0005 + dValue * 1e-15)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize >= sizeof(double)) {
        double dValue = 0;
        std::memcpy(&dValue, pData, sizeof dValue);
        check(dValue);
    }
    bool bNumber = false;
    const double dValue = QString::fromLatin1(reinterpret_cast<const char*>(pData), int(nSize)).toDouble(&bNumber);
    if (bNumber)
        check(dValue);
    return 0;
}
