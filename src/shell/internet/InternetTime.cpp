#include "shell/internet/InternetTime.h"

// TODO: the server's date, and the rest of the class.
DateTime BraskoEngine::InternetTime::GetNow(bool /*fallback*/) {
    return Clock::Now();
}
