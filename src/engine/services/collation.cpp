/*
 * Compares texts by ICU's rules for a language. Collators are costly to build, so an engine system
 * makes each on first use and keeps it.
 */
#include "engine/services/collation.h"

#include <map>
#include <memory>

#include <unicode/coll.h>

#include "engine/world/system.h"

namespace wl {
namespace {

struct Collation : System {
    /// Null when the language's rules cannot be loaded.
    const icu::Collator* For(Language language) {
        auto& collator = collators[language];
        // A failed load leaves null here, so the next comparison in that language tries again.
        if (!collator) {
            UErrorCode status = U_ZERO_ERROR;
            const auto locale = icu::Locale::forLanguageTag(LanguageTag(language), status);
            collator.reset(icu::Collator::createInstance(locale, status));
        }
        return collator.get();
    }

    std::map<Language, std::unique_ptr<icu::Collator>> collators;
};

}  // namespace

bool DictionaryOrder::operator()(std::string_view a, std::string_view b) const {
    const icu::Collator* collator = GetSystem<Collation>().For(language);
    UErrorCode status = U_ZERO_ERROR;
    // Without a collator the order is by bytes. Equal texts give false, as sorting requires.
    return collator ? collator->compareUTF8(a, b, status) == UCOL_LESS : a < b;
}

}  // namespace wl
