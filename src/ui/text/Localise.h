#pragma once

#include <string>

/// The text for a key in the current language. A missing one shows as "!" and the key, so that it gets noticed.
std::string Localise(const std::string& key);

/// The same, but a missing or empty text shows as the key itself.
std::string LocaliseOrKey(const std::string& key);
