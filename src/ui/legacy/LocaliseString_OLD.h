#pragma once

#include "ui/text/BraskoNGUILocalize.h"

/// The localised label under its earlier name.
class LocaliseString_OLD : public BraskoNGUILocalize {
    ENGINE_TYPE(LocaliseString_OLD, BraskoNGUILocalize)
};
