#include "validation/big_integers.h"

#include <deque>
#include <limits>

namespace {
constexpr qint32 kStartBase = 100000;
constexpr int kStartDigitsPerLimb = 5;
constexpr int kStartPoolSize = 20;

struct Module {
    qint32 base = 0; // 0 until the module has started
    int digitsPerLimb = 0;
    // A deque, so that growing the pool never moves a value that is lent out.
    std::deque<TInteger> pool;
    std::size_t inUse = 0;
};

void start(Module& module)
{
    module.base = kStartBase;
    module.digitsPerLimb = kStartDigitsPerLimb;
    for (int i = 0; i < kStartPoolSize; ++i)
        module.pool.push_back(TInteger::Create(0));
}

Module& moduleState()
{
    static Module module;
    return module;
}

Module& startedModule()
{
    Module& module = moduleState();
    if (module.base == 0)
        start(module);
    return module;
}

// A value lent by the pool for one operation, in stack order; the pool grows by one when every
// value is in use, and a value given back keeps a single limb so that lending it costs nothing.
class ScratchValue {
public:
    ScratchValue() : module_(startedModule())
    {
        if (module_.inUse == module_.pool.size())
            module_.pool.push_back(TInteger::Create(0));
        value_ = &module_.pool[module_.inUse++];
    }
    ~ScratchValue()
    {
        value_->fDigits.assign(1, 0);
        value_->Sign = 0;
        --module_.inUse;
    }
    ScratchValue(const ScratchValue&) = delete;
    ScratchValue& operator=(const ScratchValue&) = delete;

    TInteger& operator*() const { return *value_; }
    TInteger* operator->() const { return value_; }

private:
    Module& module_;
    TInteger* value_;
};

quint64 magnitudeOf(qint64 n)
{
    // Through unsigned arithmetic, so that the magnitude of the lowest 64-bit value is exact.
    return n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
}

void setMagnitude(TInteger& value, qint32 sign, quint64 magnitude)
{
    value.fDigits.clear();
    value.Sign = magnitude == 0 ? 0 : sign;
    do {
        value.fDigits.push_back(static_cast<qint64>(magnitude % value.Base));
        magnitude /= value.Base;
    } while (magnitude != 0);
}

void setInt64(TInteger& value, qint64 n)
{
    setMagnitude(value, n < 0 ? -1 : 1, magnitudeOf(n));
}

void normalise(TInteger& value)
{
    while (value.fDigits.size() > 1 && value.fDigits.back() == 0)
        value.fDigits.pop_back();
    if (value.fDigits.size() == 1 && value.fDigits.front() == 0)
        value.Sign = 0;
}

// Short division: each step's dividend stays below divisor × Base, far inside 64 bits.
quint64 remainderBySmall(const TInteger& value, quint64 divisor)
{
    quint64 remainder = 0;
    for (auto limb = value.fDigits.rbegin(); limb != value.fDigits.rend(); ++limb)
        remainder = (remainder * value.Base + static_cast<quint64>(*limb)) % divisor;
    return remainder;
}

// a + b mod m for a, b < m <= 2^63: the sum cannot overflow 64 bits.
quint64 addModulo(quint64 a, quint64 b, quint64 m)
{
    const quint64 sum = a + b;
    return sum >= m ? sum - m : sum;
}

// a × b mod m by doubling and adding, so that no product ever leaves 64 bits.
quint64 multiplyModulo(quint64 a, quint64 b, quint64 m)
{
    quint64 product = 0;
    for (int bit = std::numeric_limits<quint64>::digits - 1; bit >= 0; --bit) {
        product = addModulo(product, product, m);
        if ((b >> bit) & 1)
            product = addModulo(product, a, m);
    }
    return product;
}

// Long division by a divisor of several limbs; only its remainder is kept.
quint64 remainderByLarge(const TInteger& value, quint64 divisor)
{
    quint64 remainder = 0;
    for (auto limb = value.fDigits.rbegin(); limb != value.fDigits.rend(); ++limb) {
        remainder = multiplyModulo(remainder, static_cast<quint64>(value.Base), divisor);
        remainder = addModulo(remainder, static_cast<quint64>(*limb) % divisor, divisor);
    }
    return remainder;
}
} // namespace

TInteger::TInteger() : Sign(0), fDigits(1, 0), Base(startedModule().base) {}

TInteger TInteger::Create(qint64 initialValue)
{
    TInteger value;
    setInt64(value, initialValue);
    return value;
}

void TInteger::Assign(QStringView text)
{
    fDigits.assign(text.size() / startedModule().digitsPerLimb + 1, 0);
    Sign = 1;
    qint64 accumulator = 0;
    qint64 multiplier = 1;
    std::size_t limb = 0;
    bool limbCompleted = false;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        if (*c >= u'0' && *c <= u'9') {
            accumulator += (c->unicode() - u'0') * multiplier;
            multiplier *= 10;
            // One digit past a full limb: the low limb is complete, the new digit carries over.
            if (multiplier > Base) {
                fDigits[limb++] = accumulator % Base;
                accumulator /= Base;
                multiplier = 10;
                limbCompleted = true;
            }
        } else if (*c == u'-') {
            Sign = -1;
        }
    }
    fDigits[limb] = accumulator;
    if (!limbCompleted && accumulator == 0)
        Sign = 0;
    normalise(*this);
}

void TInteger::Modulo(qint64 n)
{
    ScratchValue divisor;
    setInt64(*divisor, n);
    const quint64 divisorMagnitude = magnitudeOf(n);
    quint64 remainder = 0;
    if (divisorMagnitude > 1) {
        remainder = divisor->fDigits.size() == 1 ? remainderBySmall(*this, divisorMagnitude)
                                                 : remainderByLarge(*this, divisorMagnitude);
    }
    setMagnitude(*this, Sign, remainder);
}

bool TInteger::ConvertToInt64(qint64& n) const
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 result = 0;
    for (auto limb = fDigits.rbegin(); limb != fDigits.rend(); ++limb) {
        if (result > (largest - *limb) / Base)
            return false;
        result = result * Base + *limb;
    }
    n = Sign < 0 ? -result : result;
    return true;
}

void TInteger::Free()
{
    std::vector<qint64>().swap(fDigits);
    Sign = 0;
}

void InitBigIntegers()
{
    startedModule();
}

void FinalizeBigIntegers()
{
    Module& module = moduleState();
    module.pool.clear();
    module.inUse = 0;
    module.base = 0;
}
