#pragma once

#include "support/TestKit.h"

/// The message of what the call throws; empty when it returns.
template <class Call>
std::string ThrownBy(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// Short texts, mostly of a parser's own characters and now and then of any byte.
inline std::vector<std::string> NoiseOf(std::string_view alphabet) {
    RandomSequence random(1);
    std::vector<std::string> texts(3000);
    for (std::string& text : texts) {
        for (int left = random.Range(0, 14); left > 0; --left) {
            const bool isAnyByte = random.Range(0, 20) == 0;
            text += isAnyByte ? static_cast<char>(random.Range(0, 256))
                              : alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
        }
    }
    return texts;
}
