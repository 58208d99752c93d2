#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace scenec {

/// An SVG together with the symbols that it may use. Its coordinates are the document's: y downwards.
/// Every fault is thrown as a `std::runtime_error`.
class Drawing {
public:
    Drawing(const std::filesystem::path& file, const std::filesystem::path& symbolFolder);

    pugi::xml_node root() const { return root_; }
    engine::Rect page() const;
    /// An SVG of only these elements, each inside its own groups, showing `region`.
    std::string excerpt(const std::vector<pugi::xml_node>& elements, const engine::Rect& region);
    /// The symbol files that have been drawn on so far.
    const std::set<std::filesystem::path>& sources() const { return sources_; }

private:
    struct Definition {
        pugi::xml_node element;
        std::filesystem::path file;
    };

    pugi::xml_node load(const std::filesystem::path& file);
    pugi::xml_node definition(const std::string& id);
    void expandSymbolsWithNodes(pugi::xml_node element);
    void define(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& defined);

    std::list<pugi::xml_document> documents_;
    std::map<std::string, Definition> definitions_;
    std::set<std::filesystem::path> sources_;
    pugi::xml_node root_;
};

bool isNode(pugi::xml_node element);
bool holdsNodes(pugi::xml_node element);
/// False for definitions, titles, comments and the like.
bool isDrawn(pugi::xml_node element);
std::vector<float> numbersIn(const std::string& text);
/// From the element's own coordinates to the document's.
engine::Affine transformOf(pugi::xml_node element);
/// The attribute of the element or of the nearest group around it that has one.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name);

}  // namespace scenec
