// Fuzzes the translation table loader: any "tr" text is read or refused with an exception.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "i18n/TranslationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TranslationData table = TranslationData::Parse(text);
        // A table that was read writes back to one that reads the same.
        if (TranslationData::Parse(table.ToJson().dump()).translations != table.translations)
            __builtin_trap();
    } catch (const std::exception&) {
        // refused: the game reports it and runs untranslated
    }
    return 0;
}
