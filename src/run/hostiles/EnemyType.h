#pragma once

/// The kinds of enemy, known to the run as `Enemy::eType`. It stands alone because missions name it too.
enum class eEnemyType { LIGHT_1, LIGHT_2, LIGHT_3, HEAVY_1, HEAVY_2, DUMMY };
