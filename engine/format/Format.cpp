/*
 * Builds text from a format string and its arguments, appending to the caller's string.
 * FormatArgsTo copies literal text up to the next brace, has ParseItem split the item into index,
 * width and spec, hands the argument to the number_format functions, then pads what they appended.
 * A fault does not stop the loop; the first one found is logged once at the end. FormatValue and
 * ToText handle a single value with no format string around it.
 */
#include "engine/format/Format.h"

#include "engine/core/Log.h"
#include "engine/format/NumberFormat.h"

namespace engine {
namespace {

// Wider alignments are a content error; refusing them keeps a typo from allocating megabytes.
constexpr int kMaxWidth = 1000000;

struct Item {
    int index = 0;
    int width = 0;  ///< Positive: right-aligned; negative: left-aligned.
    std::string_view spec;
    size_t end = 0;  ///< Just past the closing brace.
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at `pos` into `value`, saturating at kMaxWidth.
bool ReadNumber(std::string_view text, size_t& pos, int& value) {
    if (pos >= text.size() || !IsDigit(text[pos])) return false;
    value = 0;
    // Once the value reaches 1000000, further digits are consumed but no longer added. The largest
    // possible result is 9999999, so the int cannot overflow.
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        if (value < kMaxWidth) value = value * 10 + (text[pos] - '0');
    return true;
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// Parses "{index[,width][:spec]}" starting at the opening brace at `open`.
bool ParseItem(std::string_view format, size_t open, Item& item) {
    size_t pos = open + 1;
    if (!ReadNumber(format, pos, item.index)) return false;
    SkipSpaces(format, pos);
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        SkipSpaces(format, pos);
        const bool left = pos < format.size() && format[pos] == '-';
        if (left) ++pos;
        if (!ReadNumber(format, pos, item.width)) return false;
        if (left) item.width = -item.width;
        SkipSpaces(format, pos);
    }
    if (pos < format.size() && format[pos] == ':') {
        // A spec cannot contain braces: the first one after the colon has to be the closing one,
        // and a '{' there makes the item malformed.
        const size_t close = format.find_first_of("{}", pos + 1);
        if (close == std::string_view::npos || format[close] != '}') return false;
        item.spec = format.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= format.size() || format[pos] != '}') return false;
    item.end = pos + 1;
    return true;
}

// Where the text of a malformed item ends: at its closing brace, or before the next opening one.
size_t MalformedEnd(std::string_view format, size_t open) {
    // Stopping before an opening brace keeps a later item working: in "{x {0}" the text "{x " is
    // copied and {0} is still formatted. The result is always past `open`, so the caller's loop
    // advances.
    const size_t next = format.find_first_of("{}", open + 1);
    if (next == std::string_view::npos) return format.size();
    return format[next] == '}' ? next + 1 : next;
}

size_t CodePoints(std::string_view text) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the other bytes are counted.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Measures and pads only the text from byte offset `start` on. With width 6, "42" gets four spaces
// in front; with -6 they follow it. Text longer than the width is never cut.
void Align(std::string& out, size_t start, int width) {
    const size_t length = CodePoints(std::string_view(out).substr(start));
    const size_t target = static_cast<size_t>(width < 0 ? -width : width);
    if (length >= target) return;
    if (width > 0)
        out.insert(start, target - length, ' ');
    else
        out.append(target - length, ' ');
}

void LogProblem(std::string_view what, std::string_view text, const char* problem) {
    std::string message;
    message.reserve(what.size() + text.size() + 40);
    message.append(what).append(" \"").append(text).append("\": ").append(problem);
    Log::Error(message);
}

// A problem is logged, but whatever AppendNumber wrote is still returned.
std::string FormatOne(const FormatArg& value, std::string_view spec) {
    std::string out;
    if (const char* problem = number_format::AppendNumber(out, value, spec))
        LogProblem("FormatValue", spec, problem);
    return out;
}

}  // namespace

void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    out.reserve(out.size() + format.size() + 8 * args.size());
    const char* problem = nullptr;
    size_t pos = 0;
    while (pos < format.size()) {
        const size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, brace - pos));
        const char c = format[brace];
        // Doubled braces are tested before items, so "{{0}}" yields the literal text {0}.
        if (brace + 1 < format.size() && format[brace + 1] == c) {
            out += c;  // "{{" or "}}"
            pos = brace + 2;
            continue;
        }
        if (c == '}') {
            out += '}';
            if (!problem) problem = "a '}' without its '{'";
            pos = brace + 1;
            continue;
        }
        Item item;
        const bool parsed = ParseItem(format, brace, item);
        // ReadNumber takes no minus sign, so the index cannot be negative and only the upper bound
        // needs a check.
        if (!parsed || item.index >= static_cast<int>(args.size())) {
            // Show the faulty item as written, so the gap is visible and the rest still reads.
            const size_t end = parsed ? item.end : MalformedEnd(format, brace);
            out.append(format.substr(brace, end - brace));
            if (!problem)
                problem = parsed ? "argument index past the arguments" : "malformed or unclosed format item";
            pos = end;
            continue;
        }
        // The argument is still printed, just without padding. Both signs are tested because left
        // alignment is stored as a negative width.
        if (item.width >= kMaxWidth || item.width <= -kMaxWidth) {
            if (!problem) problem = "alignment too wide";
            item.width = 0;
        }
        // Taken before the argument is appended, so that Align can tell its text from what `out`
        // already held.
        const size_t start = out.size();
        const FormatArg& arg = args[static_cast<size_t>(item.index)];
        if (arg.IsNumber()) {
            if (const char* reason = number_format::AppendNumber(out, arg, item.spec); reason && !problem)
                problem = reason;
        } else {
            // The spec plays no part for arguments that are not numbers; the width still applies.
            number_format::AppendDefault(out, arg);
        }
        if (item.width != 0) Align(out, start, item.width);
        pos = item.end;
    }
    if (problem) LogProblem("Format", format, problem);
}

std::string FormatValue(double value, std::string_view spec) {
    return FormatOne(value, spec);
}
std::string FormatValue(float value, std::string_view spec) {
    return FormatOne(value, spec);
}
std::string FormatValue(int value, std::string_view spec) {
    return FormatOne(value, spec);
}
std::string FormatValue(unsigned value, std::string_view spec) {
    return FormatOne(value, spec);
}
std::string FormatValue(std::int64_t value, std::string_view spec) {
    return FormatOne(value, spec);
}
std::string FormatValue(std::uint64_t value, std::string_view spec) {
    return FormatOne(value, spec);
}

// With no spec to interpret, the value goes straight to AppendDefault, the call FormatArgsTo uses
// for arguments that are not numbers, and nothing is logged here.
std::string ToText(double value) {
    std::string out;
    number_format::AppendDefault(out, value);
    return out;
}

std::string ToText(float value) {
    std::string out;
    number_format::AppendDefault(out, value);
    return out;
}

}  // namespace engine
