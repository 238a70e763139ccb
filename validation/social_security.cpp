#include "validation/social_security.h"

#include "validation/nif_rules.h"

namespace {
constexpr int kCompanyDigits = 11;
constexpr int kWorkerDigits = 12;
constexpr qint64 kSerialSpan = 100'000'000;      // a worker's serial has eight digits
constexpr qint64 kShortSerialLimit = 10'000'000; // below it the serial is read without its zero

// A worker's serial below ten million is controlled as province × 10^7 + serial, not as the
// concatenation: reading it with its leading zero would reject numbers that are really valid.
qint64 controlledBase(qint64 base, int digitCount)
{
    if (digitCount != kWorkerDigits)
        return base;
    const qint64 province = base / kSerialSpan;
    const qint64 serial = base % kSerialSpan;
    return serial < kShortSerialLimit ? province * kShortSerialLimit + serial : base;
}
} // namespace

Verdict socialSecurityVerdict(QStringView text)
{
    if (text.isEmpty())
        return {QString(), VerdictKind::None};
    int digitCount = 0;
    qint64 digits = 0;
    for (QChar c : text) {
        if (!IsDigitChar(c))
            continue;
        if (++digitCount <= kWorkerDigits)
            digits = digits * 10 + (c.unicode() - u'0');
    }
    if (digitCount < kCompanyDigits)
        return {QStringLiteral("Faltan dígitos"), VerdictKind::Incomplete};
    if (digitCount > kWorkerDigits)
        return {QStringLiteral("Sobran dígitos"), VerdictKind::Incomplete};
    const qint64 control = digits % 100;
    if (controlledBase(digits / 100, digitCount) % 97 == control)
        return {QStringLiteral("Número correcto"), VerdictKind::Correct};
    return {QStringLiteral("Número NO Válido"), VerdictKind::Incorrect};
}
