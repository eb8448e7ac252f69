#pragma once

#include "meta/heroines/MetaKyrel.h"

/// A heroine's token, to be collected in a run.
// TODO: the rest of the class.
class LevelToken {
public:
    static inline Ref<MetaKyrel> _collectedKyrel;
};
