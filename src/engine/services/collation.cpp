#include "engine/services/collation.h"

#include <memory>

#include <unicode/coll.h>

#include "engine/world/application.h"
#include "engine/world/system.h"

namespace wl {
namespace {

struct Collation : System {
    Collation() {
        UErrorCode status = U_ZERO_ERROR;
        const auto locale = icu::Locale::forLanguageTag(LanguageTag(Application::DeviceLanguage()), status);
        collator.reset(icu::Collator::createInstance(locale, status));
    }

    std::unique_ptr<icu::Collator> collator;
};

}  // namespace

bool CollatesBefore(std::string_view a, std::string_view b) {
    const auto& collator = GetSystem<Collation>().collator;
    UErrorCode status = U_ZERO_ERROR;
    return collator ? collator->compareUTF8(a, b, status) == UCOL_LESS : a < b;
}

}  // namespace wl
