// engine/format/DecimalNumber.h
#pragma once
#include <cstdint>

namespace engine {

/// A finite number as decimal digits: value = 0.d[0] d[1] ... d[count-1] × 10^scale, with no
/// leading or trailing zero digit (zero has no digits). The formatter rounds and lays out these
/// digits, so every format sees the same decimal value whatever the binary value behind it.
struct DecimalNumber {
    static constexpr int kMaxDigits = 24;  ///< 20 for a 64-bit integer, 17 for a double.

    char digits[kMaxDigits];
    int count = 0;
    int scale = 0;  ///< Digits before the decimal point; zero or negative for values below 1.
    bool negative = false;

    static DecimalNumber FromInteger(std::uint64_t magnitude, bool negative);
    /// The shortest digits that read back as the same double (the value must be finite).
    static DecimalNumber FromDouble(double value);
    /// The shortest digits that read back as the same float (the value must be finite).
    static DecimalNumber FromFloat(float value);

    bool IsZero() const { return count == 0; }
    /// Digit i counted from the first significant digit; '0' outside the stored digits.
    char DigitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
    /// Keeps `decimals` digits after the point; a dropped part of exactly half or more rounds
    /// the magnitude up (half away from zero on the decimal digits). Zero loses its sign.
    void RoundToDecimals(int decimals);
    /// Keeps `significant` digits (at least 1), rounding the same way.
    void RoundToSignificant(int significant);
    /// Multiplies by 10^power (for percent and scaling commas).
    void Shift(int power) {
        if (count > 0) scale += power;
    }

private:
    void KeepDigits(int keep);
    void TrimTrailingZeros();
};

}  // namespace engine
