#pragma once

#include <string>

/// The text for a key in the current language. A missing one shows as "!" and the key, so that it gets noticed.
std::string Localise(const std::string& key);
