// A font file is outside data too (a user may put any file in the shipped font's place):
// the check must refuse it or the glyphs drawn from it must stay inside its buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"

namespace {
class Silent : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Silent silent;
    static engine::LogSink* installed = (engine::Log::SetSink(&silent), &silent);
    (void)installed;
    std::string error;
    auto font = engine::Font::FromMemory(std::vector<std::uint8_t>(data, data + size), 16, error);
    if (!font) return 0;
    for (char c : std::string("Gridpark 0123456789.,"))
        (void)font->GetGlyph(static_cast<unsigned char>(c));
    (void)font->Kerning('A', 'V');
    return 0;
}
