/*
 * Copies SDL's list, which ends at an entry without a language, into tags like "pt-BR" and frees
 * it; no list gives an empty result.
 */
#include "platform/text/sdl/SdlLocaleSource.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> SdlLocaleSource::preferredLanguages() const {
    std::vector<std::string> tags;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return tags;
    for (const SDL_Locale* l = list; l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag.append("-").append(l->country);
        tags.push_back(std::move(tag));
    }
    SDL_free(list);
    return tags;
}

}  // namespace platform
