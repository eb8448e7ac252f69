#pragma once

#include "engine/core/Json.h"

/// The kinds of JSON node. None is a null node, which also stands for an object without members. A whole number is an
/// Int when it fits 32 bits.
enum class eJsonKind { None, Object, Array, String, Int, Long, Double, Boolean };

eJsonKind JsonKindOf(const engine::Json& node);
