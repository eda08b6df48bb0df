// app/AppBoot.h
#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolderLock.h"

namespace gridpark {

/// Sets the application facts (version, data and content folders) and opens the stores.
/// With a lock, first takes the data folder for this process and removes what killed
/// writes left there. False, with a message on standard error, when the data folder cannot
/// be made or another process holds it.
bool PrepareApplication(const AppOptions& options, engine::DataFolderLock* lock = nullptr);
/// The platform the options ask for.
std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options);
/// Loads the first scene of the build list; false (logged) when there is none.
bool LoadLaunchScene();
/// What happens after the last frame (the screenshot); false when it failed.
bool FinishRun(const AppOptions& options, engine::Platform& platform);

}  // namespace gridpark
