// engine/core/Application.h
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Facts about the running application, set by the platform layer at start-up.
struct Application {
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline std::string version = "0.0.0";
    static inline std::string productName = "Gridpark";
    static inline std::string identifier = "gridpark";
    static inline std::filesystem::path persistentDataPath;
    static inline std::filesystem::path contentPath;
    static inline int targetFrameRate = 60;
    static inline bool isPlaying = false;
    static inline bool isFocused = true;
    static inline bool isHeadless = false;
    /// Reported by the reachability service; tests may set it.
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    /// Where OpenURL sends links (the desktop opens a browser; tests record).
    static inline std::function<void(const std::string&)> urlOpener;
    static inline bool quitRequested = false;

    static void OpenURL(const std::string& url);
    /// Asks the frame loop to end after this frame.
    static void Quit() { quitRequested = true; }
    /// The default data folder: $XDG_DATA_HOME/gridpark, else ~/.local/share/gridpark.
    static std::filesystem::path DefaultDataPath();
};

}  // namespace engine
