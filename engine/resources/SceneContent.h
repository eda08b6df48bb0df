// engine/resources/SceneContent.h
#pragma once
#include <string>

namespace engine {

class Scene;

/// Scenes as content files. The build list is "Scenes/BuildSettings" = {"scenes": ["Launch", ...]};
/// each scene is "Scenes/<Name>" = {"roots": [<object tree node>...]}.
class SceneContent {
public:
    /// Reads the build list and installs the scene builder in the current runtime's
    /// SceneManager. False (logged) when the build list is missing or unusable.
    static bool Install();
    /// Builds the roots of the scene file into the scene being built; false when the file
    /// is missing or holds no "roots" array. Node errors are logged and skip only that node.
    static bool Build(const std::string& name, Scene& into);
};

}  // namespace engine
