#pragma once

#include "drive/VirtualDevice.h"

/// The commands of ostra-drive. Each gives false when it fails.
namespace drive {

/// Runs a script. When a step fails, `failurePicture`, unless empty, gets a screenshot of that moment.
bool Play(const DriveOptions& options, const std::filesystem::path& script,
          const std::filesystem::path& failurePicture);
/// The same on a device that goes on afterwards.
bool PlayOn(VirtualDevice& device, const std::filesystem::path& script, const std::filesystem::path& failurePicture);
/// Plays at random for that many game minutes, with restarts and kills. `preparation`, unless empty, is a script that
/// makes the saved progress to start from.
bool Monkey(const DriveOptions& options, double minutes, const std::filesystem::path& preparation);
/// Prints, as JSON, how fast the game starts, loads, simulates and draws.
bool Bench(const DriveOptions& options);
/// Runs every content check.
bool Check(const DriveOptions& options);

} // namespace drive
