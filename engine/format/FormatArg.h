// engine/format/FormatArg.h
#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One argument of a composite format, type-erased so the formatter itself is not a template.
/// It only views text arguments: keep it within the full expression that made it.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Int32, Int64, UInt32, UInt64, Float, Double, Bool, Char, Text };

    /// Any integer type except bool and char. "X" shows a negative in 32 bits (types up to 32 bits
    /// wide) or 64 bits.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) : int_(0) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            int_ = static_cast<std::int64_t>(value);
        } else {
            kind_ = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            uint_ = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}
    /// A null pointer formats as empty text.
    FormatArg(const char* text)
        : kind_(Kind::Text), text_(text ? std::string_view(text) : std::string_view()) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    bool IsInteger() const { return kind_ <= Kind::UInt64; }
    bool IsFloating() const { return kind_ == Kind::Float || kind_ == Kind::Double; }
    bool IsNumber() const { return kind_ <= Kind::Double; }

    std::int64_t AsInt64() const { return int_; }     ///< For Int32 and Int64.
    std::uint64_t AsUInt64() const { return uint_; }  ///< For UInt32 and UInt64.
    float AsFloat() const { return float_; }
    double AsDouble() const { return double_; }
    bool AsBool() const { return bool_; }
    char AsChar() const { return char_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_;
    union {
        std::int64_t int_;
        std::uint64_t uint_;
        float float_;
        double double_;
        bool bool_;
        char char_;
        std::string_view text_;
    };
};

}  // namespace engine
