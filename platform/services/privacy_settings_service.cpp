/*
 * Answers each request with false after counting and logging it, so a caller's handling of the
 * case where no view was shown runs every time.
 */
#include "platform/services/privacy_settings_service.h"

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace Engine::Services {

PrivacySettingsService& PrivacySettingsService::Instance() {
    static PrivacySettingsService instance;
    return instance;
}

bool PrivacySettingsService::ShowPrivacySettings() {
    ++requests_;
    Log::Info(fmt::format("Privacy settings: request {0} (the desktop has no privacy view to show)",
                          requests_));
    return false;
}

}  // namespace Engine::Services
