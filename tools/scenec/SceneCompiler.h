#pragma once

#include "engine/resources/SceneFormat.h"
#include "tools/scenec/Drawing.h"
#include "tools/scenec/Raster.h"

namespace scenec {

/// Turns a drawing into the records of a scene file, and writes the pictures that they name.
class SceneCompiler {
public:
    SceneCompiler(Drawing& drawing, std::string sceneName, std::filesystem::path imageFolder);

    engine::NodeRecord compile();

private:
    /// A record on its way, with its geometry still in the drawing's coordinates.
    struct Draft {
        engine::NodeRecord record;
        engine::Rect area, picture;
        std::vector<Draft> children;
    };

    Draft draftNode(pugi::xml_node element, const std::string& path, engine::Rect region);
    void addPaint(Draft& owner, const std::vector<pugi::xml_node>& paint, const std::string& path,
                  engine::Rect region);
    std::string store(const Raster& raster, const std::string& path);
    static engine::NodeRecord place(Draft& draft, const engine::Rect& parentArea, float parentScale);

    Drawing& drawing_;
    std::string sceneName_;
    std::filesystem::path imageFolder_;
    std::map<std::string, Raster> stored_;
};

/// Writes each picture of a sheet under its own name. One that starts with "res/" goes into `resFolder`.
void compileSheet(Drawing& drawing, const std::filesystem::path& imageFolder,
                  const std::filesystem::path& resFolder);

}  // namespace scenec
