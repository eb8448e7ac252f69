/*
 * Rejects negative counts with an error that gives the parameter's name and value.
 */
#include "foundation/collections/CollectionExtensions.h"

void CollectionExtensions::RequireNonNegative(int count, std::string_view parameterName) {
    if (count < 0) {
        throw std::out_of_range(fmt::format("expected non-negative value ({} is {})", parameterName, count));
    }
}
